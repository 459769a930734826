import QtQuick
import Tuvalek

// The body shared by the two month grids: the header with the arrows, the way back to
// the current month and the titles; the weekday headings; the days.
Item {
    id: root

    required property MonthGridViewModel vm
    property string textColor: "#000000"
    // The Hijri grid names the month before the shown one too.
    property bool showPreviousTitle: false
    property bool canGoBack: true

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 6

        // The arrows and the way back to the current month at the ends, the titles
        // between them: centred on the grid where the buttons leave room, on one line
        // when they fit there, else the earlier month's name over the shown one's.
        Item {
            id: header
            width: parent.width
            height: Math.max(40, titleFit.height + 4)

            Row {
                id: leading
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                spacing: 4
                Item {
                    objectName: "previousMonth"
                    width: 36
                    height: 36
                    opacity: root.canGoBack ? 1 : 0.3
                    Image {
                        anchors.centerIn: parent
                        width: 18
                        height: 18
                        source: "qrc:/images/arrow_left.svg"
                        sourceSize: Qt.size(36, 36)
                        mirror: AppLanguage.appLanguageIndex === 1
                    }
                    TapHandler { onTapped: root.vm.showPreviousMonth() }
                }
                Item {
                    objectName: "resetToToday"
                    width: 36
                    height: 36
                    visible: root.vm.showReset
                    SymbolIcon {
                        anchors.centerIn: parent
                        width: 26
                        height: 26
                        symbol: "arrow.counterclockwise.circle"
                        color: Theme.accentColor
                    }
                    TapHandler { onTapped: root.vm.resetToToday() }
                }
            }

            Item {
                id: titleSpace
                anchors { left: leading.right; right: next.left; leftMargin: 4; rightMargin: 4; top: parent.top; bottom: parent.bottom }

                Item {
                    id: titleFit
                    anchors.verticalCenter: parent.verticalCenter
                    width: title.width * title.scale
                    height: title.height * title.scale
                    // The header's centre, as far as the buttons allow (the same on
                    // either side, so right to left too).
                    x: Math.max(0, Math.min(titleSpace.width - width, header.width / 2 - titleSpace.x - width / 2))

                    Grid {
                        id: title
                        objectName: "monthTitle"
                        readonly property real oneLine: previousTitle.implicitWidth + columnSpacing + shownTitle.implicitWidth
                        columns: !root.showPreviousTitle || oneLine <= titleSpace.width ? 2 : 1
                        columnSpacing: 4
                        horizontalItemAlignment: Grid.AlignHCenter
                        verticalItemAlignment: Grid.AlignVCenter
                        // Smaller only when one name alone is wider than the room left.
                        transformOrigin: Item.TopLeft
                        scale: width > titleSpace.width ? titleSpace.width / width : 1

                        Row {
                            id: previousTitle
                            visible: root.showPreviousTitle
                            spacing: 4
                            LabelView {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.vm.previousMonthTitle
                                font: "Roboto-Medium"
                                size: 15
                                foreground_Color: "#808080"
                            }
                            LabelView {
                                anchors.verticalCenter: parent.verticalCenter
                                text: "-"
                                font: "Roboto-Medium"
                                size: 15
                                foreground_Color: "#808080"
                            }
                        }
                        Row {
                            id: shownTitle
                            spacing: 4
                            LabelView {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.vm.monthTitle
                                font: "Roboto-Medium"
                                size: 15
                                foreground_Color: root.textColor
                            }
                            LabelView {
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.vm.yearTitle
                                font: "Roboto-Medium"
                                size: 16
                                foreground_Color: root.textColor
                            }
                        }
                    }
                }
            }

            Item {
                id: next
                objectName: "nextMonth"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 36
                height: 36
                Image {
                    anchors.centerIn: parent
                    width: 18
                    height: 18
                    source: "qrc:/images/arrow_right.svg"
                    sourceSize: Qt.size(36, 36)
                    mirror: AppLanguage.appLanguageIndex === 1
                }
                TapHandler { onTapped: root.vm.showNextMonth() }
            }
        }

        Grid {
            id: headings
            width: parent.width
            columns: 7
            Repeater {
                model: root.vm.weekdayKeys
                TextView {
                    required property string modelData
                    width: headings.width / 7
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    font: "Roboto-Medium"
                    size: 14
                    foregroundColor: Theme.accentColor
                }
            }
        }

        Grid {
            id: days
            width: parent.width
            columns: 7
            Repeater {
                model: root.vm.days
                Item {
                    objectName: "dayCell"
                    required property int index
                    required property string dayText
                    required property bool shown
                    required property bool dimmed
                    required property bool selected
                    required property bool today
                    width: days.width / 7
                    height: 40

                    DayCircle {
                        anchors.centerIn: parent
                        visible: shown
                        text: dayText
                        selected: parent.selected
                        today: parent.today
                        textColor: dimmed ? "#808080" : root.textColor
                    }
                    TapHandler {
                        enabled: shown
                        onTapped: root.vm.selectDay(index)
                    }
                }
            }
        }
    }
}
