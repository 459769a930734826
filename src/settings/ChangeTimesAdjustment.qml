import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// One prayer's adjustment sheet: the prayer with today's time, the offset in minutes
// changed by the slider (-120 to 120) or one minute at a time, and SAVE, which stores
// it and re-arms. The way back closes the sheet without storing. Right to left in
// Arabic, slider included: minus at the right, plus and the larger values at the left.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    ChangeTimesAdjustmentViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
    }

    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.backgroundColor, 1.0)
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }

        Item {
            width: parent.width
            height: 56
            Row {
                id: back
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                spacing: -1
                Image {
                    objectName: "backChevron"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    source: "qrc:/images/back_blue.svg"
                    sourceSize: Qt.size(32, 32)
                    fillMode: Image.PreserveAspectFit
                    mirror: AppLanguage.appLanguageIndex === 1
                }
                TextView {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "ADJUST_PRAYER_TIMES"
                    font: "Rubik-Medium"
                    size: 15
                    foregroundColor: "#0d70dc"
                }
                TapHandler { onTapped: root.dismissRequested() }
            }
            TextView {
                objectName: "saveButton"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: "SAVE"
                font: "Rubik-Medium"
                size: 15
                foregroundColor: "#0d70dc"
                TapHandler { onTapped: vm.save() }
            }
        }

        Item {
            width: parent.width
            height: heading.implicitHeight + 45
            TextView {
                id: heading
                anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16; top: parent.top; topMargin: 15 }
                // The prayer's name is a text key; the time stays as stored.
                text: qsTrId(vm.prayerName) + " " + vm.prayerTime
                font: "Rubik-Medium"
                size: 18
                foregroundColor: Theme.textColor
                horizontalAlignment: Text.AlignLeft
            }
        }

        Item {
            width: parent.width
            height: 44
            Item {
                objectName: "minusButton"
                anchors { left: parent.left; leftMargin: 35; verticalCenter: parent.verticalCenter }
                width: 44
                height: 44
                Rectangle { anchors.centerIn: parent; width: 20; height: 6; radius: 2; color: "#8E8E93" }
                TapHandler { onTapped: vm.minus() }
            }
            TextView {
                anchors.centerIn: parent
                text: vm.minuteText
                font: "Roboto-Regular"
                size: 16
                foregroundColor: Theme.textColor
            }
            Item {
                objectName: "plusButton"
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 44
                height: 44
                Rectangle { anchors.centerIn: parent; width: 20; height: 6; radius: 2; color: "#8E8E93" }
                Rectangle { anchors.centerIn: parent; width: 6; height: 20; radius: 2; color: "#8E8E93" }
                TapHandler { onTapped: vm.plus() }
            }
        }

        Item { width: 1; height: 30 }

        // The slider runs the way of the step buttons: in Arabic its larger values lie
        // to the left, beside the plus button. The range figures stay left to right.
        Item {
            width: parent.width
            height: childrenRect.height

            Slider {
                id: slider
                objectName: "minuteSlider"
                anchors { left: parent.left; leftMargin: 16 }
                width: Math.min(300, parent.width - 32)
                from: -120
                to: 120
                value: vm.variableMinute
                onMoved: vm.variableMinute = value
                background: Rectangle {
                    x: slider.leftPadding
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: slider.availableWidth
                    height: 4
                    radius: 2
                    color: "#D1D1D6"
                    // Filled from the end of the lowest value to the handle.
                    Rectangle {
                        x: slider.mirrored ? slider.visualPosition * parent.width : 0
                        width: slider.mirrored ? parent.width - x : slider.visualPosition * parent.width
                        height: parent.height
                        radius: 2
                        color: UIColor.initWithHex("#2EB3E2", 1.0)
                    }
                }
                handle: Rectangle {
                    x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                    y: slider.topPadding + slider.availableHeight / 2 - height / 2
                    width: 26
                    height: 26
                    radius: 13
                    color: "#FFFFFF"
                    border.color: "#C7C7CC"
                }
            }
            Text {
                objectName: "lowestLabel"
                anchors { left: slider.left; leftMargin: 4; top: slider.bottom; topMargin: 6 }
                // A left-to-right mark keeps the minus before the digits in Arabic.
                text: "\u200E-120"
                font.pixelSize: 17
                color: "#8E8E93"
            }
            Text {
                objectName: "highestLabel"
                anchors { right: slider.right; rightMargin: 4; top: slider.bottom; topMargin: 6 }
                text: "120"
                font.pixelSize: 17
                color: "#8E8E93"
            }
        }
    }
}
