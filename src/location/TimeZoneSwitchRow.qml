import QtQuick
import Tuvalek

// A row of the time-zone form with a title, an optional line under it and a switch at
// the trailing edge, tinted "#00BFFF" when on.
Item {
    id: root

    property string text
    property string subtitle
    property bool on
    property string textColor: "#000000"
    property string subTitleColor: "#808080"
    signal switched(bool value)

    width: parent ? parent.width : 0
    implicitHeight: Math.max(50, labels.implicitHeight + 16)

    Column {
        id: labels
        anchors { left: parent.left; leftMargin: 16; right: toggle.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 1
        TextView {
            width: parent.width
            text: root.text
            font: "Roboto-Regular"
            size: 17
            foregroundColor: root.textColor
        }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: qsTrId(root.subtitle)
            font: FontMap.font("Roboto-Regular", 12)
            color: UIColor.initWithHex(root.subTitleColor, 1.0)
            wrapMode: Text.WordWrap
        }
    }

    OnOffSwitch {
        id: toggle
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        offColor: "#E9E9EB"
        checked: root.on
        onToggled: {
            root.switched(checked)
            checked = Qt.binding(function() { return root.on })
        }
    }
}
