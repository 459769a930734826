import QtQuick
import Tuvalek

// The Qibla tab: the alignment icon, the compass dial turned by the device's true
// heading with the Qibla pointer on it, the heading in degrees and the Qibla bearing of
// the place. A tap on the compass opens the look editor; the menu button the side menu.
// The compass itself is never mirrored.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    QiblaViewModel { id: vm }
    // 1 at the phone height the layout was drawn for (a window 844 px tall), 0 at the
    // lowest window (580 px).
    readonly property real roomy: Math.max(0, Math.min(1, (height - 524) / (788 - 524)))
    MenuHostViewModel { id: host }

    Component.onCompleted: if (visible) vm.appear()
    onVisibleChanged: visible ? vm.appear() : vm.disappear()
    Component.onDestruction: vm.disappear()
    Connections {
        target: host
        function onMenuOpenChanged() { if (!host.menuOpen) vm.applyTheme() }
    }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
    }
    Image {
        objectName: "qiblaBackdrop"
        anchors.fill: parent
        visible: vm.backgroundImage !== ""
        source: visible ? "qrc:/images/" + vm.backgroundImage + ".svg" : ""
        fillMode: Image.Stretch
    }

    Item {
        id: menuButton
        anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 25 }
        width: 44
        height: 32
        ButtonMenu {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            fillColor: vm.textColor
        }
        TapHandler { onTapped: host.openMenu() }
    }

    Image {
        id: icon
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 64 + 36 * root.roomy }
        width: 30
        height: 28.87
        sourceSize: Qt.size(60, 58)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/images/" + vm.alignmentIcon + ".svg"
    }

    // The compass: north up at a heading of 0, turned by the true heading.
    Item {
        id: compass
        objectName: "qiblaDial"
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        anchors { horizontalCenter: parent.horizontalCenter; top: icon.bottom; topMargin: 10 + 10 * root.roomy }
        // As wide as the window allows, and low enough to leave the lines under it room.
        width: Math.max(160, Math.min(357, root.width - 24, root.height - y - info.anchors.topMargin - info.height - 12))
        height: width
        rotation: vm.dialRotation
        opacity: vm.headingAvailable ? 1 : 0.55

        Image {
            anchors.fill: parent
            sourceSize: Qt.size(714, 714)
            source: "qrc:/images/" + vm.dialImage + ".svg"
        }
        // The cardinal letters of the language, upright on the dial and turned with it.
        // The dial is drawn 357 wide with the letters 126 from its centre, at size 26.
        Repeater {
            model: [{ letter: QT_TRID_NOOP("COMPASS_N"), angle: 0 }, { letter: QT_TRID_NOOP("COMPASS_E"), angle: 90 },
                    { letter: QT_TRID_NOOP("COMPASS_S"), angle: 180 }, { letter: QT_TRID_NOOP("COMPASS_W"), angle: 270 }]
            Text {
                required property var modelData
                readonly property real unit: compass.width / 357
                objectName: modelData.letter
                x: compass.width / 2 + 126 * unit * Math.sin(modelData.angle * Math.PI / 180) - width / 2
                y: compass.height / 2 - 126 * unit * Math.cos(modelData.angle * Math.PI / 180) - height / 2
                text: qsTrId(modelData.letter)
                font: FontMap.font("Roboto-Medium", 26 * unit)
                color: UIColor.initWithHex(modelData.angle === 0 ? vm.northLetterColor : vm.cardinalLetterColor, 1.0)
            }
        }
        Image {
            anchors.fill: parent
            visible: vm.hasPlace
            sourceSize: Qt.size(714, 714)
            rotation: vm.pointerRotation
            source: "qrc:/images/" + vm.pointerImage + ".svg"
        }
        TapHandler { onTapped: vm.compassTapped() }
    }

    Column {
        id: info
        anchors { left: parent.left; right: parent.right; top: compass.bottom; topMargin: 18; leftMargin: 24; rightMargin: 24 }
        spacing: 4

        LabelView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.headingAvailable
            text: vm.headingText
            font: "Rubik-Regular"
            size: 32
            foreground_Color: vm.labelAngleColor
        }
        TextView {
            width: parent.width
            visible: vm.message !== ""
            horizontalAlignment: Text.AlignHCenter
            text: vm.message
            font: "Rubik-Regular"
            size: 16
            foregroundColor: vm.textColor
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.hasPlace
            opacity: 0.6
            LabelView {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "APPROX_QIBLA_DIRECTION"
                font: "Rubik-Regular"
                size: 16
                foreground_Color: vm.textColor
            }
            LabelView {
                anchors.horizontalCenter: parent.horizontalCenter
                text: vm.qiblaLine
                font: "Rubik-Regular"
                size: 16
                foreground_Color: vm.textColor
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: host.menuOpen
        sourceComponent: Component { MenuBar {} }
    }

    Loader {
        anchors.fill: parent
        active: vm.isClickedCompass
        sourceComponent: Component { LookCustomization {} }
    }
}
