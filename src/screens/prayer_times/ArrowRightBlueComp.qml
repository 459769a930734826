import QtQuick
import Tuvalek

// The next-day arrow, the same on every day. Mirrored in Arabic.
Item {
    id: root

    property int languageIndexC

    implicitWidth: 24
    implicitHeight: 24

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(48, 48)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/arrow_right_blue.svg"
        mirror: root.languageIndexC === 1
    }
}
