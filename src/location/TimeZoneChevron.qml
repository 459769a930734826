import QtQuick
import Tuvalek

// The mark at the trailing edge of a row that opens another screen: it points to the
// right, and to the left in Arabic. The glyph is kept left to right (the mark before it)
// and turned by the transform alone, so the text engine never mirrors it a second time.
Text {
    id: chevron
    objectName: "rowChevron"
    text: "\u200E\u203A"
    font: FontMap.font("Roboto-Regular", 24)
    color: "#B4B4B8"
    transform: Scale {
        origin.x: chevron.width / 2
        xScale: AppLanguage.appLanguageIndex === 1 ? -1 : 1
    }
}
