import QtQuick
import Tuvalek

// The splash screen: the loading picture with a short progress bar and the maker's logo,
// laid out left to right whatever the language. Where it leads (the language chooser or
// the main view, both over the whole window) is decided by its view model.
Item {
    id: root

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    FirstScreenViewModel { id: vm }

    Component.onCompleted: vm.appear()
    Component.onDestruction: vm.disappear()

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
        visible: vm.onAppearFirstScreen
    }

    Item {
        anchors.fill: parent
        visible: vm.onAppearFirstScreen

        Column {
            anchors.centerIn: parent
            spacing: root.height * vm.spacingValue

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.width * 0.17
                height: root.height * 0.17
                source: "qrc:/images/loading_01.svg"
                sourceSize: Qt.size(256, 256)
                fillMode: Image.PreserveAspectFit
            }

            Rectangle {
                id: track
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.width * 0.17
                height: 4
                radius: 2
                color: "#E3E3E8"

                Rectangle {
                    width: track.width * vm.shownProgress / 100
                    height: track.height
                    radius: track.radius
                    color: UIColor.initWithHex("#FFB800", 1.0)
                }
            }
        }

        MakerMark {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height * 0.75
            width: root.width * 0.35
            height: root.height * 0.35
        }
    }

    FullScreenCover {
        shown: vm.goToLanguageSettings
        escapeDismisses: false
        screen: Component { LanguageSettings {} }
        onDismissed: vm.goToLanguageSettings = false
    }

    FullScreenCover {
        shown: vm.goToMain
        escapeDismisses: false
        screen: Component { MainView {} }
    }
}
