import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The athan sound picker of one prayer: each sound plays when tapped; SAVE keeps the
// last one tapped as the prayer's athan. Leaving stops the sound.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    ChooseAthanViewModel {
        id: vm
        // The seven-day save re-arms the notifications a few seconds later.
        onRearmRequested: HomeRefreshService.requestRefresh()
    }

    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    Component.onDestruction: vm.disappear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        visible: Theme.look !== 1 && Theme.backgroundImage !== ""
        source: visible ? "qrc:/images/" + Theme.backgroundImage + ".svg" : ""
        fillMode: Image.Stretch
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 15 + 24 + 40

        Image {
            anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 15 }
            width: 24
            height: 24
            sourceSize: Qt.size(48, 48)
            source: "qrc:/images/" + Theme.closeImage + ".svg"
            TapHandler { margin: 10; onTapped: root.dismissRequested() }
        }
        TextView {
            anchors { right: parent.right; rightMargin: 15; top: parent.top; topMargin: 15 }
            height: 24
            text: "SAVE"
            font: "Roboto-Medium"
            size: 14
            foregroundColor: Theme.accentColor
            TapHandler {
                margin: 10
                onTapped: {
                    vm.save()
                    root.dismissRequested()
                }
            }
        }
    }

    // A Flickable rather than a ScrollView: a ScrollView does not follow a mouse drag.
    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: sounds.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sounds
            width: parent.width
            spacing: 30

            LabelView {
                anchors.left: parent.left
                anchors.leftMargin: 10
                text: "APP_SOUNDS"
                font: "Roboto-Regular"
                size: 15
                foreground_Color: Theme.textColor
                opacity: 0.6
            }

            Repeater {
                model: vm
                Item {
                    id: row
                    required property string fileName
                    required property string title
                    required property bool selected
                    width: parent.width
                    height: 24

                    CircleNextToLabel {
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                        width: Math.min(implicitWidth, parent.width - playing.width - 40)
                        spacing: 10
                        circleColor: "#FFA500"
                        widthBigCircle: 24
                        heightBigCircle: 24
                        widthSmallCircle: 12
                        heightSmallCircle: 12
                        circleONOrOFF: row.selected
                        text: row.title
                        font: "Roboto-Regular"
                        size: 16
                        foreground_Color: Theme.textColor
                        background_Color: Theme.plainBackgroundColor
                    }
                    ShowingIconPlayerCom {
                        id: playing
                        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                        visible: row.selected && vm.showingIconPlayer
                    }
                    TapHandler { onTapped: vm.tapRow(row.fileName) }
                }
            }
        }
    }
}
