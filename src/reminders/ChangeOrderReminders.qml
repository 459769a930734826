import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The reorder-reminders screen: the reminders in the list's order; drag a row up or
// down, then SAVE stores the order shown and the main view comes back on the reminders
// tab. The close button stores nothing.
ReminderListScreenFrame {
    id: root

    signal dismissRequested()

    ChangeOrderRemindersViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
        onMainViewRequested: MainViewPresenter.presentMainView()
    }
    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    onCloseClicked: vm.closeAction()
    onSaveClicked: vm.saveOrder()

    ListView {
        id: list
        anchors.fill: parent
        model: vm.rows
        interactive: vm.draggingNumber === 0
        ScrollBar.vertical: ScrollBar {}
        move: Transition { NumberAnimation { properties: "y"; duration: 150 } }
        displaced: Transition { NumberAnimation { properties: "y"; duration: 150 } }
        delegate: Rectangle {
            id: row
            required property int number
            required property string name
            required property var weekdays
            required property string timeText
            required property string beforeOrAfter
            required property var prayers
            width: ListView.view.width
            height: rowColumn.implicitHeight
            z: drag.active ? 2 : 1
            color: vm.draggingNumber === number ? "#0A84FF" : "transparent"
            transform: Translate { y: drag.active ? drag.translation.y : 0 }

            DragHandler {
                id: drag
                target: null
                xAxis.enabled: false
                dragThreshold: 10
                onActiveChanged: {
                    if (active)
                        vm.dragChanged(row.number)
                    else
                        vm.dragEnded(row.number, lastTranslation, row.height)
                }
                property real lastTranslation: 0
                onTranslationChanged: lastTranslation = translation.y
            }

            Column {
                id: rowColumn
                width: parent.width
                spacing: 10
                ReminderEditRow {
                    width: parent.width
                    incrementValueReminders: row.number
                    titleReminder: row.name
                    titleForeground_Color: Theme.textColor
                    weekdays: row.weekdays
                    timeAfterOrBefore: row.timeText
                    valuebeforeOrAfter: row.beforeOrAfter
                    prayers: row.prayers
                    image: "reorder"
                    onIconTapped: vm.iconTapped(row.number)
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
}
