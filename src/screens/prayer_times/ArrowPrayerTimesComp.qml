import QtQuick
import Tuvalek

// The previous-day arrow: dimmed while today is shown, blue once another day is.
// Mirrored in Arabic.
Item {
    id: root

    property int languageIndexC
    property bool isClickedInArrowC
    property real opacityIconC: 0.7

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(48, 48)
        fillMode: Image.PreserveAspectFit
        source: root.isClickedInArrowC ? "qrc:/images/arrow_left_blue.svg" : "qrc:/images/arrow_left.svg"
        opacity: root.isClickedInArrowC ? 1.0 : root.opacityIconC
        mirror: root.languageIndexC === 1
    }
}
