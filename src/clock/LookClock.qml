import QtQuick
import Tuvalek

// One row of the face picker: the four faces of clock kind `kindClock`. The chosen face
// is dimmed under a check mark.
Item {
    id: root

    property int kindClock
    property real sizeClock: 70

    implicitWidth: row.implicitWidth
    implicitHeight: sizeClock

    LookClockViewModel {
        id: vm
        kindClock: root.kindClock
    }
    Component.onCompleted: vm.loadFaces()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12

        Repeater {
            model: 4

            Item {
                id: face
                required property int index
                readonly property int number: index + 1
                readonly property bool marked: vm.selectedFace === number
                readonly property bool fullDial: number === 4
                width: root.sizeClock
                height: root.sizeClock

                // The grounds are circles of an even diameter: Qt Quick's software
                // renderer draws one of odd diameter as four quarters around a strip a
                // pixel wide, which a drawing at a smaller scale can lose, and what lies
                // under the face then shows down its middle.
                readonly property real ground: 2 * Math.floor(root.sizeClock / 2)

                Rectangle {
                    anchors.centerIn: parent
                    width: face.ground
                    height: width
                    radius: width / 2
                    visible: face.marked || face.number === 1 || face.fullDial
                    color: face.marked ? "#000000" : "#FFFFFF"
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: face.ground
                    height: width
                    radius: width / 2
                    visible: face.marked && (face.number === 1 || face.fullDial)
                    color: UIColor.initWithHex("#F5F5F5", 1.0)
                }
                Image {
                    anchors.centerIn: parent
                    width: face.fullDial ? root.sizeClock - 5 : root.sizeClock
                    height: width
                    source: vm.imageNames[face.index] ? "qrc:/images/" + vm.imageNames[face.index] + ".svg" : ""
                    sourceSize: Qt.size(width * 2, height * 2)
                    fillMode: Image.PreserveAspectFit
                    opacity: face.marked ? 0.7 : 1.0
                }
                Image {
                    anchors.fill: parent
                    visible: face.marked
                    source: "qrc:/images/check_color_white.svg"
                    sourceSize: Qt.size(width * 2, height * 2)
                }
                TapHandler { onTapped: vm.chooseFace(face.number) }
            }
        }
    }
}
