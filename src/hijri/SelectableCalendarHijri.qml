import QtQuick
import Tuvalek

// The month grid of the calendar sheet's Hijri tab: the days of one month labelled
// with their Hijri day, under the Hijri months they belong to. `model` is its view
// model, for the sheet to follow its taps.
MonthGridView {
    id: root

    property string textHijriColor: "#000000"
    readonly property alias model: hijriVm

    vm: hijriVm
    textColor: root.textHijriColor
    showPreviousTitle: true
    canGoBack: hijriVm.canGoBack

    SelectableCalendarHijriViewModel { id: hijriVm }
    Component.onCompleted: hijriVm.appear()
}
