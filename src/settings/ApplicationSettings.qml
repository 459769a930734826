import QtQuick
import QtQuick.Controls
import Tuvalek

// The settings menu, shown over the whole window from the side menu: the way back to the
// menu, the title and one card with the settings entries. Each entry pushes its screen
// onto the menu's own navigation: the calculation settings, the date-and-time
// (time-zone) settings, the athan-and-reminders settings and the application's
// permissions (notifications and position, which a phone keeps in its system settings).
SettingsScreenFrame {
    id: root

    signal dismissRequested()

    settingsFrame: SettingsFrame { id: frame }

    Component.onCompleted: frame.appear()

    StackView {
        id: navigation
        objectName: "settingsNavigation"
        anchors.fill: parent
        initialItem: menuPage
        // The palette runs again each time the menu shows after a pushed screen is popped.
        onDepthChanged: if (depth === 1) frame.appear()
        // A page pushed or popped by a click is new under the pointer (see PressRouter).
        onCurrentItemChanged: PressRouter.clickDidItsWork()
    }

    Component {
        id: menuPage

        Item {
            Item {
                id: bar
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
                height: 44

                SettingsMenuBack {
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    onTapped: root.dismissRequested()
                }
                TextView {
                    anchors.centerIn: parent
                    text: "SETTINGS"
                    font: "Rubik-Medium"
                    size: 17
                    foregroundColor: frame.textColor
                }
            }

            Rectangle {
                id: card
                anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16; topMargin: 24 }
                height: entries.implicitHeight
                radius: 10
                color: UIColor.initWithHex(frame.backgroundColorCard, 1.0)

                Column {
                    id: entries
                    anchors { left: parent.left; right: parent.right }

                    Repeater {
                        model: [
                            { key: QT_TRID_NOOP("PRAYER_TIMES_CALCULATION"), screen: Routes.url("prayerTimesCalculation") },
                            { key: QT_TRID_NOOP("DATE_AND_TIME_SETTINGS"), screen: Routes.url("dateAndTime") },
                            { key: QT_TRID_NOOP("ATHAN_AND_REMINDERS"), screen: Routes.url("athanAndReminders") },
                            { key: QT_TRID_NOOP("PERMISSIONS"), screen: Routes.url("appPermissions") }
                        ]

                        delegate: Item {
                            required property var modelData
                            required property int index
                            width: entries.width
                            height: 50
                            opacity: modelData.screen !== "" ? 1.0 : 0.4

                            TextView {
                                anchors { left: parent.left; leftMargin: 16; right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                text: modelData.key
                                font: "Roboto-Regular"
                                size: 16
                                foregroundColor: frame.textColor
                                horizontalAlignment: Text.AlignLeft
                            }
                            TimeZoneChevron {
                                id: chevron
                                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            }
                            HairLine {
                                visible: index > 0
                                anchors { left: parent.left; leftMargin: 16; right: parent.right; top: parent.top }
                                points: 1
                                color: frame.textColor === "#FFFFFF" ? "#3A3A3C" : "#D8D8DC"
                            }
                            TapHandler {
                                enabled: modelData.screen !== ""
                                onTapped: navigation.push(modelData.screen)
                            }
                        }
                    }
                }
            }
        }
    }
}
