import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The about screen, shown as a sheet from the side menu: what the application does and
// how to reach its makers. It closes itself by emitting dismissRequested().
Item {
    id: root
    signal dismissRequested()

    AboutTuvalekViewModel { id: vm }
    Component.onCompleted: vm.appear()

    AboutScreenFrame {
        anchors.fill: parent
        model: vm
        onBackTapped: root.dismissRequested()

        Flickable {
            id: flick
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; leftMargin: 8; rightMargin: 8 }
                spacing: 8

                LabelView {
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, column.width)
                    text: "ABOUT_TUVALEK"
                    font: "Rubik-Medium"
                    size: 18
                    foreground_Color: vm.textColor
                }
                TextView {
                    width: column.width
                    text: "TUVALEK_BIG_DEFINITION"
                    font: "Roboto-Regular"
                    size: 14
                    foregroundColor: vm.textColor
                }
                Item { width: 1; height: 2 }
                LabelView {
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, column.width)
                    text: "CONTACT_US"
                    font: "Roboto-Medium"
                    size: 16
                    foreground_Color: vm.textColor
                }
                SupportAddressLink { model: vm; width: column.width }
            }
        }
    }
}
