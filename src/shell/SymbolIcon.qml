import QtQuick
import QtQuick.Controls.impl

// One of the application's line icons (resources/images/<name>.svg) drawn in one colour.
//
//   SymbolIcon { symbol: "alarm"; color: "#2EB3E2"; width: 24; height: 24 }
IconImage {
    property string symbol

    source: symbol.length > 0 ? "qrc:/images/" + symbol + ".svg" : ""
    sourceSize: Qt.size(Math.ceil(width * 2), Math.ceil(height * 2))
    fillMode: Image.PreserveAspectFit
}
