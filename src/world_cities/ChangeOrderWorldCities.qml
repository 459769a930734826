import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// Reorders the world cities: drag a card up or down; SAVE keeps the order shown.
WorldCityEditFrame {
    id: root

    signal dismissRequested()

    ChangeOrderWorldCitiesViewModel { id: vm }

    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    Component.onDestruction: vm.disappear()

    onCloseRequested: root.dismissRequested()
    onSaveRequested: {
        vm.saveOrder()
        MainViewPresenter.presentMainView()
        root.dismissRequested()
    }

    ListView {
        id: list
        objectName: "reorderList"
        anchors.fill: parent
        clip: true
        model: vm.cards
        interactive: vm.draggingRow < 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        moveDisplaced: Transition { NumberAnimation { properties: "y"; duration: 200 } }

        delegate: Item {
            id: row
            required property int index
            required property string cityName
            required property string hoursNumber
            required property string hoursNumberMsg
            required property bool showHoursNumber
            required property string timeNowFormat
            required property string prayerNow
            required property string prayerTimeNow
            required property var times
            required property int currentIndex
            required property string sign
            required property string countdown
            width: list.width
            height: cardColumn.implicitHeight
            z: vm.draggingRow === index ? 2 : 1

            Column {
                id: cardColumn
                width: parent.width
                y: vm.draggingRow === row.index ? drag.translation.y : 0

                Rectangle {
                    width: parent.width
                    height: card.implicitHeight
                    color: vm.draggingRow === row.index ? "#0A84FF" : "transparent"
                    DisplayCity {
                        id: card
                        width: parent.width
                        expandable: false
                        cityName: row.cityName
                        hoursNumber: row.hoursNumber
                        hoursNumberMsg: row.hoursNumberMsg
                        showHoursNumber: row.showHoursNumber
                        timeNowFormat: row.timeNowFormat
                        prayerNow: row.prayerNow
                        prayerTimeNow: row.prayerTimeNow
                        times: row.times
                        currentIndex: row.currentIndex
                        sign: row.sign
                        countdown: row.countdown
                        colorText: Theme.textColor
                    }
                }
                HairLine {
                    width: parent.width
                    points: 1
                    color: UIColor.initWithHex(Theme.textColor, 1.0)
                    opacity: 0.6
                }
                Item { width: 1; height: 10 }
            }

            DragHandler {
                id: drag
                target: null
                yAxis.enabled: true
                xAxis.enabled: false
                dragThreshold: 10
                onActiveChanged: {
                    if (active)
                        vm.draggingRow = row.index
                    else
                        vm.dropRow(row.index, translation.y, row.height)
                }
            }
        }
    }
}
