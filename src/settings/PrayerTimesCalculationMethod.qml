import QtQuick
import Tuvalek

// The calculation methods, one row per line of the method list, the stored one checked.
SettingsPage {
    id: root

    title: "Prayer Times Calculation Method"

    PrayerTimesCalculationMethodViewModel { id: vm }

    TimeZoneSection {
        width: parent.width
        cardColor: Theme.cardColor

        Repeater {
            model: vm.rows
            Column {
                required property var modelData
                required property int index
                width: parent.width
                HairLine {
                    visible: index > 0
                    anchors { left: parent.left; leftMargin: 16; right: parent.right }
                    color: UIColor.initWithHex(Theme.separatorColor, 1.0)
                }
                SettingsChoiceRow {
                    width: parent.width
                    text: modelData.name
                    size: 14
                    textColor: Theme.textColor
                    chosen: vm.selectedIndex === modelData.index
                    onTapped: vm.choose(modelData.index)
                }
            }
        }
    }
}
