import QtQuick
import Tuvalek

// One day of a month grid: its number on a 30-point disc. The selected day has an
// accent disc with an accent ring; today, when not selected, only the ring.
Item {
    id: root

    property string text
    property bool selected: false
    property bool today: false
    property string textColor: "#000000"

    implicitWidth: 40
    implicitHeight: 40

    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: 36
        radius: 18
        color: "transparent"
        border.color: UIColor.initWithHex(Theme.accentColor, 1.0)
        border.width: 1
        visible: root.selected || root.today
    }
    Rectangle {
        anchors.centerIn: parent
        width: 30
        height: 30
        radius: 15
        color: UIColor.initWithHex(root.selected ? Theme.accentColor : Theme.plainBackgroundColor, 1.0)
    }
    Text {
        anchors.centerIn: parent
        text: root.text
        font: FontMap.font("Roboto-Regular", 16)
        color: UIColor.initWithHex(root.textColor, 1.0)
    }
}
