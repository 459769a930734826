import QtQuick
import Tuvalek

// A choice of a settings form: the option's text (a localisation key, or a text shown
// as it is) and, on the chosen option, the blue check mark.
//
//   SettingsChoiceRow { text: "English"; size: 18; textColor: frame.textColor; chosen: true; onTapped: ... }
Item {
    id: root

    property string text
    property real size: 17
    property string textColor: "#000000"
    property bool chosen: false
    signal tapped()

    implicitHeight: Math.max(50, label.implicitHeight + 10)

    TextView {
        id: label
        anchors { left: parent.left; leftMargin: 16; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.text
        font: "Roboto-Regular"
        size: root.size
        foregroundColor: root.textColor
        horizontalAlignment: Text.AlignLeft
    }

    SymbolIcon {
        id: mark
        anchors { right: parent.right; rightMargin: 16 + 10; verticalCenter: parent.verticalCenter }
        width: root.chosen ? 17 : 0
        height: 17
        visible: root.chosen
        symbol: "checkmark"
        color: UIColor.initWithHex(Theme.accentColor, 1.0)
    }

    TapHandler { onTapped: root.tapped() }
}
