import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The on/off switch of a settings row: a rounded track, tinted `onColor` while on, with
// a white knob at the trailing end when on and at the leading end when off, so that in
// a right-to-left layout the knob of a switch that is on sits at the left.
//
//   OnOffSwitch { checked: vm.enabled; onToggled: vm.enabled = checked }
Switch {
    id: control

    property string onColor: "#00BFFF"
    property color offColor: "#C7C7CC"

    // Even sizes: the software renderer (used where there is no GPU) draws a rounded
    // rectangle of odd size as four corners around a strip one logical pixel wide, which
    // showed as a line across the track and the knob on a scaled desktop.
    implicitWidth: 52
    implicitHeight: 32
    padding: 0

    indicator: Rectangle {
        objectName: "switchTrack"
        x: 0
        y: 0
        implicitWidth: 52
        implicitHeight: 32
        radius: height / 2
        color: control.checked ? UIColor.initWithHex(control.onColor, 1.0) : control.offColor
        Behavior on color { ColorAnimation { duration: 120 } }
        Rectangle {
            objectName: "switchKnob"
            // visualPosition runs from the leading end (0) to the trailing end (1) and
            // is already turned round when the control is mirrored.
            x: 2 + control.visualPosition * (parent.width - width - 4)
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            radius: 14
            color: "#FFFFFF"
            border.color: "#D1D1D6"
            border.width: 0.5
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    contentItem: null
}
