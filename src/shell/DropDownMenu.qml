import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// A drop-down menu that stands among the screens shown over the window: Escape closes
// it alone, not the screen it was opened on, and that screen takes no input while it is
// open (see PresentationStack).
//
//   DropDownMenu {
//       id: unitMenu
//       MenuItem { text: qsTrId("hours"); onTriggered: vm.selectTimeUnit("hours") }
//   }
Menu {
    id: menu

    // Escape is taken by the window for all (see PresentationStack.takeEscapeKey).
    closePolicy: Popup.CloseOnPressOutside
    onAboutToShow: PresentationStack.shown(menu)
    onAboutToHide: PresentationStack.hidden(menu)
    onClosed: PresentationStack.hidden(menu)
    Component.onDestruction: PresentationStack.hidden(menu)
}
