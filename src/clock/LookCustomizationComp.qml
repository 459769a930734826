import QtQuick
import Tuvalek

// A 300 × 400 preview of the home tab in look `kindBackground` (1..3): its background,
// the menu button, the place line, the clock in the chosen face, the home tab's prayer
// with its countdown or count-up as it was when its clock was tapped, and the tab bar.
Item {
    id: root

    property int kindBackground: 1
    property real topPadding: 10
    property bool running: visible

    implicitWidth: 300
    implicitHeight: 400
    clip: true

    LookCustomizationCompViewModel {
        id: vm
        kindBackground: root.kindBackground
        shown: root.running
    }

    readonly property string textColor: "#000000"
    readonly property string colorPrayerName: "#174A5D"

    Rectangle {
        anchors.fill: parent
        visible: root.kindBackground === 1
        color: "#FFFFFF"
    }
    Image {
        anchors.fill: parent
        visible: root.kindBackground !== 1 && vm.imageBackground !== ""
        source: vm.imageBackground ? "qrc:/images/" + vm.imageBackground + ".svg" : ""
        sourceSize: Qt.size(width, height)
        fillMode: Image.Stretch
    }

    // At the leading side, as on the home tab: anchored, so that it follows the mirrored
    // layout of a right-to-left language.
    ButtonMenu {
        objectName: "cardMenuButton"
        anchors { left: parent.left; leftMargin: 5 }
        y: root.topPadding
        fillColor: root.textColor
    }

    Column {
        id: place
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: root.topPadding + 30 }
        spacing: 4

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 2
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 16
                height: 16
                source: vm.imagePosition ? "qrc:/images/" + vm.imagePosition + ".svg" : ""
                sourceSize: Qt.size(32, 32)
                fillMode: Image.PreserveAspectFit
            }
            LabelView {
                anchors.verticalCenter: parent.verticalCenter
                text: vm.placeText
                font: "Rubik-Medium"
                size: 16
                foreground_Color: root.textColor
            }
        }
        LabelView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.imagePosition !== "location"
            text: "LOCATION_CHOSEN_MANUALLY"
            font: "Roboto-Regular"
            size: 10
            foreground_Color: root.textColor
            opacity: 0.6
        }
    }

    AnalogClockLookCustomization {
        id: dial
        anchors { horizontalCenter: parent.horizontalCenter; top: place.bottom; topMargin: 6 }
        width: 170
        height: 170
        running: root.running
        clockImageBackground: vm.clockImageBackground
        hourIndicatorColor: vm.hourIndicatorColor
        minuteIndicatorColor: vm.minuteIndicatorColor
        secondIndicatorStyle: vm.secondIndicatorStyle
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: dial.bottom; topMargin: 4 }
        spacing: 2

        LabelView {
            anchors.horizontalCenter: parent.horizontalCenter
            text: vm.prayerName
            font: "Rubik-Medium"
            size: 15
            foreground_Color: root.colorPrayerName
        }
        LabelView {
            anchors.horizontalCenter: parent.horizontalCenter
            text: vm.prayerTime
            font: "Roboto-Regular"
            size: 15
            foreground_Color: root.textColor
            opacity: 0.6
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            spacing: 2
            TextView { text: vm.sign; font: "EurostileRegular"; size: 19; foregroundColor: root.textColor }
            TimerView {
                visible: vm.sign === "-"
                dateString: vm.remainingPrayerString
                font: "EurostileRegular"
                size: 17
                color: root.textColor
            }
            TextView {
                visible: vm.sign !== "-"
                text: vm.countUpText
                font: "EurostileRegular"
                size: 17
                foregroundColor: root.textColor
            }
        }
    }

    // The tab bar, as the home tab shows it.
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
        spacing: 34
        opacity: 0.6
        Repeater {
            model: ["clock.fill", "text.justify", "alarm", "network", "safari"]
            SymbolIcon {
                required property string modelData
                width: 20
                height: 20
                symbol: modelData
                color: root.textColor
            }
        }
    }
}
