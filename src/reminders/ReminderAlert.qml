import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tuvalek

// An alert with a title, a message (both localisation keys) and one "DISMISS" button.
// It closes by itself `autoCloseMs` after it opened; `dismissed()` follows either way.
Dialog {
    id: alert

    property bool shown: false
    property string titleKey
    property string messageKey
    property int autoCloseMs: 3000
    signal dismissed()

    parent: T.Overlay.overlay
    anchors.centerIn: parent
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
        running: alert.shown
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
            text: qsTrId(alert.messageKey)
            font: FontMap.font("Roboto-Regular", 14)
            color: "#000000"
        }
    }
    footer: Column {
        Rectangle { width: parent.width; height: 0.5; color: "#C6C6C8" }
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
