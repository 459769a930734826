import QtQuick
import Tuvalek

// The live countdown to a prayer: one line that counts towards the prayer's start and
// refreshes itself every second. Callers show it while the prayer still lies
// ahead.
//
//   TimerView { dateString: "1:45"; font: "Roboto-Regular"; size: 16; color: "#FFB800" }
Item {
    id: root

    // Time left as whole hours and minutes, "H:M".
    property string dateString
    property string font
    property real size: 17
    property string color
    property alias horizontalAlignment: label.horizontalAlignment
    readonly property string text: model.text

    implicitWidth: Math.ceil(label.implicitWidth)
    implicitHeight: Math.ceil(label.implicitHeight)

    TimerViewModel {
        id: model
        dateString: root.dateString
        active: root.visible
    }

    // Digits and colons read left to right with Latin digits in every language.
    Text {
        id: label
        anchors.fill: parent
        LayoutMirroring.enabled: false
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        text: model.text
        font: FontMap.font(root.font, root.size)
        color: UIColor.initWithHex(root.color, 1.0)
    }
}
