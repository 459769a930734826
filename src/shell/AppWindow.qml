import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The application's single window, at phone size by default. Its content is the splash
// screen; when the language changes, the whole content (the splash screen and every
// screen it presented) is dropped and a new splash screen starts in the new language.
ApplicationWindow {
    id: window

    width: 390
    height: 844
    minimumWidth: 320
    minimumHeight: 560
    visible: true
    title: "Tuvalek"
    color: "#FFFFFF"

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: Component { FirstScreen {} }
    }

    Connections {
        target: TuvalekApp
        function onRootContentReplaced() {
            content.active = false
            content.active = true
        }
    }
}
