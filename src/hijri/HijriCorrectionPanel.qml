import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The Hijri correction panel of the prayer list: fills its parent and shows its card at
// the bottom. The minus and add buttons move the correction one day within -2 .. +2;
// the panel stays for the next press. A tap above the card, or Escape, writes
// "adjust_hijiri_display_prayer_list" = 0 and asks the screen that shows the panel to
// close it (dismissRequested). While shown it takes every click over its area, so the
// screen beneath sees none of the clicks on its buttons.
//
//   HijriCorrectionPanel {
//       anchors.fill: parent
//       visible: panelShown
//       onDismissRequested: panelShown = false
//   }
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    HijriCorrectionPanelViewModel { id: vm }

    property bool inView: false
    function enterView() {
        if (root.inView)
            return
        root.inView = true
        Theme.refresh()
        PresentationStack.layerShown(root)
        vm.panelAppeared()
    }
    function leaveView() {
        if (!root.inView)
            return
        root.inView = false
        PresentationStack.layerHidden(root)
        vm.panelDisappeared()
    }
    function dismiss() {
        vm.closePanel()
        root.dismissRequested()
    }
    onVisibleChanged: visible ? enterView() : leaveView()
    Component.onCompleted: if (visible) enterView()
    Component.onDestruction: leaveView()

    readonly property string textColor: Theme.textColor

    MouseArea {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: card.top }
        onClicked: root.dismiss()
    }

    Rectangle {
        id: card
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(Math.max(200, content.implicitHeight + 20), root.height)
        radius: 15
        color: UIColor.initWithHex(Theme.panelColor, 1.0)
        // The shadow falls up and to the side, over the list above.
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: -4
            radius: 15
            color: UIColor.initWithHex(root.textColor, 1.0)
            opacity: 0.08
        }
        // Square lower corners: only the top of the card is rounded.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 15
            color: parent.color
        }
        MouseArea { anchors.fill: parent }

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 20 }
            spacing: 24

            LabelView {
                width: parent.width
                opacity: 0.6
                text: "Adjust the hijri date"
                font: "Roboto-Regular"
                size: 17
                foreground_Color: root.textColor
            }

            Column {
                width: parent.width
                spacing: 3
                opacity: 0.6

                LabelView {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Today"
                    font: "Roboto-Medium"
                    size: 18
                    foreground_Color: root.textColor
                }
                BaselineRow {
                    objectName: "todayDateLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 4
                    Repeater {
                        model: [vm.todayName + (AppLanguage.appLanguageIndex === 1 ? "،" : ","), vm.todayDay, vm.todayMonth, vm.todayYear]
                        LabelView {
                            required property string modelData
                            text: modelData
                            font: "Roboto-Regular"
                            size: 15
                            foreground_Color: root.textColor
                        }
                    }
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 30

                Item {
                    objectName: "hijriPanelMinus"
                    width: 44
                    height: 44
                    anchors.verticalCenter: parent.verticalCenter
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: 24
                        height: 24
                        symbol: "minus"
                        color: "#2EB3E2"
                    }
                    TapHandler { onTapped: vm.minusDay() }
                }
                BaselineRow {
                    objectName: "correctedDateLine"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    LabelView {
                        text: vm.dayHijri
                        font: "Roboto-Medium"
                        size: 17
                        foreground_Color: "#FF8C00"
                    }
                    LabelView {
                        text: vm.monthHijriName
                        font: "Roboto-Regular"
                        size: 17
                        foreground_Color: root.textColor
                    }
                    LabelView {
                        text: vm.yearHijri
                        font: "Roboto-Regular"
                        size: 17
                        foreground_Color: root.textColor
                    }
                }
                Item {
                    objectName: "hijriPanelAdd"
                    width: 44
                    height: 44
                    anchors.verticalCenter: parent.verticalCenter
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: 30
                        height: 30
                        symbol: "add"
                        color: "#2EB3E2"
                    }
                    TapHandler { onTapped: vm.addDay() }
                }
            }
        }
    }

    Dialog {
        id: alert
        anchors.centerIn: parent
        width: Math.min(300, root.width - 60)
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: vm.isAlerted && root.visible
        onAboutToShow: PresentationStack.shown(alert)
        onClosed: {
            PresentationStack.hidden(alert)
            vm.isAlerted = false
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
            spacing: 8
            LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
            LayoutMirroring.childrenInherit: true

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId(vm.titleAlert)
                font: FontMap.font("Roboto-Medium", 17)
                color: "#000000"
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId(vm.messageAlert) + " " + vm.messageAlert2
                font: FontMap.font("Roboto-Regular", 13)
                color: "#000000"
            }
        }
        footer: Item {
            implicitHeight: 44
            HairLine { anchors { left: parent.left; right: parent.right; top: parent.top } color: "#C6C6C8" }
            Text {
                anchors.centerIn: parent
                text: qsTrId("DISMISS")
                font: FontMap.font("Roboto-Medium", 17)
                color: "#2EB3E2"
            }
            TapHandler { onTapped: alert.close() }
        }
    }
}
