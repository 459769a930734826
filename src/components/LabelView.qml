import QtQuick
import Tuvalek

// A label: the text of a localisation key (a text with no entry shows as it is) in a
// named font, size in points and hexadecimal colour, centred in the view. Its icon is a
// transparent picture kept at zero size, so only the title shows.
//
//   LabelView { text: "Fajr"; font: "Roboto-Regular"; size: 20; foreground_Color: "#000000" }
Item {
    id: root

    property string text
    property string font
    property real size: 17
    property string foreground_Color
    property alias horizontalAlignment: title.horizontalAlignment
    // The text fills the view's width and breaks inside a word wider than the view,
    // instead of running past its edge.
    property bool breakWords: false

    // Whole pixels: layouts round widths down, and a fraction short of its width wraps the text.
    implicitWidth: Math.ceil(icon.width + title.implicitWidth)
    implicitHeight: Math.ceil(title.implicitHeight)
    // The first line's baseline, for rows that line labels up by their text.
    baselineOffset: line.y + title.y + title.baselineOffset

    Row {
        id: line
        anchors.centerIn: parent
        // Not narrowed to the text while words break: a text broken inside a word
        // reports another implicit width for each width it is given.
        width: root.breakWords ? root.width : Math.min(root.width, root.implicitWidth)

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 0
            height: 0
            source: "qrc:/images/fond_transparent.svg"
        }
        Text {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - icon.width
            text: qsTrId(root.text)
            font: FontMap.font(root.font, root.size)
            color: UIColor.initWithHex(root.foreground_Color, 1.0)
            wrapMode: root.breakWords ? Text.Wrap : Text.WordWrap
        }
    }
}
