import QtQuick
import Tuvalek

// One prayer of the athan settings: its name, the ON / VIBRATION / OFF buttons (no ON for
// Sunrise) and, while the mode is ON, the line that names its athan sound.
Item {
    id: root

    property string prayerName
    property string txtC
    property string keyMode
    property string keyImage
    property string modeVolume
    property string valueAthan

    implicitHeight: content.implicitHeight

    PrayerSoundModeRowViewModel {
        id: vm
        prayerName: root.prayerName
        keyMode: root.keyMode
        keyImage: root.keyImage
        modeVolume: root.modeVolume
        valueAthan: root.valueAthan
        // The seven-day save re-arms the notifications a few seconds later.
        onRearmRequested: HomeRefreshService.requestRefresh()
    }

    component ModeButton: Item {
        id: button
        property string image
        property string mode
        implicitWidth: 24
        implicitHeight: 24
        Image {
            anchors.fill: parent
            sourceSize: Qt.size(48, 48)
            fillMode: Image.Stretch
            source: "qrc:/images/" + button.image + ".svg"
        }
        TapHandler { margin: 8; onTapped: vm.selectMode(button.mode) }
    }

    Column {
        id: content
        width: root.width

        Item {
            width: parent.width
            height: name.implicitHeight + 10
            LabelView {
                id: name
                anchors { left: parent.left; leftMargin: 10; top: parent.top }
                text: root.prayerName
                font: "Roboto-Regular"
                size: 20
                foreground_Color: root.txtC
            }
        }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 20
            bottomPadding: 10
            spacing: 30

            ModeButton { visible: vm.hasOnButton; image: vm.onImage; mode: "ON"; opacity: vm.onOpacity }
            ModeButton { image: vm.vibrationImage; mode: "VIBRATION"; opacity: vm.vibrationOpacity }
            ModeButton { image: vm.offImage; mode: "OFF"; opacity: vm.offOpacity }
        }

        LabelSoundON {
            width: parent.width
            visible: vm.showsSoundLine
            prayerNameSelected: root.prayerName
            textTuvalekAthan: vm.soundCaption
            fontTuvalekAthan: "Rubik-Regular"
            sizeTuvalekAthan: 15
            foregroundColorTuvalekAthan: Theme.accentColor
        }

        Item {
            width: parent.width
            height: 20.5
            HairLine {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                color: root.txtC
                opacity: 0.5
            }
        }
    }
}
