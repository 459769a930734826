import QtQuick
import Tuvalek

// The application's permissions: notifications and the device's position, each allowed
// or not. Shown from the settings menu and from the alerts that tell of a refusal.
SettingsPage {
    id: root

    title: "PERMISSIONS"
    onShown: vm.appear()

    AppPermissionsViewModel { id: vm }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        subTitleColor: Theme.subTitleColor

        TimeZoneSwitchRow {
            objectName: "notificationsSwitch"
            text: "NOTIFICATION_PERMISSION"
            subtitle: "NOTIFICATION_PROMPT_MSG"
            on: vm.notificationsAllowed
            textColor: Theme.textColor
            subTitleColor: Theme.subTitleColor
            onSwitched: (value) => vm.notificationsAllowed = value
        }
        HairLine {
            anchors { left: parent.left; leftMargin: 16; right: parent.right }
            color: UIColor.initWithHex(Theme.separatorColor, 1.0)
        }
        TimeZoneSwitchRow {
            objectName: "positionSwitch"
            text: "LOCATION_PERMISSION"
            subtitle: "LOCATION_PROMPT_MSG"
            on: vm.positionAllowed
            textColor: Theme.textColor
            subTitleColor: Theme.subTitleColor
            onSwitched: (value) => vm.positionAllowed = value
        }
    }
}
