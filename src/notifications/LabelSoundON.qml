import QtQuick
import Tuvalek

// The line that names a prayer's athan sound; a tap opens the athan sound picker for
// that prayer.
Item {
    id: root

    property string prayerNameSelected
    property bool isClickedInTuvalekAthan: false
    property string textTuvalekAthan
    property string fontTuvalekAthan: "Rubik-Regular"
    property real sizeTuvalekAthan: 15
    property string foregroundColorTuvalekAthan: "#2EB3E2"

    implicitHeight: caption.implicitHeight + 12
    implicitWidth: caption.implicitWidth + 10

    LabelSoundONViewModel {
        id: vm
        prayerNameSelected: root.prayerNameSelected
    }

    TextView {
        id: caption
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, root.width - 20)
        text: root.textTuvalekAthan
        font: root.fontTuvalekAthan
        size: root.sizeTuvalekAthan
        foregroundColor: root.foregroundColorTuvalekAthan
    }

    TapHandler {
        onTapped: {
            vm.select()
            root.isClickedInTuvalekAthan = true
        }
    }

    SheetPresentation {
        shown: root.isClickedInTuvalekAthan
        source: Routes.url("chooseAthan")
        onDismissed: root.isClickedInTuvalekAthan = false
    }
}
