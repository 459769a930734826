import QtQuick
import QtQuick.Controls
import Tuvalek

// The athan-and-reminders settings: the way to the persistent-notification choice, with
// a note on what it is.
SettingsPage {
    id: root

    title: "ATHAN_AND_REMINDERS"

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor
        subTitleColor: Theme.subTitleColor
        footer: "HERE_YOU_CAN_ENABLE_DISABLE_A_PERSISTENT_NOTIFICATION"

        SettingsLinkRow {
            objectName: "persistentNotificationRow"
            text: "PERSISTENT_NOTIFICATION"
            subtitle: "Enable/Disable"
            onTapped: {
                if (root.StackView.view)
                    root.StackView.view.push(Routes.url("persistentNotification"))
            }
        }
    }
}
