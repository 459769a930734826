import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The delete-reminders screen: every stored reminder, highest number first; a tap on a
// row's red mark takes the row away, SAVE deletes the reminders taken away, the close
// button deletes nothing.
ReminderListScreenFrame {
    id: root

    signal dismissRequested()

    DeleteRemindersViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
    }
    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    onCloseClicked: vm.closeWithoutDeleting()
    onSaveClicked: vm.deleteChosenReminders()

    ListView {
        anchors.fill: parent
        model: vm.rows
        ScrollBar.vertical: ScrollBar {}
        delegate: Column {
            id: entry
            required property int number
            required property string name
            required property var weekdays
            required property string timeText
            required property string beforeOrAfter
            required property var prayers
            width: ListView.view.width
            spacing: 10
            ReminderEditRow {
                width: parent.width
                incrementValueReminders: entry.number
                titleReminder: entry.name.length > 0 ? entry.name : "UNNAMED_REMINDER"
                titleForeground_Color: Theme.textColor
                weekdays: entry.weekdays
                timeAfterOrBefore: entry.timeText
                valuebeforeOrAfter: entry.beforeOrAfter
                prayers: entry.prayers
                image: "cancel_red"
                onIconTapped: vm.iconTapped(entry.number)
            }
            HairLine {
                width: parent.width
                points: 1
                color: UIColor.initWithHex(Theme.textColor, 1.0)
                opacity: 0.6
            }
            Item { width: 1; height: 1 }
        }
    }
}
