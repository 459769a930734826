import QtQuick
import Tuvalek

// A titled, empty screen standing in for a screen that arrives later; it follows the
// light or dark look and the language's direction. `backTapped()` is its back button.
Item {
    id: root

    property string title
    property bool showBack: true
    signal backTapped()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    SettingsFrame { id: frame }
    Component.onCompleted: frame.appear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(frame.backgroundColor, 1.0)
    }

    SettingsBackButton {
        id: back
        visible: root.showBack
        anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 20 }
        onTapped: root.backTapped()
    }

    TextView {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 70; leftMargin: 20; rightMargin: 20 }
        text: root.title
        font: "Rubik-Medium"
        size: 24
        foregroundColor: frame.textColor
        horizontalAlignment: Text.AlignHCenter
    }
}
