import QtQuick
import Tuvalek

// The mark that returns to today, in place of the calendar icon while another day is
// shown. Mirrored as a whole in Arabic.
Item {
    id: root

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Row {
        id: content
        anchors.centerIn: parent
        spacing: -4
        LayoutMirroring.enabled: false
        transform: Scale {
            origin.x: content.width / 2
            xScale: AppLanguage.appLanguageIndex === 1 ? -1 : 1
        }

        LabelView {
            anchors.verticalCenter: parent.verticalCenter
            text: "|"
            font: "Roboto-Medium"
            size: 23
            foreground_Color: Theme.accentColor
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            sourceSize: Qt.size(56, 56)
            fillMode: Image.PreserveAspectFit
            source: "qrc:/images/expand_more_left_blue.svg"
        }
    }
}
