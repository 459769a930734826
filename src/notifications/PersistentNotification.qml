import QtQuick
import Tuvalek

// The persistent notification: on or off, and while on, when it shows (always, or 30 or
// 45 minutes before and after each prayer).
SettingsPage {
    id: root

    title: ""
    onShown: vm.appear()

    PersistentNotificationViewModel { id: vm }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        subTitleColor: "#808080"
        footer: "HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION"
        TimeZoneSwitchRow {
            objectName: "persistentSwitch"
            text: "PERSISTENT_NOTIFICATION"
            on: vm.turnedOn
            textColor: Theme.textColor
            onSwitched: (value) => vm.turnedOn = value
        }
    }

    TimeZoneSection {
        width: parent.width
        visible: vm.turnedOn
        cardColor: Theme.cardColor

        Repeater {
            model: vm.rows
            Column {
                required property string modelData
                required property int index
                width: parent.width
                HairLine {
                    visible: index > 0
                    anchors { left: parent.left; leftMargin: 16; right: parent.right }
                    color: UIColor.initWithHex(Theme.separatorColor, 1.0)
                }
                SettingsChoiceRow {
                    width: parent.width
                    text: modelData
                    size: 16
                    textColor: Theme.textColor
                    chosen: vm.selectedIndex === index
                    onTapped: vm.choose(index)
                }
            }
        }
    }
}
