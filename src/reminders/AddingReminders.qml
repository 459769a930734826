import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// One row of the reminders list: the name, the weekday letters and the summary line,
// with the reminder's on/off switch at the trailing end. A tap on the row opens the
// reminder in the edit form.
Item {
    id: root

    property int number
    property string titleReminder
    property string titleForeground_Color: "#000000"
    property string colorTintToggle: "#00BFFF"
    property bool isTurnOnNow
    property var weekdays: []
    property string timeAfterOrBefore
    property string valuebeforeOrAfter
    property var prayers: []
    property real opacityText: 0.6

    signal switchChanged(bool on)
    signal openEditor()

    implicitHeight: lines.implicitHeight + 30

    Column {
        id: lines
        // The switch beside the lines keeps its own taps.
        TapHandler { onTapped: root.openEditor() }
        anchors { left: parent.left; leftMargin: 10; right: toggle.left; rightMargin: 10; top: parent.top; topMargin: 15 }
        spacing: 15

        TextView {
            width: parent.width
            text: root.titleReminder
            font: "Rubik-Regular"
            size: 20
            foregroundColor: root.titleForeground_Color
            horizontalAlignment: Text.AlignLeft
        }
        ReminderLabelLine {
            width: parent.width
            labels: ReminderLines.weekdayLetters(root.titleForeground_Color, root.opacityText, root.weekdays, false)
        }
        ReminderLabelLine {
            width: parent.width
            labels: ReminderLines.summaryLine(root.titleForeground_Color, root.opacityText, root.timeAfterOrBefore,
                                              root.valuebeforeOrAfter, root.prayers)
        }
    }

    OnOffSwitch {
        id: toggle
        objectName: "reminderSwitch"
        anchors { right: parent.right; rightMargin: 25; top: parent.top; topMargin: 15 }
        onColor: root.colorTintToggle
        checked: root.isTurnOnNow
        onToggled: root.switchChanged(checked)
    }
}
