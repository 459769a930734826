import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The time zone and daylight-saving settings: the offset of the place detected
// automatically or chosen by hand from the time-zone list, the daylight-saving switch,
// the place's zone shown read-only, and the ways to the Hijri correction and the time
// format. It keeps its own navigation for the screens it opens.
//
// Pushed onto a StackView it goes back by popping itself; shown any other way it asks
// to close with dismissRequested().
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    TimeZoneDstSettingsViewModel { id: vm }

    function goBack() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
    }

    StackView {
        id: navigation
        anchors.fill: parent
        initialItem: form
        // A page pushed or popped by a click is new under the pointer (see PressRouter).
        onCurrentItemChanged: PressRouter.clickDidItsWork()
    }

    Component {
        id: chooser
        ChooseYourTimezone {}
    }

    Component {
        id: form

        Item {
            id: page

            // Each showing, also when coming back from a screen this one opened.
            StackView.onStatusChanged: if (StackView.status === StackView.Active) vm.appear()
            Component.onCompleted: vm.appear()

            Rectangle {
                anchors.fill: parent
                color: UIColor.initWithHex(vm.backgroundColor, 1.0)
            }

            TimeZoneNavigationBar {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top }
                title: "TIMEZONE_AND_DST_SETTINGS"
                textColor: vm.textColor
                onBackTapped: root.goBack()
            }

            Flickable {
                id: scroller
                anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
                contentWidth: width
                contentHeight: sections.implicitHeight + 32
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollIndicator.vertical: ScrollIndicator {}

                Column {
                    id: sections
                    anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
                    y: 8
                    spacing: 22

                    // The offset mode.
                    TimeZoneSection {
                        width: parent.width
                        header: "TIMEZONE_SETTINGS"
                        footer: vm.messageTimeZoneDetected
                        textColor: vm.textColor
                        subTitleColor: vm.subTitleColor
                        cardColor: vm.backgroundColorCard

                        TimeZoneSwitchRow {
                            text: "AUTOMATIC"
                            on: vm.isSelectedAutomaticSettings
                            textColor: vm.textColor
                            onSwitched: (value) => vm.isSelectedAutomaticSettings = value
                        }
                        HairLine { anchors { left: parent.left; leftMargin: 16; right: parent.right } color: "#8E8E93"; opacity: 0.5 }
                        TimeZoneSwitchRow {
                            text: "MANUAL"
                            on: vm.isSelectedManualSettings
                            textColor: vm.textColor
                            onSwitched: (value) => vm.isSelectedManualSettings = value
                        }
                    }

                    // The hand-set offset and the daylight-saving switch.
                    TimeZoneSection {
                        width: parent.width
                        visible: vm.isSelectedManualSettings
                        cardColor: vm.backgroundColorCard

                        Item {
                            width: parent.width
                            height: Math.max(56, listLabels.implicitHeight + 18)

                            Column {
                                id: listLabels
                                anchors { left: parent.left; leftMargin: 16; right: listChevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                spacing: 1
                                TextView {
                                    width: parent.width
                                    text: "TIMEZONE_SETTINGS"
                                    font: "Roboto-Regular"
                                    size: 16
                                    foregroundColor: vm.textColor
                                }
                                Text {
                                    width: parent.width
                                    text: qsTrId("HERE_YOU_CAN_ADJUST_THE_UTC_OFFSET")
                                    font: FontMap.font("Roboto-Regular", 12)
                                    color: UIColor.initWithHex(vm.subTitleColor, 1.0)
                                    wrapMode: Text.WordWrap
                                }
                            }
                            TimeZoneChevron {
                                id: listChevron
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            }
                            TapHandler { onTapped: navigation.push(chooser) }
                        }
                    }
                    TimeZoneSection {
                        width: parent.width
                        visible: vm.isSelectedManualSettings
                        cardColor: vm.backgroundColorCard

                        TimeZoneSwitchRow {
                            text: "DAYLIGHT_SAVING_TIME"
                            subtitle: "HERE_YOU_CAN_ADJUST_THE_DST"
                            on: vm.daylightSavingTimeOnOff
                            textColor: vm.textColor
                            subTitleColor: vm.subTitleColor
                            onSwitched: (value) => vm.daylightSavingTimeOnOff = value
                        }
                    }

                    // The place's zone, read-only.
                    TimeZoneSection {
                        width: parent.width
                        cardColor: vm.backgroundColorCard

                        Repeater {
                            model: [
                                { label: "COUNTRY", value: vm.countryName, color: vm.subTitleColor },
                                { label: "CITY", value: vm.city, color: vm.subTitleColor },
                                { label: "TIMEZONE", value: vm.timeZone, color: vm.subTitleColor },
                                { label: "UTC_OFFSET_AUTO", value: vm.valueUTCOffsetAuto, color: vm.subTitleColor },
                                { label: "CURRENT_TIME_OFFSET", value: vm.currentTimeOffset, color: "#FFA500" },
                                { label: "DAYLIGHT_SAVING_TIME", value: vm.daylightSavingTime, color: "#FFA500" }
                            ]

                            Item {
                                required property var modelData
                                required property int index
                                width: parent.width
                                height: Math.max(44, Math.max(rowLabel.implicitHeight, rowValue.implicitHeight) + 14)
                                opacity: 0.4

                                TextView {
                                    id: rowLabel
                                    anchors { left: parent.left; leftMargin: 16; right: rowValue.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                    text: modelData.label
                                    font: "Roboto-Regular"
                                    size: 16
                                    foregroundColor: vm.textColor
                                }
                                TextView {
                                    id: rowValue
                                    anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                                    width: Math.min(implicitWidth, parent.width * 0.55)
                                    text: modelData.value
                                    font: "Roboto-Regular"
                                    size: 16
                                    foregroundColor: modelData.color
                                }
                                HairLine {
                                    visible: index > 0
                                    anchors { top: parent.top; left: parent.left; leftMargin: 16; right: parent.right }
                                    color: "#8E8E93"
                                }
                            }
                        }
                    }

                    // The Hijri correction.
                    TimeZoneSection {
                        width: parent.width
                        header: "HIJRI_CALENDAR"
                        textColor: vm.textColor
                        cardColor: vm.backgroundColorCard
                        footerItem: Loader {
                            id: footerHijri
                            // At the leading edge: the right one in Arabic.
                            anchors.left: parent.left
                            source: vm.footerHijriView
                        }

                        Item {
                            width: parent.width
                            height: Math.max(56, hijriLabels.implicitHeight + 18)
                            opacity: vm.hijriCalendarPage !== "" ? 1 : 0.5

                            Column {
                                id: hijriLabels
                                anchors { left: parent.left; leftMargin: 16; right: hijriChevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                spacing: 1
                                TextView {
                                    width: parent.width
                                    text: "HIJRI_CALENDAR"
                                    font: "Roboto-Regular"
                                    size: 16
                                    foregroundColor: vm.textColor
                                }
                                TextView {
                                    width: parent.width
                                    text: "MSG_ADJUST"
                                    font: "Roboto-Regular"
                                    size: 12
                                    foregroundColor: vm.subTitleColor
                                }
                            }
                            TimeZoneChevron {
                                id: hijriChevron
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            }
                            TapHandler {
                                enabled: vm.hijriCalendarPage !== ""
                                onTapped: navigation.push(vm.hijriCalendarPage)
                            }
                        }
                    }

                    // The time format.
                    TimeZoneSection {
                        width: parent.width
                        header: "TIME_FORMAT"
                        footer: vm.messageTime
                        textColor: vm.textColor
                        subTitleColor: vm.subTitleColor
                        cardColor: vm.backgroundColorCard

                        Item {
                            width: parent.width
                            height: Math.max(56, timeLabels.implicitHeight + 18)
                            opacity: vm.timeFormatPage !== "" ? 1 : 0.5

                            Column {
                                id: timeLabels
                                anchors { left: parent.left; leftMargin: 16; right: timeChevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                spacing: 1
                                TextView {
                                    width: parent.width
                                    text: "TIME_FORMAT"
                                    font: "Roboto-Regular"
                                    size: 16
                                    foregroundColor: vm.textColor
                                }
                                TextView {
                                    width: parent.width
                                    text: "HERE_YOU_CAN_ADJUST_THE_TIME_FORMAT"
                                    font: "Roboto-Regular"
                                    size: 12
                                    foregroundColor: vm.subTitleColor
                                }
                            }
                            TimeZoneChevron {
                                id: timeChevron
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            }
                            TapHandler {
                                enabled: vm.timeFormatPage !== ""
                                onTapped: navigation.push(vm.timeFormatPage)
                            }
                        }
                    }
                }
            }

            // The Hijri footer takes the correction and the subtitle colour once it loads.
            Binding {
                target: footerHijri.item
                property: "valueH"
                value: vm.hijri_calendar_value
                when: footerHijri.status === Loader.Ready
            }
            Binding {
                target: footerHijri.item
                property: "colorEnd"
                value: vm.subTitleColor
                when: footerHijri.status === Loader.Ready
            }
        }
    }
}
