import QtQuick
import Tuvalek

// A tab screen standing in for the real one: its title, the side-menu button in the
// top leading corner and the side menu over the whole screen while its flag is set. The
// next-prayer tab also shows the first-launch notice.
Item {
    id: root

    property int tag
    property string title

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    TabScreenPlaceholderViewModel { id: vm; tag: root.tag }
    MenuHostViewModel { id: host }
    SettingsFrame { id: frame }

    Component.onCompleted: {
        frame.appear()
        vm.appear()
    }
    onVisibleChanged: if (visible) vm.appear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(frame.backgroundColor, 1.0)
    }

    // While the side menu is open it alone takes taps: Qt Quick would still hand a tap on
    // a menu row to the tap handler under it (the notice's button, say).
    Item {
        id: menuButton
        enabled: !host.menuOpen
        anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 25 }
        width: 44
        height: 32
        ButtonMenu {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            fillColor: frame.textColor
        }
        TapHandler {
            onTapped: {
                host.openMenu()
                vm.menuOpened()
            }
        }
    }

    TextView {
        anchors { left: menuButton.right; right: parent.right; rightMargin: 59; verticalCenter: menuButton.verticalCenter }
        text: root.title
        font: "Rubik-Medium"
        size: 22
        foregroundColor: frame.textColor
        horizontalAlignment: Text.AlignHCenter
    }

    // The notice's frame, lifted off the screen by a soft shadow.
    Rectangle {
        visible: vm.showImportantNotice
        anchors.centerIn: notice
        anchors.verticalCenterOffset: 2
        width: notice.width + 4
        height: notice.height + 4
        radius: 14
        color: "#1F000000"
    }

    Loader {
        id: notice
        enabled: !host.menuOpen
        anchors.centerIn: parent
        width: Math.min(350, parent.width)
        height: Math.min(430, parent.height)
        active: vm.showImportantNotice
        sourceComponent: Component { ImportantNotice {} }
    }

    Loader {
        anchors.fill: parent
        active: host.menuOpen
        sourceComponent: Component { MenuBar {} }
    }
}
