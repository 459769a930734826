import QtQuick
import Tuvalek

// The inline title bar of the time-zone screens: the way back and the centred title.
Item {
    id: root

    property string title
    property string textColor: "#000000"
    signal backTapped()

    // A long title wraps onto more lines; the bar grows with it.
    implicitHeight: Math.max(52, titleText.implicitHeight + 16)

    SettingsBackButton {
        id: back
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        onTapped: root.backTapped()
    }
    // The title as it would wrap centred on the bar.
    Text {
        id: centredTitle
        visible: false
        width: titleText.centredWidth
        text: qsTrId(root.title)
        font: FontMap.font("Rubik-Medium", 17)
        wrapMode: Text.WordWrap
    }
    TextView {
        id: titleText
        objectName: "barTitle"
        // Centred on the bar while two lines hold it there. A longer one (a narrow window,
        // a long language) is centred in the room beside the way back instead, which
        // takes it in fewer lines than the bar's middle would.
        readonly property real centredWidth: root.width - 2 * (back.width + 16)
        readonly property bool backOnTheRight: back.x > root.width / 2
        readonly property real roomStart: backOnTheRight ? 16 : back.x + back.width + 8
        readonly property real roomEnd: backOnTheRight ? back.x - 8 : root.width - 16
        readonly property bool beside: centredTitle.lineCount > 2
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, beside ? roomEnd - roomStart : centredWidth)
        x: beside ? roomStart + (roomEnd - roomStart - width) / 2 : (root.width - width) / 2
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        font: "Rubik-Medium"
        size: 17
        foregroundColor: root.textColor
    }
}
