import QtQuick
import Tuvalek

// The support address as a link, in the link colour in light and dark mode alike; a
// tap writes a mail to it (or offers it to copy, see AboutScreenViewModel).
Item {
    id: link
    property AboutScreenViewModel model

    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight + 8

    LabelView {
        id: label
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, link.width)
        text: link.model ? link.model.supportAddress : ""
        font: "Roboto-Medium"
        size: 14
        foreground_Color: link.model ? link.model.linkColor : ""
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: link.model.openSupportMail() }
}
