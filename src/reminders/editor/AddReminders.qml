import QtQuick
import Tuvalek

// The form that adds one reminder.
ReminderForm {
    editing: false
}
