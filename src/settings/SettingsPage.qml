import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// A settings screen pushed onto a settings navigation: the theme's background, an inline
// title bar with the way back, and a scrolling column for the sections. `shown()` comes
// each time the page is shown (also after a screen it opened is popped), after the theme
// has brought the scheduled dark mode up to date.
//
// Pushed onto a StackView it goes back by popping itself; shown any other way it asks
// to close with dismissRequested().
//
//   SettingsPage {
//       title: "TIME_FORMAT"
//       onShown: vm.appear()
//       TimeZoneSection { ... }
//   }
Item {
    id: root

    property string title
    property bool showBar: true
    default property alias content: column.data
    signal shown()
    signal hidden()
    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    function goBack() {
        if (root.StackView.view)
            root.StackView.view.pop()
        else
            root.dismissRequested()
    }
    function announceShown() {
        Theme.refresh()
        root.shown()
    }

    Component.onCompleted: announceShown()
    StackView.onActivated: announceShown()
    StackView.onDeactivated: root.hidden()
    StackView.onRemoved: root.hidden()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.backgroundColor, 1.0)
    }

    TimeZoneNavigationBar {
        id: bar
        visible: root.showBar
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 8 }
        height: visible ? implicitHeight : 0
        title: root.title
        textColor: Theme.textColor
        onBackTapped: root.goBack()
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
            topPadding: 16
            spacing: 24
        }
    }
}
