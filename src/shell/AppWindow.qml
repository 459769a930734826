import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The application's single window, at phone size by default but never taller than the
// screen leaves room for. Its content is the splash screen; when the language changes,
// the whole content (the splash screen and every screen it presented) is dropped and a
// new splash screen starts in the new language.
ApplicationWindow {
    id: window

    // Room for the title bar the window manager adds above the window.
    readonly property int frameAllowance: 40

    width: 390
    height: Screen.desktopAvailableHeight > 0
            ? Math.max(minimumHeight, Math.min(844, Screen.desktopAvailableHeight - frameAllowance))
            : 844
    minimumWidth: 320
    minimumHeight: 580
    visible: true
    title: "Tuvalek"
    color: "#FFFFFF"

    Loader {
        id: content
        anchors.fill: parent
        sourceComponent: Component { FirstScreen {} }
    }

    // Escape goes one step back from what lies on top (a sheet, a cover, an alert, a
    // drop-down menu, the side menu, the look editor, a page pushed in a screen), as a
    // swipe down does on a phone: one press, one step, however long it is held and
    // wherever the focus is (see PresentationStack.takeEscapeKey).
    Component.onCompleted: PresentationStack.takeEscapeKey()

    // Ctrl+Q leaves through the normal quit, so the work done on the way out (a save still
    // waiting) runs.
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    // The application's own page of its permissions, opened by the alerts that tell of a
    // refusal (their "Settings" button), over whatever the window shows.
    FullScreenCover {
        shown: PermissionsPageOpener.shown
        source: Routes.url(PermissionsPageOpener.page)
        onDismissed: PermissionsPageOpener.close()
    }

    Connections {
        target: TuvalekApp
        function onRootContentReplaced() {
            content.active = false
            content.active = true
        }
    }
}
