import QtQuick
import QtQuick.Controls.Basic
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

    Switch {
        id: toggle
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        implicitWidth: 51
        implicitHeight: 31
        padding: 0
        checked: root.on
        onToggled: {
            root.switched(checked)
            checked = Qt.binding(function() { return root.on })
        }
        indicator: Rectangle {
            x: 0
            y: 0
            implicitWidth: 51
            implicitHeight: 31
            radius: height / 2
            color: toggle.checked ? UIColor.initWithHex("#00BFFF", 1.0) : "#E9E9EB"
            Behavior on color { ColorAnimation { duration: 120 } }
            Rectangle {
                x: toggle.checked ? parent.width - width - 2 : 2
                anchors.verticalCenter: parent.verticalCenter
                width: 27
                height: 27
                radius: 13.5
                color: "#FFFFFF"
                border.color: "#D1D1D6"
                border.width: 0.5
                Behavior on x { NumberAnimation { duration: 120 } }
            }
        }
        contentItem: null
    }
}
