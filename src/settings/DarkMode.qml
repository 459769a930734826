import QtQuick
import Tuvalek

// The dark-mode sheet: dark now, automatic (following the desktop) and scheduled, which
// exclude one another, and while scheduled the window: Maghrib to Fajr, Ishaa to Fajr or
// Maghrib to sunrise. The background is the look's picture, or its colour.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    DarkModeViewModel { id: vm }

    Component.onCompleted: vm.appear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        source: vm.imageSource(Theme.backgroundImage)
        visible: source != ""
        fillMode: Image.Stretch
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            width: parent.width
            topPadding: 20

            SettingsBackButton {
                spacing: 0
                anchors { left: parent.left; leftMargin: 10 }
                height: implicitHeight + 40
                onTapped: root.dismissRequested()
            }

            component Line: HairLine {
                anchors { left: parent.left; right: parent.right; leftMargin: 15; rightMargin: 15 }
                points: 1
                color: "#8E8E93"
                opacity: 0.5
            }
            component Gap: Item { width: 1; height: 20 }

            TimeZoneSwitchRow {
                objectName: "turnOnNowSwitch"
                text: "TURN_ON_NOW"
                on: vm.turnOnNow
                textColor: Theme.textColor
                onSwitched: (value) => vm.turnOnNow = value
            }
            Line {}
            Gap {}
            TimeZoneSwitchRow {
                objectName: "autoModeSwitch"
                text: "AUTO_MODE"
                on: vm.autoMode
                textColor: Theme.textColor
                onSwitched: (value) => vm.autoMode = value
            }
            Line {}
            Gap {}
            TimeZoneSwitchRow {
                objectName: "scheduledSwitch"
                text: "TURN_ON_SCHEDULED"
                on: vm.scheduled
                textColor: Theme.textColor
                onSwitched: (value) => vm.scheduled = value
            }

            Column {
                width: parent.width
                visible: vm.scheduled
                topPadding: 10

                Repeater {
                    model: ["MAGHRIB_FAJR", "ISHAA_FAJR", "MAGHRIB_SHUROOQ"]
                    Column {
                        required property string modelData
                        required property int index
                        width: parent.width
                        Line {}
                        Item {
                            objectName: "window_" + index
                            width: parent.width
                            height: 52
                            Row {
                                anchors { left: parent.left; leftMargin: 15; verticalCenter: parent.verticalCenter }
                                spacing: 10
                                ButtonToggle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    circleColor: vm.window === index ? "#FFA500" : "#808080"
                                    isONorOFF: vm.window === index
                                    foregroundColor: Theme.plainBackgroundColor
                                }
                                LabelView {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelData
                                    font: "Roboto-Regular"
                                    size: 17
                                    foreground_Color: Theme.textColor
                                }
                            }
                            TapHandler { onTapped: vm.chooseWindow(index) }
                        }
                    }
                }
            }
        }
    }
}
