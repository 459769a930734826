import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The reminder-sound picker: the shipped reminder sounds, the form's sound marked and
// playing; a tap plays and marks another; SAVE hands the marked sound to the form.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    ChooseSoundViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
    }
    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    Component.onDestruction: vm.disappearAction()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }

    Item {
        id: topBar
        anchors { left: parent.left; leftMargin: 10; right: parent.right; top: parent.top; topMargin: 15 }
        height: 32
        Image {
            objectName: "closeButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            sourceSize: Qt.size(48, 48)
            source: "qrc:/images/" + Theme.closeImage + ".svg"
            TapHandler { onTapped: vm.closeAction() }
        }
        LabelView {
            objectName: "saveButton"
            anchors { right: parent.right; rightMargin: 15; verticalCenter: parent.verticalCenter }
            text: "SAVE"
            font: "Roboto-Medium"
            size: 14
            foreground_Color: "#2EB3E2"
            TapHandler { onTapped: vm.saveAction() }
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; topMargin: 40; bottom: parent.bottom }
        contentHeight: content.implicitHeight + 30
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroller.width
            spacing: 30

            TextView {
                anchors.left: parent.left
                anchors.leftMargin: 10
                width: parent.width - 20
                text: "APP_SOUNDS"
                font: "Roboto-Regular"
                size: 15
                foregroundColor: Theme.textColor
                opacity: 0.6
                horizontalAlignment: Text.AlignLeft
            }

            Repeater {
                model: vm.sounds
                Item {
                    id: soundRow
                    required property string fileName
                    required property string displayName
                    readonly property bool marked: fileName === vm.selectedSound
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    width: content.width - 20
                    height: 30
                    Row {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        spacing: 10
                        CircleNextToLabel {
                            spacing: 10
                            circleColor: "#FFA500"
                            widthBigCircle: 24
                            heightBigCircle: 24
                            widthSmallCircle: 12
                            heightSmallCircle: 12
                            circleONOrOFF: soundRow.marked
                            text: soundRow.displayName
                            font: "Roboto-Regular"
                            size: 16
                            foreground_Color: Theme.textColor
                            background_Color: Theme.plainBackgroundColor
                        }
                        ShowingIconPlayerCom {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: soundRow.marked && vm.showingIconPlayer
                        }
                    }
                    TapHandler { onTapped: vm.selectSound(soundRow.fileName) }
                }
            }
        }
    }
}
