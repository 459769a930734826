import QtQuick
import Tuvalek

// The form that edits the reminder stored under "edit_reminders".
ReminderForm {
    editing: true
}
