import QtQuick
import Tuvalek

// A row that opens another screen: a title key over a second line, and the chevron.
// A closed row is dimmed, its second line grey, and takes no tap.
Item {
    id: root

    property string text
    property string subtitle
    property string subtitleColor: Theme.subTitleColor
    property bool open: true
    property bool separator: false
    property real dimmedOpacity: 0.4
    signal tapped()

    width: parent ? parent.width : 0
    implicitHeight: Math.max(56, lines.implicitHeight + 16)
    opacity: open ? 1.0 : dimmedOpacity

    HairLine {
        visible: root.separator
        anchors { left: parent.left; leftMargin: 16; right: parent.right; top: parent.top }
        color: UIColor.initWithHex(Theme.separatorColor, 1.0)
    }
    Column {
        id: lines
        anchors { left: parent.left; leftMargin: 16; right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        spacing: 1
        TextView {
            width: parent.width
            text: root.text
            font: "Roboto-Regular"
            size: 16
            foregroundColor: Theme.textColor
            horizontalAlignment: Text.AlignLeft
        }
        TextView {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            font: "Roboto-Regular"
            size: 12
            foregroundColor: root.open ? root.subtitleColor : "#808080"
            horizontalAlignment: Text.AlignLeft
        }
    }
    TimeZoneChevron {
        id: chevron
        visible: root.open
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
    }
    TapHandler {
        enabled: root.open
        onTapped: root.tapped()
    }
}
