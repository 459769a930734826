import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Tuvalek

// Shows a screen over the whole window while `shown` is true. The screen is made when
// the cover opens and destroyed when it closes. A screen closes itself by emitting
// `dismissRequested()`; the cover then closes and emits `dismissed()`, where the owner
// clears its flag.
//
//   FullScreenCover {
//       shown: vm.goToLanguageSettings
//       screen: Component { LanguageSettings {} }
//       onDismissed: vm.goToLanguageSettings = false
//   }
Popup {
    id: cover

    property bool shown: false
    property Component screen
    // Or the screen's address (Routes.url("name")) when no component is given.
    property url source
    // False for a screen that Escape must never close (the main view, the first choice
    // of language).
    property bool escapeDismisses: true
    signal dismissed()

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    dim: false
    closePolicy: Popup.NoAutoClose
    enter: null
    exit: null
    background: null

    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
    onAboutToShow: PresentationStack.shown(cover)
    // A closing screen takes no more input, nor does the screen beneath for the rest
    // of the click that closed it (see PressRouter).
    onAboutToHide: PresentationStack.hidden(cover)
    onClosed: {
        PresentationStack.hidden(cover)
        if (shown)
            dismissed()
    }
    Component.onDestruction: PresentationStack.hidden(cover)

    contentItem: Loader {
        id: loader
        active: cover.visible
        // Only the newest screen shown takes input (see PresentationStack).
        enabled: PresentationStack.top === cover
        sourceComponent: cover.screen
        source: cover.screen ? "" : cover.source
    }

    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onDismissRequested() { cover.close() }
    }
}
