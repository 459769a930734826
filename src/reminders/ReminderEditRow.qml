import QtQuick
import Tuvalek

// A reminder as the delete and reorder screens show it: the name with an icon button
// ("cancel_red" to delete, "reorder" to move), the weekday letters and the summary line.
Item {
    id: root

    property int incrementValueReminders
    property string titleReminder
    property string titleForeground_Color: "#000000"
    property var weekdays: []
    property string timeAfterOrBefore
    property string valuebeforeOrAfter
    property var prayers: []
    property string image
    property real opacityText: 0.6

    signal iconTapped()

    implicitHeight: content.implicitHeight

    Column {
        id: content
        anchors { left: parent.left; leftMargin: 10; right: parent.right }
        spacing: 15

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, 24)
            TextView {
                id: title
                anchors { left: parent.left; right: icon.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
                text: root.titleReminder
                font: "Rubik-Regular"
                size: 20
                foregroundColor: root.titleForeground_Color
                horizontalAlignment: Text.AlignLeft
            }
            Image {
                id: icon
                objectName: "rowIcon"
                anchors { right: parent.right; rightMargin: 25; top: parent.top }
                width: 24
                height: 24
                sourceSize: Qt.size(48, 48)
                fillMode: Image.PreserveAspectFit
                source: root.image.length > 0 ? "qrc:/images/" + root.image + ".svg" : ""
                TapHandler { onTapped: root.iconTapped() }
            }
        }
        ReminderLabelLine {
            width: parent.width
            labels: ReminderLines.weekdayLetters(root.titleForeground_Color, root.opacityText, root.weekdays, true)
        }
        ReminderLabelLine {
            width: parent.width
            labels: ReminderLines.summaryLine(root.titleForeground_Color, root.opacityText, root.timeAfterOrBefore,
                                              root.valuebeforeOrAfter, root.prayers)
        }
    }
}
