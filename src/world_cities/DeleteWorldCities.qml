import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// Deletes world cities: a cross takes a card off the list; SAVE removes the marked
// cities, the close button forgets the marks.
WorldCityEditFrame {
    id: root

    signal dismissRequested()

    DeleteWorldCitiesViewModel { id: vm }

    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
    }
    Component.onDestruction: vm.disappear()

    onCloseRequested: {
        vm.closeDeleteWorldCities()
        root.dismissRequested()
    }
    onSaveRequested: {
        vm.saveWorldCityDeletion()
        MainViewPresenter.presentMainView()
        root.dismissRequested()
    }

    ListView {
        id: list
        objectName: "deleteList"
        anchors.fill: parent
        clip: true
        model: vm.cards
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: Column {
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

            Item {
                width: parent.width
                height: card.implicitHeight + 10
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
                Image {
                    objectName: "deleteCross"
                    anchors { right: parent.right; rightMargin: 35; top: parent.top }
                    width: 24
                    height: 24
                    sourceSize: Qt.size(48, 48)
                    source: "qrc:/images/cancel_red.svg"
                    TapHandler { onTapped: vm.selectWorldCityForDeletion(row.index) }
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
    }
}
