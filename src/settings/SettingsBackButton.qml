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
            id: label
            anchors.verticalCenter: parent.verticalCenter
            text: "Back"
            font: "Rubik-Medium"
            size: 18
            foregroundColor: "#0d70dc"
        }
    }

    // The label's ink around its baseline. The Arabic word is drawn in the fallback font,
    // whose letters reach below the line the primary font sets, and so below this button.
    // FontMap measures it in the font the label is drawn in, the fallback included.
    readonly property rect ink: FontMap.inkBounds(label.font, label.size, qsTrId(label.text))

    // What takes the tap: the button's box, widened over every pixel of the label it
    // draws, a pixel more on each side for the edges that antialiasing and the renderers'
    // rounding tint. The button keeps its own height, which the screens lay out by: the
    // ink may reach over the content below, and a click there is a click on Back.
    Item {
        readonly property real inkLeft: row.x + label.x + root.ink.x
        readonly property real inkTop: row.y + label.y + label.baselineOffset + root.ink.y

        x: Math.min(0, Math.floor(inkLeft) - 1)
        y: Math.min(0, Math.floor(inkTop) - 1)
        width: Math.max(root.width, Math.ceil(inkLeft + root.ink.width) + 1) - x
        height: Math.max(root.height, Math.ceil(inkTop + root.ink.height) + 1) - y

        TapHandler { onTapped: root.tapped() }
    }
}
