import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The small alert of the world-city screens: a title, a message and "DISMISS".
Dialog {
    id: alert

    property string titleKey
    property string message
    signal dismissRequested()

    anchors.centerIn: parent
    width: Math.min(300, parent ? parent.width - 60 : 300)
    modal: true
    closePolicy: Popup.NoAutoClose
    onAboutToShow: PresentationStack.shown(alert)
    onClosed: PresentationStack.hidden(alert)
    Component.onDestruction: PresentationStack.hidden(alert)
    padding: 20
    topPadding: 18

    background: Rectangle { radius: 14; color: "#F2F2F2" }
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
        Rectangle { width: parent.width; height: 1; color: "#C6C6C8" }
        Item {
            width: parent.width
            height: 46
            Text {
                anchors.centerIn: parent
                text: qsTrId("DISMISS")
                font: FontMap.font("Roboto-Medium", 17)
                color: UIColor.initWithHex("#0A84FF", 1.0)
            }
            TapHandler { onTapped: alert.dismissRequested() }
        }
    }
}
