import QtQuick
import Tuvalek

// Manual per-prayer adjustments: the master switch, then one row per daily time with its
// offset; a row opens that prayer's adjustment sheet. Leaving the screen re-arms.
SettingsPage {
    id: root

    title: "ADJUST_PRAYER_TIMES"

    // Leaving runs once per showing: popped, covered by another screen or closed with
    // the whole settings menu.
    property bool onScreen: false
    function leaveScreen() {
        if (!onScreen)
            return
        onScreen = false
        vm.disappear()
    }
    onShown: { onScreen = true; vm.appear() }
    onHidden: leaveScreen()
    Component.onDestruction: leaveScreen()

    AdjustPrayerTimesViewModel { id: vm }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        TimeZoneSwitchRow {
            objectName: "adjustmentSwitch"
            text: "ENABLE_PRAYER_TIMES_ADJUSTMENT"
            subtitle: "THE_ADJUSTMENT_WILL_BE_APPLIES_TO_ALL_CITIES"
            on: vm.enabled
            textColor: Theme.textColor
            subTitleColor: Theme.subTitleColor
            onSwitched: (value) => vm.enabled = value
        }
    }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        opacity: vm.enabled ? 1.0 : 0.5

        Repeater {
            model: vm.rows
            SettingsLinkRow {
                required property var modelData
                required property int index
                objectName: "adjustRow_" + index
                separator: index > 0
                text: modelData.name
                subtitle: modelData.value
                subtitleColor: modelData.adjusted ? "#FFA500" : Theme.subTitleColor
                open: vm.enabled
                dimmedOpacity: 1.0
                onTapped: vm.tapRow(index)
            }
        }
    }

    SheetPresentation {
        shown: vm.sheetPrayer !== ""
        screen: Component { ChangeTimesAdjustment {} }
        onDismissed: vm.sheetClosed()
    }
}
