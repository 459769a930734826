import QtQuick
import Tuvalek

// The settings menu, shown over the whole window from the side menu: its bar with the
// way back to the menu and the title. Its entries (calculation, date and time, athan and
// reminders) arrive with their screens.
SettingsScreenFrame {
    id: root

    signal dismissRequested()

    settingsFrame: SettingsFrame { id: frame }

    Component.onCompleted: frame.appear()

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
}
