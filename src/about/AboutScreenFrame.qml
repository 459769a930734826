import QtQuick
import Tuvalek

// The frame of the about screens: the background the view model chose (its colour,
// and the look's picture over it when that ships), the back button, the screen's
// content below it, and the support address offered to copy when no mail program took
// the mail. Laid out right to left in Arabic.
//
//   AboutScreenFrame {
//       model: vm
//       onBackTapped: root.dismissRequested()
//       Column { ... }     // the content, filling the space under the back button
//   }
Item {
    id: frame

    property AboutScreenViewModel model
    default property alias content: body.data
    // The space the back button's row keeps below it (negative: the content reaches up
    // under it).
    property real backBottomInset: 15
    signal backTapped()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(frame.model ? frame.model.backgroundColor : "", 1.0)
    }
    Image {
        anchors.fill: parent
        visible: source.toString() !== ""
        source: frame.model ? frame.model.backgroundImageSource : ""
        fillMode: Image.Stretch
    }

    // Drawn over the content, which may reach up under it: a click on Back goes back.
    SettingsBackButton {
        id: back
        z: 1
        anchors { left: parent.left; leftMargin: 5; top: parent.top; topMargin: 10 }
        onTapped: frame.backTapped()
    }

    Item {
        id: body
        anchors {
            top: back.bottom
            topMargin: frame.backBottomInset
            left: parent.left
            right: parent.right
            bottom: parent.bottom
        }
    }

    MailAddressAlert {
        shown: frame.model ? frame.model.mailFallbackShown : false
        address: frame.model ? frame.model.supportAddress : ""
        copied: frame.model ? frame.model.addressCopied : false
        onCopyRequested: frame.model.copySupportAddress()
        onCloseRequested: frame.model.closeMailFallback()
    }
}
