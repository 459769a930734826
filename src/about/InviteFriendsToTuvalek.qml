import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The invite sheet: the application's store page, the one thing shared, with the ways
// the desktop has to pass it on (copy it, mail it, open it). It closes itself by
// emitting dismissRequested().
Item {
    id: root
    signal dismissRequested()

    InviteFriendsToTuvalekViewModel { id: vm }
    Component.onCompleted: vm.appear()

    AboutScreenFrame {
        anchors.fill: parent
        model: vm
        onBackTapped: root.dismissRequested()

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
            spacing: 14

            TextView {
                width: column.width
                text: "INVITE_FRIENDS"
                font: "Rubik-Medium"
                size: 18
                foregroundColor: vm.textColor
            }
            // The item shared.
            Rectangle {
                width: column.width
                height: item.implicitHeight + 24
                radius: 10
                color: UIColor.initWithHex(vm.cardColor, 1.0)
                border.width: 1
                border.color: UIColor.initWithHex(vm.subTitleColor, 0.35)
                TextEdit {
                    id: item
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.WrapAnywhere
                    text: vm.sharedItem
                    font: FontMap.font("Roboto-Medium", 15)
                    color: UIColor.initWithHex(vm.linkColor, 1.0)
                }
            }
            Repeater {
                model: [
                    { label: "SHARE_COPY_LINK", action: function() { vm.copyLink() } },
                    { label: "SHARE_SEND_BY_MAIL", action: function() { vm.sendLinkByMail() } },
                    { label: "SHARE_OPEN_LINK", action: function() { vm.openLink() } },
                ]
                Rectangle {
                    id: action
                    required property var modelData
                    width: column.width
                    height: 46
                    radius: 10
                    color: UIColor.initWithHex(vm.cardColor, 1.0)
                    TextView {
                        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                        width: Math.min(implicitWidth, parent.width - 28)
                        text: action.modelData.label
                        font: "Roboto-Regular"
                        size: 16
                        foregroundColor: vm.linkColor
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                    TapHandler { onTapped: action.modelData.action() }
                }
            }
            // An action that says how it went here (the link copied, no mail program) has
            // done its click's work, which the second click of a double click does not do
            // again.
            Connections {
                target: vm
                function onOutcomeShown() { PressRouter.clickDidItsWork() }
            }
            TextView {
                width: column.width
                visible: vm.outcome !== ""
                text: vm.outcome
                font: "Roboto-Regular"
                size: 14
                foregroundColor: vm.subTitleColor
            }
        }
    }
}
