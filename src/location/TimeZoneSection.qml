import QtQuick
import Tuvalek

// A section of the time-zone forms: an optional header, its rows on one rounded card,
// and an optional footer. Rows are stacked in a column; a thin line separates them.
Column {
    id: root

    property string header
    property string footer
    property string textColor: "#000000"
    property string subTitleColor: "#808080"
    property string cardColor: "#FFFFFF"
    // Anything under the card in place of a footer text.
    property alias footerItem: footerHolder.data
    default property alias rows: card.data

    spacing: 6

    TextView {
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        visible: root.header !== ""
        text: root.header
        font: "Roboto-Regular"
        size: 17
        foregroundColor: root.textColor
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right }
        height: card.implicitHeight
        radius: 10
        color: UIColor.initWithHex(root.cardColor, 1.0)
        clip: true

        Column {
            id: card
            width: parent.width
        }
    }

    TextView {
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        visible: root.footer !== ""
        text: root.footer
        font: "Roboto-Regular"
        size: 13
        foregroundColor: root.subTitleColor
    }
    Item {
        id: footerHolder
        anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
        implicitHeight: childrenRect.height
        visible: children.length > 0
    }
}
