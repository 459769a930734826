import QtQuick
import Tuvalek

// A text looked up as a localisation key (a text with no entry shows as it is), in a
// named font, a size in points and a hexadecimal colour.
//
//   TextView { text: "WORLD_CITIES"; font: "Rubik-Medium"; size: 17; foregroundColor: "#2EB3E2" }
Item {
    id: root

    property string text
    property string font
    property real size: 17
    property string foregroundColor
    // Alignment of the lines inside the view when it is wider than its text.
    property alias horizontalAlignment: label.horizontalAlignment

    // Whole pixels: layouts round widths down, and a fraction short of its width wraps the text.
    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: Math.ceil(label.implicitHeight)
    // The first line's baseline, from the view's top.
    baselineOffset: label.y + label.baselineOffset

    Text {
        id: label
        anchors.fill: parent
        text: qsTrId(root.text)
        font: FontMap.font(root.font, root.size)
        color: UIColor.initWithHex(root.foregroundColor, 1.0)
        wrapMode: Text.WordWrap
        verticalAlignment: Text.AlignVCenter
    }
}
