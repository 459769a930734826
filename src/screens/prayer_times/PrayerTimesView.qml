import QtQuick
import QtQuick.Layouts
import Tuvalek

// The prayer times tab: the place, the date of the shown day with the day arrows, and
// the six prayers of that day. A tap on the list opens the athan settings.
Item {
    id: root

    // The calendar icon opens the calendar sheet; the date text the Hijri correction panel.
    signal calendarSheetRequested()
    signal hijriAdjustPanelRequested()
    signal hijriAdjustPanelClosed()
    property bool calendarSheetShown: false
    property bool hijriPanelShown: false

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    PrayerTimesViewModel {
        id: vm
        onCalendarSheetRequested: {
            root.calendarSheetShown = true
            root.calendarSheetRequested()
        }
        onHijriAdjustPanelRequested: {
            root.hijriPanelShown = true
            root.hijriAdjustPanelRequested()
        }
        onHijriAdjustPanelClosed: {
            root.hijriPanelShown = false
            root.hijriAdjustPanelClosed()
        }
        // A re-arm request: the home refresh runs the seven-day save a few seconds later.
        onWeekSaveRequested: HomeRefreshService.requestRefresh()
    }
    Connections {
        target: HomeRefreshService
        function onWeekSaved() { vm.weekSaved() }
    }
    MenuHostViewModel { id: host }

    function appear() {
        Theme.refresh()
        vm.appear()
    }
    Component.onCompleted: if (visible) appear()
    onVisibleChanged: visible ? appear() : vm.disappear()
    Component.onDestruction: vm.disappear()

    // The day's rows slide in from the side of the day stepped to (+1 the next day).
    function slideFrom(direction) {
        const towards = AppLanguage.appLanguageIndex === 1 ? -direction : direction
        slide.x = towards * 60
        rows.opacity = 0.2
        slideIn.restart()
    }
    ParallelAnimation {
        id: slideIn
        NumberAnimation { target: slide; property: "x"; to: 0; duration: 220; easing.type: Easing.OutCubic }
        NumberAnimation { target: rows; property: "opacity"; to: 1; duration: 220 }
    }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        visible: Theme.look !== 1 && Theme.backgroundImage !== ""
        source: visible ? "qrc:/images/" + Theme.backgroundImage + ".svg" : ""
        fillMode: Image.Stretch
    }

    // Below the side-menu button, so that nothing passes under it. In a window too low
    // for the whole day the page scrolls (wheel or drag) down to Isha; otherwise it
    // stands still.
    Flickable {
        id: content
        objectName: "prayerTimesPage"
        anchors { fill: parent; topMargin: 60 }
        enabled: vm.contentEnabled
        opacity: vm.contentOpacity
        clip: true
        contentWidth: width
        contentHeight: Math.max(height, page.implicitHeight + 30)
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: page
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20 }
            height: content.contentHeight - 30
            spacing: 0

            ButtonLocationManuallyAndAutomatically {
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                imagePostion: vm.imagePosition
                yourPositionCity: vm.placeText
                checkMsgLocation: vm.checkMsgLocation
                font: "Rubik-Medium"
                size: 28
                foregroundColor: Theme.textColor
            }

            Item { Layout.fillHeight: true; Layout.maximumHeight: 60; Layout.minimumHeight: 16 }

            // The date row.
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 20
                spacing: 0

                // The calendar icon at today, the arrow back to today on another day: two
                // controls in one place, so that the second click of a double click on the
                // arrow does not open the calendar that comes back under it.
                Item {
                    Layout.leftMargin: vm.isClickedInArrow ? 10 : 17
                    Layout.preferredWidth: vm.isClickedInArrow ? back.implicitWidth : 24
                    Layout.preferredHeight: 28
                    Layout.alignment: Qt.AlignVCenter

                    Item {
                        objectName: "calendarIcon"
                        anchors.fill: parent
                        visible: !vm.isClickedInArrow
                        Image {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            sourceSize: Qt.size(48, 48)
                            source: "qrc:/images/calendar_2.svg"
                        }
                        TapHandler { onTapped: vm.openCalendarSheet() }
                    }
                    Item {
                        objectName: "backToTodayArrow"
                        anchors.fill: parent
                        visible: vm.isClickedInArrow
                        StopArrowPrayerTimes {
                            id: back
                            anchors.centerIn: parent
                        }
                        TapHandler { onTapped: vm.showToday() }
                    }
                }

                ThisDayPrayerTimesComp {
                    objectName: "dateText"
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    todayDateC: vm.todayDate
                    dayHijriC: vm.dayHijri
                    dayHijriMonthC: vm.hijriMonthName
                    yearHijriC: vm.yearHijri
                    dayGC: vm.dayG
                    monthGNameC: vm.monthGName
                    yearGC: vm.yearG
                    textColorC: Theme.textColor
                    TapHandler { onTapped: vm.openHijriAdjustPanel() }
                }

                ArrowPrayerTimesComp {
                    objectName: "previousDayArrow"
                    Layout.rightMargin: 40
                    Layout.alignment: Qt.AlignVCenter
                    languageIndexC: AppLanguage.appLanguageIndex
                    isClickedInArrowC: vm.isClickedInArrow
                    opacityIconC: vm.opacityIcon
                    // A larger target than the 24-point picture.
                    TapHandler {
                        margin: 10
                        onTapped: {
                            if (vm.isClickedInArrow)
                                root.slideFrom(-1)
                            vm.showPreviousDay()
                        }
                    }
                }
                ArrowRightBlueComp {
                    objectName: "nextDayArrow"
                    Layout.rightMargin: 15
                    Layout.alignment: Qt.AlignVCenter
                    languageIndexC: AppLanguage.appLanguageIndex
                    TapHandler {
                        margin: 10
                        onTapped: {
                            root.slideFrom(1)
                            vm.showNextDay()
                        }
                    }
                }
            }

            HairLine {
                Layout.fillWidth: true
                Layout.bottomMargin: 10
                color: "#8E8E93"
            }

            // The prayers of the shown day.
            Item {
                id: list
                Layout.fillWidth: true
                Layout.preferredHeight: rows.implicitHeight + 15
                Layout.leftMargin: 3
                Layout.rightMargin: 10

                Column {
                    id: rows
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 10 }
                    spacing: 30
                    transform: Translate { id: slide }
                    // The widest time of the day: every name starts past it, so the
                    // names line up whether a time reads "5:12 AM" or "12:01 PM".
                    property real timeWidth: {
                        let widest = 0
                        for (let i = 0; i < rowRepeater.count; ++i) {
                            const row = rowRepeater.itemAt(i)
                            if (row)
                                widest = Math.max(widest, row.timeImplicitWidth)
                        }
                        return widest
                    }

                    Repeater {
                        id: rowRepeater
                        model: vm.rows
                        PrayerListRow {
                            timeWidth: rows.timeWidth
                            required property int index
                            required property bool maghrib
                            required name
                            required time
                            required rowFont
                            required rowOpacity
                            required timeLeft
                            required icon
                            width: rows.width
                            sign: vm.sign
                            elapsedText: vm.remainingTimeText
                            textColor: Theme.textColor
                            blockColor: maghrib || !vm.countdownUrgent ? Theme.textColor : vm.urgentColor
                            trailingPadding: index === 5 ? 7 : 10
                        }
                    }
                }
                TapHandler { onTapped: vm.openAthanSettings() }
            }

            Item { Layout.fillHeight: true }
        }
    }

    // The side-menu button.
    Item {
        enabled: vm.contentEnabled
        opacity: vm.contentOpacity
        anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 25 }
        width: 44
        height: 32
        ButtonMenu {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            fillColor: Theme.textColor
        }
        TapHandler { onTapped: host.openMenu() }
    }

    // Over the whole tab: a click anywhere above its card closes it.
    Loader {
        anchors.fill: parent
        active: root.hijriPanelShown
        sourceComponent: Component {
            HijriCorrectionPanel { onDismissRequested: vm.closeHijriAdjustPanel() }
        }
    }

    SheetPresentation {
        shown: root.calendarSheetShown
        screen: Component { CalendarHijriAndGregorianView {} }
        onDismissed: root.calendarSheetShown = false
    }

    SheetPresentation {
        shown: vm.isClickedInPrayerTimes
        source: Routes.url("volume")
        onDismissed: vm.athanSettingsClosed()
    }

    Loader {
        anchors.fill: parent
        active: host.menuOpen
        sourceComponent: Component { MenuBar {} }
    }
}
