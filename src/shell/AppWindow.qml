import QtQuick
import QtQuick.Controls

// The application's single window. Its content is the start-up flow; until the
// shell lands it shows the application's name.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    title: "Tuvalek"

    Label {
        anchors.centerIn: parent
        text: "Tuvalek"
        font.pixelSize: 28
    }
}
