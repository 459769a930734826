import QtQuick
import Tuvalek

// The mark at the trailing edge of a row that opens another screen; it points the
// other way in Arabic.
Text {
    text: AppLanguage.appLanguageIndex === 1 ? "\u2039" : "\u203A"
    font: FontMap.font("Roboto-Regular", 24)
    color: "#B4B4B8"
}
