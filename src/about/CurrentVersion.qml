import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The current version screen, shown as a sheet from the side menu: the version, what it
// brings, and how to reach the makers. It closes itself by emitting dismissRequested().
Item {
    id: root
    signal dismissRequested()

    CurrentVersionViewModel { id: vm }
    Component.onCompleted: vm.appear()

    AboutScreenFrame {
        anchors.fill: parent
        model: vm
        onBackTapped: root.dismissRequested()

        Flickable {
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            Column {
                id: column
                anchors { left: parent.left; right: parent.right; leftMargin: 10; rightMargin: 10 }
                spacing: 4

                Row {
                    // Leading in both directions (a Column places its items at x 0).
                    anchors.left: parent.left
                    spacing: 4
                    LabelView {
                        text: "APP_NAME"
                        font: "Rubik-Medium"
                        size: 18
                        foreground_Color: vm.textColor
                    }
                    LabelView {
                        text: vm.versionText
                        font: "Rubik-Medium"
                        size: 18
                        foreground_Color: vm.textColor
                    }
                }
                Item { width: 1; height: 6 }
                Repeater {
                    model: ["NEW_FEATURES", "DARK_MODE_ADJUSTMENTS", "TIMING_ADJUSTMENTS"]
                    TextView {
                        required property string modelData
                        width: column.width
                        text: modelData
                        font: "Roboto-Regular"
                        size: 15
                        foregroundColor: vm.textColor
                    }
                }
                Item { width: 1; height: 30 }
                TextView {
                    width: column.width
                    text: "REQUEST_CONTACT_US"
                    font: "Roboto-Regular"
                    size: 16
                    foregroundColor: vm.textColor
                }
                SupportAddressLink { model: vm; width: column.width }
            }
        }
    }
}
