import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The reminders tab: the stored reminders with their switches, or a message while there
// is none; the add icon, the menu (delete, change order) and the side-menu button.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    RemindersViewModel {
        id: vm
        onWeekSaveRequested: HomeRefreshService.requestRefresh()
    }
    MenuHostViewModel { id: host }

    function shown() {
        Theme.refresh()
        vm.appear()
    }
    Component.onCompleted: shown()
    onVisibleChanged: if (visible) shown()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        source: ReminderLines.pictureSource(Theme.backgroundImage)
        visible: source != ""
        fillMode: Image.Stretch
    }

    Item {
        id: header
        anchors { left: parent.left; leftMargin: 7; right: parent.right; rightMargin: 5; top: parent.top; topMargin: 90 }
        height: Math.max(title.implicitHeight, 44)

        LabelView {
            id: title
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "Reminders"
            font: "Rubik-Medium"
            size: 28
            foreground_Color: Theme.textColor
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 0
            Item {
                objectName: "addButton"
                width: 44
                height: 44
                SymbolIcon { anchors.centerIn: parent; width: 24; height: 24; symbol: "add"; color: UIColor.initWithHex(Theme.textColor, 1.0) }
                TapHandler { onTapped: vm.addReminder() }
            }
            Item {
                objectName: "moreButton"
                width: 44
                height: 44
                SymbolIcon { anchors.centerIn: parent; width: 24; height: 24; symbol: "more_vert"; color: UIColor.initWithHex(Theme.textColor, 1.0) }
                TapHandler { onTapped: moreMenu.open() }
                DropDownMenu {
                    id: moreMenu
                    MenuItem {
                        contentItem: LabelView { text: "Delete"; font: "Rubik-Medium"; size: 16; foreground_Color: Theme.textColor }
                        onTriggered: vm.deleteReminders()
                    }
                    MenuItem {
                        enabled: !vm.isEmpty
                        contentItem: LabelView { text: "CHANGE_ORDER"; font: "Rubik-Medium"; size: 16; foreground_Color: Theme.textColor; opacity: parent.enabled ? 1 : 0.4 }
                        onTriggered: vm.changeOrderReminders()
                    }
                }
            }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 30; bottom: parent.bottom }

        Column {
            visible: vm.isEmpty
            anchors { left: parent.left; right: parent.right; margins: 20; top: parent.top; topMargin: 0.15 * body.height }
            spacing: 20
            TextView {
                width: parent.width
                text: "NO_REMINDERS"
                font: "Rubik-Medium"
                size: 21
                foregroundColor: "#A9A9A9"
                horizontalAlignment: Text.AlignHCenter
            }
            TextView {
                width: parent.width
                text: "REMINDERS_VIEW_MSG"
                font: "Rubik-Regular"
                size: 18
                foregroundColor: Theme.textColor
                opacity: 0.6
                horizontalAlignment: Text.AlignHCenter
            }
        }

        ListView {
            id: list
            objectName: "reminderList"
            anchors.fill: parent
            visible: !vm.isEmpty
            clip: true
            model: vm.rows
            ScrollBar.vertical: ScrollBar {}
            delegate: Column {
                id: entry
                required property int number
                required property string name
                required property bool isOn
                required property var weekdays
                required property string timeText
                required property string beforeOrAfter
                required property var prayers
                width: ListView.view.width

                AddingReminders {
                    width: parent.width
                    number: entry.number
                    titleReminder: entry.name
                    titleForeground_Color: Theme.textColor
                    isTurnOnNow: entry.isOn
                    weekdays: entry.weekdays
                    timeAfterOrBefore: entry.timeText
                    valuebeforeOrAfter: entry.beforeOrAfter
                    prayers: entry.prayers
                    onSwitchChanged: on => vm.setReminderOn(entry.number, on)
                    onOpenEditor: vm.openEditor(entry.number)
                }
                HairLine {
                    width: parent.width
                    points: 1
                    color: UIColor.initWithHex(Theme.textColor, 1.0)
                    opacity: 0.6
                }
            }
        }
    }

    // The side-menu button.
    Item {
        anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 25 }
        width: 44
        height: 32
        ButtonMenu {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            fillColor: Theme.textColor
        }
        TapHandler { onTapped: host.openMenu() }
    }

    Loader {
        anchors.fill: parent
        active: host.menuOpen
        sourceComponent: Component { MenuBar {} }
    }

    FullScreenCover {
        shown: vm.isClickedInAddReminders
        screen: Component { AddReminders {} }
        onDismissed: vm.coverClosed()
    }
    FullScreenCover {
        shown: vm.isEditShown
        screen: Component { EditReminders {} }
        onDismissed: vm.coverClosed()
    }
    FullScreenCover {
        shown: vm.isClickedDeleteReminders
        screen: Component { DeleteReminders {} }
        onDismissed: vm.coverClosed()
    }
    FullScreenCover {
        shown: vm.isClickedChangeOrderReminders
        screen: Component { ChangeOrderReminders {} }
        onDismissed: vm.coverClosed()
    }

    DismissAlert {
        shown: vm.isAlerted
        titleKey: vm.titleAlert
        message: qsTrId(vm.messageAlert)
        autoCloseMs: 3000
        onDismissed: vm.clearAlert()
    }
}
