import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tuvalek

// Shown in place of a mail that no mail program could take: the address to write to,
// selectable, with a button that copies it. The owner keeps `shown` and `copied` and
// answers `copyRequested()` and `closeRequested()`.
//
//   MailAddressAlert {
//       shown: vm.mailFallbackShown
//       address: vm.supportAddress
//       copied: vm.addressCopied
//       onCopyRequested: vm.copySupportAddress()
//       onCloseRequested: vm.closeMailFallback()
//   }
CentredDialog {
    id: alert

    property bool shown: false
    property string address
    property bool copied: false
    signal copyRequested()
    signal closeRequested()

    parent: T.Overlay.overlay
    width: Math.min(300, (parent ? parent.width : 300) - 60)
    modal: true
    // Escape is taken by the window for all (see PresentationStack.takeEscapeKey).
    closePolicy: Popup.NoAutoClose
    visible: shown
    onAboutToShow: PresentationStack.shown(alert)
    onAboutToHide: PresentationStack.hidden(alert)
    onClosed: {
        PresentationStack.hidden(alert)
        if (shown)
            closeRequested()
    }
    Component.onDestruction: PresentationStack.hidden(alert)
    padding: 20
    topPadding: 18

    background: Rectangle {
        radius: 14
        color: "#F2F2F2"
    }
    header: null
    contentItem: Column {
        spacing: 10
        enabled: PresentationStack.top === alert
        LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
        LayoutMirroring.childrenInherit: true

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId("NO_MAIL_PROGRAM")
            font: FontMap.font("Roboto-Regular", 14)
            color: "#000000"
        }
        TextEdit {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: TextEdit.WrapAnywhere
            readOnly: true
            selectByMouse: true
            text: alert.address
            font: FontMap.font("Roboto-Medium", 16)
            color: "#000000"
        }
    }
    footer: Column {
        enabled: PresentationStack.top === alert
        HairLine { width: parent.width; color: "#C6C6C8" }
        Row {
            width: parent.width
            height: 46
            LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1

            Item {
                width: (parent.width - divider.width) / 2
                height: parent.height
                Text {
                    anchors.centerIn: parent
                    text: alert.copied ? qsTrId("ADDRESS_COPIED") : qsTrId("COPY_ADDRESS")
                    font: FontMap.font("Roboto-Medium", 17)
                    color: UIColor.initWithHex("#0A84FF", 1.0)
                }
                TapHandler { onTapped: alert.copyRequested() }
            }
            HairLine { id: divider; vertical: true; height: parent.height; color: "#C6C6C8" }
            Item {
                width: (parent.width - divider.width) / 2
                height: parent.height
                Text {
                    anchors.centerIn: parent
                    text: qsTrId("CLOSE")
                    font: FontMap.font("Roboto-Regular", 17)
                    color: UIColor.initWithHex("#0A84FF", 1.0)
                }
                TapHandler { onTapped: alert.closeRequested() }
            }
        }
    }
}
