import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The first-launch notice: what the application is, a link to the terms and privacy
// page, an agreement switch and a proceed button that works only once the switch is on.
// Laid out right to left in Arabic.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    ImportantNoticeViewModel { id: vm }

    Component.onCompleted: vm.appear()

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
        border.width: 0.5
        border.color: "#33000000"
    }

    Column {
        id: rows
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 5; rightMargin: 10 }

        Item {
            width: rows.width
            implicitHeight: 15 + title.implicitHeight + 20
            LabelView {
                id: title
                anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 15 }
                width: Math.min(implicitWidth, rows.width - 15)
                text: "IMPORTANT_NOTICE"
                font: "Rubik-Medium"
                size: 21
                foreground_Color: vm.textColor
            }
        }

        Item {
            width: rows.width
            implicitHeight: message.implicitHeight + 10
            Text {
                id: message
                anchors { left: parent.left; leftMargin: 10; right: parent.right }
                text: qsTrId("IMPORTANT_NOTICE_MSG")
                font: FontMap.font("Roboto-Regular", 16.2)
                color: UIColor.initWithHex(vm.textColor, 1.0)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        Item {
            width: rows.width
            implicitHeight: askRead.implicitHeight + 1
            Text {
                id: askRead
                anchors { left: parent.left; leftMargin: 10; right: parent.right }
                text: qsTrId("ASK_READ")
                font: FontMap.font("Roboto-Regular", 16.2)
                color: UIColor.initWithHex(vm.textColor, 1.0)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        Item {
            width: rows.width
            implicitHeight: privacyLink.implicitHeight + 10
            Text {
                id: privacyLink
                anchors { left: parent.left; leftMargin: 10; right: parent.right }
                text: qsTrId("TERMS_PRIVACY")
                font: FontMap.font("Roboto-Medium", 14)
                color: UIColor.initWithHex(Theme.accentColor, 1.0)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                TapHandler { onTapped: vm.openPrivacyPage() }
            }
        }

        Item {
            width: rows.width
            implicitHeight: Math.max(agreeLabel.implicitHeight, agreeSwitch.height) + 30
            Text {
                id: agreeLabel
                anchors { left: parent.left; leftMargin: 10; right: agreeSwitch.left; rightMargin: 8
                          top: parent.top; topMargin: (agreeSwitch.height - implicitHeight) > 0 ? (agreeSwitch.height - implicitHeight) / 2 : 0 }
                text: qsTrId("AGREE_TERMS_CONDITIONS")
                font: FontMap.font("Roboto-Regular", 15)
                color: UIColor.initWithHex(vm.textColor, 1.0)
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
            }
            OnOffSwitch {
                id: agreeSwitch
                anchors { right: parent.right; rightMargin: 20; top: parent.top }
                checked: vm.isAgreed
                onToggled: vm.isAgreed = checked
            }
        }

        Item {
            width: rows.width
            implicitHeight: proceed.implicitHeight + 15
            Item {
                id: proceed
                anchors { right: parent.right; rightMargin: 15; top: parent.top }
                implicitWidth: proceedText.implicitWidth + 16
                implicitHeight: proceedText.implicitHeight + 12
                width: implicitWidth
                height: implicitHeight
                opacity: vm.opacityButton
                enabled: !vm.disabledButton
                TextView {
                    id: proceedText
                    anchors.centerIn: parent
                    text: "PROCEED"
                    font: "Rubik-Medium"
                    size: 16
                    foregroundColor: vm.color
                }
                TapHandler { onTapped: vm.proceed() }
            }
        }
    }
}
