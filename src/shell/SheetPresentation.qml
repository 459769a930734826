import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tuvalek

// Shows a screen as a sheet rising from the bottom of the window while `shown` is true;
// the window stays visible, dimmed, above it. A tap on the dimmed part or Escape closes
// the sheet, as does the screen's own `dismissRequested()`; `dismissed()` follows.
//
//   SheetPresentation {
//       shown: vm.presented === MenuBarViewModel.About
//       screen: Component { AboutTuvalek {} }
//       onDismissed: vm.dismissPresented()
//   }
Popup {
    id: sheet

    property bool shown: false
    property Component screen
    // Or the screen's address (Routes.url("name")) when no component is given.
    property url source
    signal dismissed()

    parent: T.Overlay.overlay
    readonly property real topGap: 44
    x: 0
    y: topGap
    width: parent ? parent.width : 0
    height: parent ? parent.height - topGap : 0
    padding: 0
    modal: true
    dim: true
    // Escape is taken by the window for all (see PresentationStack.takeEscapeKey).
    closePolicy: Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 800; to: sheet.topGap; duration: 220; easing.type: Easing.OutCubic }
    }
    exit: Transition {
        NumberAnimation { property: "y"; to: sheet.parent ? sheet.parent.height : 800; duration: 180; easing.type: Easing.InCubic }
    }

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onAboutToShow: PresentationStack.shown(sheet)
    // A closing screen takes no more input, nor does the screen beneath for the rest
    // of the click that closed it (see PressRouter).
    onAboutToHide: PresentationStack.hidden(sheet)
    onClosed: {
        PresentationStack.hidden(sheet)
        if (shown)
            dismissed()
    }
    Component.onDestruction: PresentationStack.hidden(sheet)

    background: Rectangle {
        radius: 12
        color: "#FFFFFF"
        // Square lower corners: only the top of the sheet is rounded.
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.bottom } height: 12; color: parent.color }
    }

    contentItem: Item {
        clip: true
        // Only the newest screen shown takes input (see PresentationStack).
        enabled: PresentationStack.top === sheet
        Loader {
            id: loader
            anchors.fill: parent
            active: sheet.visible
            sourceComponent: sheet.screen
            source: sheet.screen ? "" : sheet.source
        }
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { sheet.close() }
    }
}
