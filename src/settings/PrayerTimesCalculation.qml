import QtQuick
import QtQuick.Controls
import Tuvalek

// How prayer times are computed: the default-settings switch, then the method, the Asr
// method, the high-latitude rule and the manual adjustments, each opening its screen on
// the same navigation. With default settings on, the method and Asr rows are closed.
SettingsPage {
    id: root

    title: "PRAYER_TIMES_CALCULATION"
    onShown: vm.appear()

    PrayerTimesCalculationViewModel { id: vm }

    function open(page) {
        if (root.StackView.view)
            root.StackView.view.push(page)
    }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        TimeZoneSwitchRow {
            objectName: "defaultSettingsSwitch"
            text: "DEFAULT_SETTINGS"
            on: vm.defaultSettings
            textColor: Theme.textColor
            onSwitched: (value) => vm.defaultSettings = value
        }
    }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        SettingsLinkRow {
            objectName: "methodRow"
            text: "PAYER_TIMES_CALCULATION_METHOD"
            // The method's name is a text key of the method list.
            subtitle: qsTrId("CALCULATION_METHOD_LINE").arg(vm.methodName !== "" ? qsTrId(vm.methodName) : "")
            open: vm.methodRowsOpen
            onTapped: root.open(Routes.url("calculationMethod"))
        }
        SettingsLinkRow {
            objectName: "asrRow"
            separator: true
            text: "AL_ASR_JURISTIC_METHOD"
            // The stored key is shown in the application language.
            subtitle: qsTrId("ASR_MADHHAB_LINE").arg(vm.asrKey !== "" ? qsTrId(vm.asrKey) : "")
            open: vm.methodRowsOpen
            onTapped: root.open(Routes.url("asrJuristicMethod"))
        }
    }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        SettingsLinkRow {
            objectName: "highLatitudeRow"
            text: "ADJUSTMENT_FOR_HIGHER_LATITUDES"
            subtitle: vm.highLatitudeLine
            onTapped: root.open(Routes.url("higherLatitudes"))
        }
    }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        SettingsLinkRow {
            objectName: "adjustmentsRow"
            text: "ADJUST_PRAYER_TIMES"
            subtitle: "ADJUST_PRAYER_TIMES_MSG"
            onTapped: root.open(Routes.url("adjustPrayerTimes"))
        }
    }
}
