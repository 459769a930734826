import QtQuick
import Tuvalek

// The month grid of the calendar sheet's Gregorian tab. `model` is its view model, for
// the sheet to follow its taps.
MonthGridView {
    id: root

    property string textGregorianColor: "#000000"
    readonly property alias model: gregorianVm

    vm: gregorianVm
    textColor: root.textGregorianColor

    SelectableCalendarGregorianViewModel { id: gregorianVm }
    Component.onCompleted: gregorianVm.appear()
}
