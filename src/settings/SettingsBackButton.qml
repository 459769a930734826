import QtQuick
import Tuvalek

// The back button of the screens shown over the whole window or as a sheet: the blue
// chevron and "Back". The chevron is turned to point right in Arabic.
Item {
    id: root

    property real spacing: -1
    signal tapped()

    implicitWidth: 5 + row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        anchors { left: parent.left; leftMargin: 5; verticalCenter: parent.verticalCenter }
        spacing: root.spacing

        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "qrc:/images/back_blue.svg"
            sourceSize: Qt.size(40, 40)
            fillMode: Image.PreserveAspectFit
            transform: Scale {
                origin.x: 10
                origin.y: 10
                xScale: AppLanguage.appLanguageIndex === 1 ? -1 : 1
                yScale: AppLanguage.appLanguageIndex === 1 ? 1 : -1
            }
        }
        TextView {
            anchors.verticalCenter: parent.verticalCenter
            text: "Back"
            font: "Rubik-Medium"
            size: 18
            foregroundColor: "#0d70dc"
        }
    }

    TapHandler { onTapped: root.tapped() }
}
