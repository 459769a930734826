import QtQuick
import Tuvalek

// The look editor, laid over its host on a page of its own: the three looks as live
// preview cards in a row that swipes (a tap on a card, the close button or "APPLY"
// stores a look), and under them the three clock groups of the face picker. The looks
// run right to left in Arabic, by mirroring alone: the page of a look is the same in
// every language. The clock groups run left to right in every language.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    LookCustomizationViewModel { id: vm }
    Component.onCompleted: {
        vm.appear()
        looks.positionViewAtIndex(vm.selectedTab, ListView.Center)
        groups.positionViewAtIndex(vm.selectedTab2, ListView.Center)
        ready = true
        PresentationStack.layerShown(root)
    }
    property bool ready: false

    Component.onDestruction: PresentationStack.layerHidden(root)
    // Escape leaves as the close button does.
    function dismiss() { vm.closeEditor() }

    // Taps go no further than the editor.
    MouseArea { anchors.fill: parent }

    // A plain page under the dark veil: the host's rows and pictures never show through.
    Rectangle {
        objectName: "lookEditorBackdrop"
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
        Rectangle {
            anchors.fill: parent
            color: Qt.rgba(0, 0, 0, 0.7)
        }
    }

    // Drawn for a window 650 px tall; a lower one shows it whole, smaller.
    Item {
        id: stage
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter }
        width: root.width
        height: 650
        transformOrigin: Item.Top
        scale: Math.min(1, root.height / height)

        Item {
            id: topBar
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20 }
            height: 44

            Image {
                id: close
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: 30
                height: 30
                source: "qrc:/images/close_white.svg"
                sourceSize: Qt.size(60, 60)
                TapHandler { onTapped: vm.closeEditor() }
            }
            TextView {
                anchors { right: parent.right; rightMargin: 15; verticalCenter: parent.verticalCenter }
                text: "APPLY"
                font: "Roboto-Medium"
                size: 17
                foregroundColor: Theme.accentColor
                TapHandler { onTapped: vm.applyShownLook() }
            }
        }

        Rectangle {
            id: frame
            anchors { horizontalCenter: parent.horizontalCenter; top: topBar.bottom; topMargin: 16 }
            width: Math.min(335, root.width - 20)
            height: 440
            radius: 15
            color: Qt.rgba(1, 1, 1, 0.1)
            border.color: "#FFFFFF"
            border.width: 4
        }

        // A horizontal ListView follows the mirroring by itself: the first look is at the
        // right in Arabic, and a swipe to the right shows the next one.
        ListView {
            id: looks
            objectName: "looks"
            anchors { left: parent.left; right: parent.right; verticalCenter: frame.verticalCenter }
            height: 400
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: (width - 300) / 2
            preferredHighlightEnd: (width + 300) / 2
            highlightMoveDuration: 200
            spacing: 30
            boundsBehavior: Flickable.StopAtBounds
            model: 3
            onCurrentIndexChanged: if (root.ready) vm.selectedTab = currentIndex

            delegate: Item {
                id: page
                objectName: "lookPreview"
                required property int index
                width: 300
                height: 400
                opacity: ListView.isCurrentItem ? 1.0 : 0.6

                LookCustomizationComp {
                    anchors.fill: parent
                    kindBackground: page.index + 1
                    topPadding: [10, 7, 5][page.index]
                }
                TapHandler { onTapped: vm.applyLookAtPage(page.index) }
            }
        }

        // The clock groups, left to right in every language: a group's faces stand in
        // the order of their numbers from the left, and group 1 is the first page at the
        // left. Its faces stand midway between the frame and the foot of the page.
        ListView {
            id: groups
            objectName: "clockGroups"
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            anchors { left: parent.left; right: parent.right; top: frame.bottom; topMargin: 22 }
            height: stage.height * 0.12
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: 0
            preferredHighlightEnd: width
            highlightMoveDuration: 200
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            model: 3
            onCurrentIndexChanged: if (root.ready) vm.selectedTab2 = currentIndex

            delegate: Item {
                id: group
                required property int index
                width: groups.width
                height: groups.height
                LookClock {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    kindClock: group.index + 1
                    sizeClock: group.index === 2 ? 71 : 70
                }
            }
        }
    }
}
