import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The cities the search found: each city with its country and coordinates. A tap asks
// the add screen to save the city.
Item {
    id: root

    property CitySearchModel citiesData
    signal citySelected(int row)

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }

    ListView {
        id: list
        objectName: "resultList"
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
            required property string coordinateLine
            width: list.width
            height: lines.implicitHeight + 10

            // Full-width lines aligned to the leading edge (the right one in Arabic), wrapped
            // rather than cut when a name is long.
            Column {
                id: lines
                anchors { left: parent.left; right: parent.right; leftMargin: 15; rightMargin: 15 }
                TextView {
                    width: lines.width
                    horizontalAlignment: Text.AlignLeft
                    text: row.cityLine
                    font: "Roboto-Regular"
                    size: 18
                    foregroundColor: Theme.textColor
                }
                Item { width: 1; height: 8 }
                TextView {
                    width: lines.width
                    horizontalAlignment: Text.AlignLeft
                    text: row.coordinateLine
                    font: "Roboto-Regular"
                    size: 13
                    foregroundColor: "#808080"
                }
            }
            TapHandler { onTapped: root.citySelected(row.index) }
        }
    }

    Text {
        objectName: "nothingFound"
        visible: root.citiesData !== null && root.citiesData.nothingFound
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 20; leftMargin: 15; rightMargin: 20 }
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignLeft
        text: qsTrId("NO_CITY_FOUND")
        font: FontMap.font("Roboto-Regular", 16)
        color: UIColor.initWithHex("#808080", 1.0)
    }
}
