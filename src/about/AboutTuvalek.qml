import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The about screen, shown as a sheet from the side menu: what the application does, how
// to reach its makers, and the sources and licences of the data and fonts it ships. It closes itself by emitting dismissRequested().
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
                // The cities database and the fonts ask for their sources and licences to
                // be named where people see them.
                Item { width: 1; height: 6 }
                LabelView {
                    anchors.left: parent.left
                    width: Math.min(implicitWidth, column.width)
                    text: QT_TRID_NOOP("CREDITS")
                    font: "Roboto-Medium"
                    size: 16
                    foreground_Color: vm.textColor
                }
                Repeater {
                    model: [QT_TRID_NOOP("CREDITS_CITIES"), QT_TRID_NOOP("CREDITS_FONTS")]
                    TextView {
                        required property string modelData
                        width: column.width
                        text: modelData
                        font: "Roboto-Regular"
                        size: 13
                        foregroundColor: vm.textColor
                    }
                }
            }
        }
    }
}
