import QtQuick
import QtQuick.Controls
import Tuvalek

// The export screen: the prayer times of the next 7 or 15 days into the desktop's
// calendar. While an exported period runs the choices are disabled and the message says
// until when; when no calendar can be written, the same events can be saved as a file.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    CalendarExportViewModel { id: vm }

    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.backgroundColor, 1.0)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: content.height + 40
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top }
            topPadding: 20
            spacing: 0

            SettingsBackButton {
                anchors { left: parent.left; leftMargin: 10 }
                onTapped: root.dismissRequested()
            }

            Item { width: 1; height: 24 }

            // In line with the text of the cards below and as wide as they reach: the English
            // title is a few pixels short of the cards' text width, and renders a little wider
            // on some scaled desktops.
            TextView {
                objectName: "exportTitle"
                anchors { left: parent.left; leftMargin: 36 }
                width: parent.width - 56
                text: "EXPORT_PRAYER_TIMES_CALENDAR"
                font: "Rubik-Medium"
                size: 18
                foregroundColor: Theme.textColor
                horizontalAlignment: Text.AlignLeft
            }

            Item { width: 1; height: 10 }

            // The row that says what the export does, or until when it covers.
            Rectangle {
                anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
                height: messageColumn.height + 24
                radius: 10
                color: UIColor.initWithHex(Theme.cardColor, 1.0)

                Column {
                    id: messageColumn
                    anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16
                              verticalCenter: parent.verticalCenter }
                    spacing: 6

                    TextView {
                        width: parent.width
                        text: "EXPORT_PRAYER_TIMES"
                        font: "Roboto-Regular"
                        size: 16
                        foregroundColor: Theme.textColor
                        horizontalAlignment: Text.AlignLeft
                    }
                    TextView {
                        width: parent.width
                        text: vm.isOn ? qsTrId(vm.messageId).arg(vm.coveredUntil).arg(vm.nextExportFrom)
                                      : vm.messageId
                        font: "Roboto-Regular"
                        size: 13
                        foregroundColor: vm.isOn ? Theme.attentionColor : Theme.subTitleColor
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }

            Item { width: 1; height: 20 }

            // The two choices, disabled while a period runs or an export is under way.
            Rectangle {
                anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
                height: choices.height
                radius: 10
                color: UIColor.initWithHex(Theme.cardColor, 1.0)
                opacity: vm.isOn || vm.busy ? 0.45 : 1.0

                Column {
                    id: choices
                    width: parent.width

                    Repeater {
                        model: [{ days: 7, label: "SAVE_PRAYER_TIMES_7_DAYS" },
                                { days: 15, label: "SAVE_PRAYER_TIMES_15_DAYS" }]

                        Item {
                            required property var modelData
                            required property int index
                            width: choices.width
                            height: 52

                            HairLine {
                                visible: index > 0
                                anchors { left: parent.left; leftMargin: 16; right: parent.right; top: parent.top }
                                color: UIColor.initWithHex(Theme.separatorColor, 1.0)
                            }
                            Image {
                                id: icon
                                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                                width: 22
                                height: 22
                                source: "qrc:/images/calendar_1.svg"
                                sourceSize: Qt.size(44, 44)
                            }
                            TextView {
                                anchors { left: icon.right; leftMargin: 12; right: parent.right; rightMargin: 16
                                          verticalCenter: parent.verticalCenter }
                                text: modelData.label
                                font: "Rubik-Medium"
                                size: 16
                                foregroundColor: Theme.textColor
                                horizontalAlignment: Text.AlignLeft
                            }
                            TapHandler {
                                enabled: !vm.isOn && !vm.busy
                                onTapped: vm.exportDays(modelData.days)
                            }
                        }
                    }
                }
            }

            Item { width: 1; height: 16 }

            Row {
                visible: vm.busy
                anchors { left: parent.left; leftMargin: 36 }
                spacing: 10
                BusyIndicator { running: vm.busy; width: 24; height: 24 }
                TextView {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "CALENDAR_EXPORT_IN_PROGRESS"
                    font: "Roboto-Regular"
                    size: 14
                    foregroundColor: Theme.subTitleColor
                }
            }

            // What went wrong, in one line, and the way out through a file.
            TextView {
                visible: vm.problemId !== "" && !vm.busy
                anchors { left: parent.left; leftMargin: 36 }
                width: parent.width - 72
                text: vm.problemId
                font: "Roboto-Regular"
                size: 14
                foregroundColor: Theme.errorColor
                horizontalAlignment: Text.AlignLeft
            }

            Item { width: 1; height: 12; visible: vm.offerFile }

            Rectangle {
                visible: vm.offerFile && !vm.busy
                anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
                height: 48
                radius: 10
                color: UIColor.initWithHex(Theme.cardColor, 1.0)

                TextView {
                    anchors.centerIn: parent
                    text: "CALENDAR_EXPORT_SAVE_FILE"
                    font: "Rubik-Medium"
                    size: 16
                    foregroundColor: Theme.accentColor
                }
                TapHandler { onTapped: vm.saveFile() }
            }

            Item { width: 1; height: 10; visible: vm.filePath !== "" }

            TextView {
                visible: vm.filePath !== ""
                anchors { left: parent.left; leftMargin: 36 }
                width: parent.width - 72
                text: qsTrId("CALENDAR_EXPORT_FILE_SAVED").arg(vm.filePath)
                font: "Roboto-Regular"
                size: 13
                foregroundColor: Theme.subTitleColor
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
}
