import QtQuick
import QtQuick.Layouts
import Tuvalek

// The main view: five tabs (next prayer, prayer times, reminders, world cities, Qibla)
// with an icon-only tab bar, mirrored in Arabic. Each tab's screen is made the first
// time its tab is chosen and kept. While the first-launch notice is pending the
// next-prayer screen is shown alone.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    MainViewViewModel { id: vm }

    // Said once when the settings file was found damaged (and what was kept), then once for
    // each stretch of changes to the settings that cannot be saved (read-only file, full
    // disk), with the coming days' athans when the notification file cannot take them either.
    SettingsSaveStatusViewModel { id: saveStatus }
    DismissAlert {
        shown: saveStatus.alertShown && vm.shown
        titleKey: saveStatus.titleKey
        message: saveStatus.message
        onDismissed: saveStatus.dismiss()
    }
    // Said once when the notification file cannot be opened: athans ring only while the
    // application is open. After the settings' alert, never over it.
    NotificationStoreStatusViewModel { id: notificationStatus }
    DismissAlert {
        shown: notificationStatus.alertShown && vm.shown && !saveStatus.alertShown
        titleKey: notificationStatus.titleKey
        message: qsTrId(notificationStatus.messageKey)
        onDismissed: notificationStatus.dismiss()
    }

    Component.onCompleted: vm.appear()

    Component { id: nextPrayerScreen; RemainingPrayerTimeView {} }
    Component { id: prayerTimesScreen; PrayerTimesView {} }
    Component { id: remindersScreen; RemindersView {} }
    Component { id: worldCitiesScreen; WorldCitiesView {} }
    Component { id: qiblaScreen; QiblaView {} }
    readonly property var screens: [nextPrayerScreen, prayerTimesScreen, remindersScreen,
                                     worldCitiesScreen, qiblaScreen]

    // The tab screens are made after the start-up settings have read the stored tab,
    // which the screens overwrite as they come on screen.
    Loader {
        anchors.fill: parent
        active: vm.shown
        sourceComponent: vm.nextPrayerAlone ? aloneContent : tabContent
    }

    Component {
        id: aloneContent
        RemainingPrayerTimeView {}
    }

    Component {
        id: tabContent

        Item {
            StackLayout {
                anchors {
                    top: parent.top
                    left: parent.left
                    right: parent.right
                    bottom: tabBar.visible ? tabBar.top : parent.bottom
                }
                currentIndex: Math.max(0, vm.selectedRow)

                Repeater {
                    model: vm.tabs

                    Loader {
                        id: page
                        required property int tag
                        // Made the first time its tab is chosen, then kept.
                        property bool made: false
                        active: made
                        sourceComponent: root.screens[tag]
                        StackLayout.onIsCurrentItemChanged: if (StackLayout.isCurrentItem) made = true
                        Component.onCompleted: if (StackLayout.isCurrentItem) made = true

                        // Shown again under a screen that covered it (a list's reorder or
                        // delete screen): the screen leaves and comes on screen as if
                        // its tab had been chosen anew.
                        Connections {
                            target: vm
                            function onSelectedTabShownAgain() {
                                if (page.tag !== vm.selectedTab || !page.item)
                                    return
                                page.item.visible = false
                                page.item.visible = true
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: tabBar
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 56
                visible: vm.tabBarVisible && tabItems.count > 0
                color: UIColor.initWithHex("#000000", 1.0)

                Row {
                    anchors.fill: parent

                    Repeater {
                        id: tabItems
                        model: vm.tabs

                        Item {
                            required property int tag
                            required property string icon
                            width: tabBar.width / Math.max(1, tabItems.count)
                            height: tabBar.height

                            SymbolIcon {
                                anchors.centerIn: parent
                                width: 26
                                height: 26
                                symbol: parent.icon
                                color: parent.tag === vm.selectedTab ? UIColor.initWithHex(Theme.accentColor, 1.0) : "#8E8E93"
                            }
                            TapHandler { onTapped: vm.selectedTab = parent.tag }
                        }
                    }
                }
            }
        }
    }
}
