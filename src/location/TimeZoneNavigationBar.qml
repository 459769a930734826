import QtQuick
import Tuvalek

// The inline title bar of the time-zone screens: the way back and the centred title.
Item {
    id: root

    property string title
    property string textColor: "#000000"
    signal backTapped()

    // A long title wraps onto a second line; the bar grows with it.
    implicitHeight: Math.max(52, titleText.implicitHeight + 16)

    SettingsBackButton {
        id: back
        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
        onTapped: root.backTapped()
    }
    TextView {
        id: titleText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * (back.width + 16))
        horizontalAlignment: Text.AlignHCenter
        text: root.title
        font: "Rubik-Medium"
        size: 17
        foregroundColor: root.textColor
    }
}
