import QtQuick
import Tuvalek

// A settings screen of one card of options with the chosen one checked: the Asr method,
// the high-latitude rule and the time format. `vm` is the screen's ChoiceListViewModel.
SettingsPage {
    id: root

    required property QtObject vm
    property real rowSize: 17
    // A header over the card instead of a bar title.
    property string header

    onShown: vm.appear()

    Column {
        width: parent.width
        spacing: 10

        TextView {
            visible: root.header !== ""
            anchors { left: parent.left; right: parent.right; leftMargin: 16; rightMargin: 16 }
            text: root.header
            font: "Rubik-Medium"
            size: 18
            foregroundColor: Theme.textColor
            horizontalAlignment: Text.AlignLeft
        }

        TimeZoneSection {
            width: parent.width
            cardColor: Theme.cardColor

            Repeater {
                model: root.vm.rows
                Column {
                    required property string modelData
                    required property int index
                    width: parent.width
                    HairLine {
                        visible: index > 0
                        anchors { left: parent.left; leftMargin: 16; right: parent.right }
                        color: UIColor.initWithHex(Theme.separatorColor, 1.0)
                    }
                    SettingsChoiceRow {
                        objectName: "choice_" + index
                        width: parent.width
                        text: modelData
                        size: root.rowSize
                        textColor: Theme.textColor
                        chosen: root.vm.selectedIndex === index
                        onTapped: root.vm.choose(index)
                    }
                }
            }
        }
    }
}
