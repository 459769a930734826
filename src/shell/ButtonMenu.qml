import QtQuick
import Tuvalek

// The three-bar picture of the side-menu button (the host wraps it in a button): a long
// bar over two shorter ones, close together, all starting at almost the same edge.
//
//   ButtonMenu { fillColor: "#FFFFFF" }
Item {
    id: root

    property string fillColor

    implicitWidth: 30
    implicitHeight: 12

    Repeater {
        // Width, top and leading offset of each bar inside the 30 x 12 frame.
        model: [{ w: 25, y: 0, x: 0 }, { w: 10, y: 5.5, x: 0.5 }, { w: 16, y: 9.5, x: 0.5 }]

        // Of one thickness wherever the bars fall on a scaled desktop.
        HairLine {
            required property var modelData
            anchors { left: parent.left; leftMargin: modelData.x }
            y: modelData.y
            width: modelData.w
            points: 2.5
            color: UIColor.initWithHex(root.fillColor, 1.0)
        }
    }
}
