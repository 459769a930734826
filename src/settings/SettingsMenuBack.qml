import QtQuick
import Tuvalek

// The back control of the settings menu, which leads back to the side menu: the blue
// chevron and "MENUBAR", mirrored in Arabic like every back control (the chevron at the
// right, pointing right).
Item {
    id: root

    signal tapped()

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(row.implicitHeight, 32)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Image {
            objectName: "backChevron"
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            source: "qrc:/images/back_blue.svg"
            sourceSize: Qt.size(32, 32)
            fillMode: Image.PreserveAspectFit
            mirror: AppLanguage.appLanguageIndex === 1
        }
        TextView {
            anchors.verticalCenter: parent.verticalCenter
            text: "MENUBAR"
            font: "Rubik-Medium"
            size: 15
            foregroundColor: "#0d70dc"
        }
    }

    TapHandler { onTapped: root.tapped() }
}
