import QtQuick
import Tuvalek

// The back button of the screens shown over the whole window or as a sheet: the blue
// chevron and "Back". In Arabic the row is mirrored and the chevron points right, as on
// every back control.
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
            objectName: "backChevron"
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: "qrc:/images/back_blue.svg"
            sourceSize: Qt.size(40, 40)
            fillMode: Image.PreserveAspectFit
            mirror: AppLanguage.appLanguageIndex === 1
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
