import QtQuick
import QtQuick.Controls.Basic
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

    // Close, then the two tabs.
    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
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

    Component {
        id: hijriGrid
        SelectableCalendarHijri { textHijriColor: root.textColor }
    }
    Component {
        id: gregorianGrid
        SelectableCalendarGregorian { textGregorianColor: root.textColor }
    }

    // The month grid and, under it, the chosen day. The day's panel reaches down to the
    // foot of the sheet; in a window too low for both, the page scrolls (wheel or drag)
    // from the grid's first week down to the last row of times.
    Flickable {
        id: page
        objectName: "calendarSheetPage"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, panel.y + day.implicitHeight + 44)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        // The grid of the active tab, made anew at each change of tab.
        Loader {
            id: grid
            anchors { left: parent.left; right: parent.right; leftMargin: 18; rightMargin: 18 }
            sourceComponent: vm.isClickedInHijri ? hijriGrid : gregorianGrid
            onLoaded: vm.followGrid(item.model)
        }

        // The chosen day.
        Rectangle {
            id: panel
            objectName: "chosenDayPanel"
            y: grid.height + 12
            width: parent.width
            height: page.contentHeight - y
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
                id: day
                anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20; leftMargin: 20; rightMargin: 20 }
                spacing: 12

                BaselineFlow {
                    objectName: "chosenDayLine"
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
                HairLine {
                    visible: vm.message !== ""
                    anchors.left: parent.left
                    width: 70
                    color: "#000000"
                    opacity: 0.2
                }

                // Two columns of a time and its prayer; the grid makes each column as wide
                // as its widest cell, so the names line up whatever the time's length
                // ("3:19 PM", "12:05 PM").
                Grid {
                    id: times
                    objectName: "chosenDayTimes"
                    // At the leading edge, where the date line starts (mirrored in Arabic).
                    anchors.left: parent.left
                    // The lowest baseline of the cells' texts, from the top of a cell.
                    property real textBaseline: 0
                    columns: 4
                    rowSpacing: 14
                    columnSpacing: 20
                    Repeater {
                        model: [
                            { text: vm.fajrTime, time: true }, { text: "Fajr", time: false },
                            { text: vm.asrTime, time: true }, { text: "Asr", time: false },
                            { text: vm.sunriseTime, time: true }, { text: "Sunrise", time: false },
                            { text: vm.maghribTime, time: true }, { text: "Maghrib", time: false },
                            { text: vm.dhuhrTime, time: true }, { text: "Dhuhr", time: false },
                            { text: vm.ishaaTime, time: true }, { text: "Ishaa", time: false }
                        ]
                        // Every cell puts its text on the grid's one baseline: a name in
                        // Arabic letters stands taller than the digits beside it.
                        Item {
                            required property var modelData
                            property alias text: label.text
                            implicitWidth: label.implicitWidth
                            implicitHeight: times.textBaseline + label.implicitHeight - label.baselineOffset
                            Text {
                                id: label
                                y: times.textBaseline - baselineOffset
                                horizontalAlignment: Text.AlignLeft
                                text: modelData.time ? modelData.text : qsTrId(modelData.text)
                                font: FontMap.font("Roboto-Regular", 18)
                                color: UIColor.initWithHex(root.textColor, 1.0)
                                opacity: modelData.time ? 1.0 : 0.8
                                onBaselineOffsetChanged: times.textBaseline = Math.max(times.textBaseline, baselineOffset)
                                Component.onCompleted: times.textBaseline = Math.max(times.textBaseline, baselineOffset)
                            }
                        }
                    }
                }
            }
        }
    }
}
