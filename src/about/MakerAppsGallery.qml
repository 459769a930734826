import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The maker's Android applications, shown as a sheet from the side menu: one
// screenshot a page, swiped (or stepped with the arrow keys) sideways, with the page
// dots below; a tap opens the application's store page. It starts on the first page
// each time and closes itself by emitting dismissRequested().
Item {
    id: root
    signal dismissRequested()

    MakerAppsGalleryViewModel { id: vm }
    Component.onCompleted: vm.appear()

    AboutScreenFrame {
        anchors.fill: parent
        model: vm
        // The pages reach up under the back button's row.
        backBottomInset: -10
        onBackTapped: root.dismissRequested()

        SwipeView {
            id: pager
            anchors { fill: parent; bottomMargin: 30 }
            clip: true
            focus: true
            Repeater {
                model: vm.pages
                Item {
                    id: page
                    required property var modelData
                    required property int index
                    Rectangle {
                        id: shot
                        anchors { fill: parent; margins: 10 }
                        radius: 10
                        clip: true
                        color: "transparent"
                        Image {
                            anchors.fill: parent
                            source: page.modelData.screenshot
                            sourceSize: Qt.size(width * 2, height * 2)
                            fillMode: Image.PreserveAspectFit
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: vm.openPage(page.index) }
                }
            }
        }
        PageIndicator {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            count: pager.count
            currentIndex: pager.currentIndex
            interactive: true
            onCurrentIndexChanged: pager.currentIndex = currentIndex
        }
    }
}
