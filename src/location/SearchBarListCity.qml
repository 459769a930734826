import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The cities found by the manual search, one row each: the city and its country, and
// its coordinates. A tap makes the city the place; dismissRequested() follows when the
// change is finished and the location screen should close.
Item {
    id: root

    property CitySearchModel citiesData
    signal dismissRequested()

    SearchBarListCityViewModel {
        id: vm
        citiesData: root.citiesData
        onDismissRequested: root.dismissRequested()
    }

    Component.onCompleted: vm.appear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
    }

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: root.citiesData
        boundsBehavior: Flickable.StopAtBounds
        // The rows are replaced at each key typed. A row made ahead, below the screen, is
        // made over several frames; replaced while it was being made, the list view
        // would cancel it by its old place and print "DelegateModel::cancel: index out
        // range" once the new list is shorter. Rows are made only as they come into view.
        cacheBuffer: 0
        ScrollIndicator.vertical: ScrollIndicator {}

        delegate: Item {
            id: row
            required property int index
            required property string cityLine
            required property string latitudeText
            required property string longitudeText

            width: list.width
            height: lines.implicitHeight + 10

            Column {
                id: lines
                anchors { left: parent.left; right: parent.right; leftMargin: 35; rightMargin: 20 }

                Item {
                    width: parent.width
                    height: cityText.height + 8
                    LabelView {
                        id: cityText
                        anchors.left: parent.left
                        width: Math.min(implicitWidth, parent.width)
                        text: row.cityLine
                        font: "Roboto-Regular"
                        size: 18
                        foreground_Color: vm.textColor
                    }
                }
                Item {
                    width: parent.width
                    height: coordinateText.height
                    LabelView {
                        id: coordinateText
                        anchors.left: parent.left
                        width: Math.min(implicitWidth, parent.width)
                        // Read through latitudeTra so that the line follows the labels.
                        text: vm.latitudeTra !== "" ? vm.coordinateLine(row.latitudeText, row.longitudeText) : ""
                        font: "Roboto-Regular"
                        size: 13
                        foreground_Color: "#808080"
                    }
                }
            }

            TapHandler { onTapped: vm.selectCity(row.index) }
        }
    }

    Text {
        objectName: "nothingFound"
        visible: root.citiesData !== null && root.citiesData.nothingFound
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20; leftMargin: 35; rightMargin: 20 }
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        text: qsTrId("NO_CITY_FOUND")
        font: FontMap.font("Roboto-Regular", 16)
        color: UIColor.initWithHex("#808080", 1.0)
    }
}
