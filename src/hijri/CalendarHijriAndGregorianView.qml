import QtQuick
import Tuvalek

// The calendar sheet: the Hijri and Gregorian tabs with their month grids, and under
// them the chosen day's date line, the title of its Islamic day and its six prayer
// times. Opens on the Hijri tab with today chosen. The close button asks the presenter
// to close it with dismissRequested().
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    CalendarHijriAndGregorianViewModel { id: vm }

    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    Component.onDestruction: vm.disappear()
    onVisibleChanged: visible ? vm.appear() : vm.disappear()

    readonly property string textColor: Theme.textColor

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.look === 1 ? Theme.plainBackgroundColor : Theme.backgroundColor, 1.0)
    }

    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top }

        // Close, then the two tabs.
        Item {
            width: parent.width
            height: 60

            Item {
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                width: 44
                height: 44
                SymbolIcon {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    symbol: "close"
                    color: root.textColor
                }
                TapHandler { onTapped: root.dismissRequested() }
            }
            Row {
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                spacing: 28
                LabelView {
                    text: "Hijri"
                    font: "Roboto-Medium"
                    size: 18
                    foreground_Color: root.textColor
                    opacity: vm.isClickedInHijri ? 1 : 0.6
                    TapHandler { onTapped: vm.selectTab(true) }
                }
                LabelView {
                    text: "Gregorian"
                    font: "Roboto-Medium"
                    size: 18
                    foreground_Color: root.textColor
                    opacity: vm.isClickedInGregorian ? 1 : 0.6
                    TapHandler { onTapped: vm.selectTab(false) }
                }
            }
        }

        // The grid of the active tab, made anew at each change of tab.
        Loader {
            id: grid
            anchors { left: parent.left; right: parent.right; leftMargin: 18; rightMargin: 18 }
            sourceComponent: vm.isClickedInHijri ? hijriGrid : gregorianGrid
            onLoaded: vm.followGrid(item.model)
        }
    }

    Component {
        id: hijriGrid
        SelectableCalendarHijri { textHijriColor: root.textColor }
    }
    Component {
        id: gregorianGrid
        SelectableCalendarGregorian { textGregorianColor: root.textColor }
    }

    // The chosen day.
    Rectangle {
        id: panel
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; top: top.bottom; topMargin: 12 }
        radius: 15
        color: UIColor.initWithHex(Theme.panelColor, 1.0)
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: -4
            radius: 15
            color: UIColor.initWithHex(root.textColor, 1.0)
            opacity: 0.08
        }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20; leftMargin: 20; rightMargin: 20 }
            spacing: 12

            Flow {
                width: parent.width
                spacing: 4
                Repeater {
                    model: [vm.dateName + vm.comma, vm.dayHijri, vm.monthHijri, vm.yearHijri]
                    LabelView {
                        required property string modelData
                        text: modelData
                        font: "Roboto-Medium"
                        size: 16
                        foreground_Color: root.textColor
                    }
                }
                Repeater {
                    model: ["-", vm.dayNumG, vm.monthG, vm.yearG]
                    LabelView {
                        required property string modelData
                        opacity: 0.6
                        text: modelData
                        font: "Roboto-Regular"
                        size: 16
                        foreground_Color: root.textColor
                    }
                }
            }

            Row {
                visible: vm.message !== ""
                width: parent.width
                spacing: 8
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 4
                    height: 20
                    radius: 2
                    color: "#FFA502"
                }
                TextView {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 12
                    opacity: 0.6
                    text: vm.message
                    font: "Roboto-Regular"
                    size: 16
                    foregroundColor: root.textColor
                }
            }
            Rectangle {
                visible: vm.message !== ""
                width: 70
                height: 0.5
                color: "#000000"
                opacity: 0.2
            }

            Grid {
                id: times
                width: parent.width
                columns: 2
                rowSpacing: 14
                Repeater {
                    model: [
                        { time: vm.fajrTime, name: "Fajr" }, { time: vm.asrTime, name: "Asr" },
                        { time: vm.sunriseTime, name: "Sunrise" }, { time: vm.maghribTime, name: "Maghrib" },
                        { time: vm.dhuhrTime, name: "Dhuhr" }, { time: vm.ishaaTime, name: "Ishaa" }
                    ]
                    Row {
                        required property var modelData
                        width: times.width / 2
                        spacing: 20
                        LabelView {
                            text: modelData.time
                            font: "Roboto-Regular"
                            size: 18
                            foreground_Color: root.textColor
                        }
                        LabelView {
                            opacity: 0.8
                            text: modelData.name
                            font: "Roboto-Regular"
                            size: 18
                            foreground_Color: root.textColor
                        }
                    }
                }
            }
        }
    }
}
