import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tuvalek

// An alert with a title (a localisation key), a message (translated text) and one
// "DISMISS" button. With `autoCloseMs` above zero it closes by itself that long after it
// opened; `dismissed()` follows either way. The owner keeps `shown`.
//
//   DismissAlert {
//       shown: vm.isAlerted
//       titleKey: vm.titleAlert
//       message: qsTrId(vm.messageAlert)
//       onDismissed: vm.clearAlert()
//   }
CentredDialog {
    id: alert

    property bool shown: false
    property string titleKey
    property string message
    property int autoCloseMs: 0
    signal dismissed()

    parent: T.Overlay.overlay
    width: Math.min(300, parent ? parent.width - 60 : 300)
    modal: true
    closePolicy: Popup.NoAutoClose
    visible: shown
    padding: 20
    topPadding: 18
    onAboutToShow: PresentationStack.shown(alert)
    onClosed: {
        PresentationStack.hidden(alert)
        if (shown)
            dismissed()
    }
    Component.onDestruction: PresentationStack.hidden(alert)

    Timer {
        interval: alert.autoCloseMs
        running: alert.shown && alert.autoCloseMs > 0
        onTriggered: alert.dismissed()
    }

    background: Rectangle {
        radius: 14
        color: "#F2F2F2"
    }
    header: null
    contentItem: Column {
        spacing: 8
        LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
        LayoutMirroring.childrenInherit: true

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTrId(alert.titleKey)
            font: FontMap.font("Roboto-Medium", 17)
            color: "#000000"
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: alert.message
            font: FontMap.font("Roboto-Regular", 14)
            color: "#000000"
        }
    }
    footer: Column {
        HairLine { objectName: "dismissAlertLine"; width: parent.width; color: "#C6C6C8" }
        Item {
            width: parent.width
            height: 46
            Text {
                anchors.centerIn: parent
                text: qsTrId("DISMISS")
                font: FontMap.font("Roboto-Medium", 17)
                color: UIColor.initWithHex("#0A84FF", 1.0)
            }
            TapHandler { onTapped: alert.dismissed() }
        }
    }
}
