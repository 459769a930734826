import QtQuick
import Tuvalek

// The root of a settings screen: the palette's background over the whole screen and the
// layout direction of the application language (right to left in Arabic, never the
// system's). The screen's own content goes inside.
//
//   SettingsScreenFrame {
//       settingsFrame: frame   // a SettingsFrame
//       Column { ... }
//   }
Item {
    id: root

    required property SettingsFrame settingsFrame
    default property alias content: body.data

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(root.settingsFrame.backgroundColor, 1.0)
    }

    Item {
        id: body
        anchors.fill: parent
    }
}
