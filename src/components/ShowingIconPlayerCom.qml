import QtQuick
import Tuvalek

// The animated equalizer shown on the row of the sound that is playing.
Item {
    id: root

    implicitWidth: 24
    implicitHeight: 24

    ShowingIconPlayerComViewModel {
        id: model
        running: root.visible
    }

    Image {
        anchors.centerIn: parent
        width: 24
        height: 24
        sourceSize: Qt.size(48, 48)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/" + model.imagePlayAthan + ".svg"
    }
}
