import QtQuick
import QtQuick.Layouts
import Tuvalek

// One world city's card: its name with the expand button, the hour difference to the
// user, its local time, then its current prayer with the live countdown (collapsed) or
// its five prayer times (expanded). The owning screen's model fills every text.
Item {
    id: card

    property string cityName
    property string hoursNumber
    property string hoursNumberMsg
    property bool showHoursNumber: true
    property string timeNowFormat
    property string prayerNow
    property string prayerTimeNow
    property var times: []
    property int currentIndex: -1
    property string sign
    property string countdown
    property bool expanded: false
    property string colorText: "#000000"
    // The expand button; screens that only show the card leave it out.
    property bool expandable: true
    signal toggleRequested()

    readonly property var prayerKeys: ["Fajr", "Dhuhr", "Asr", "Maghrib", "Ishaa"]
    readonly property bool arabic: AppLanguage.appLanguageIndex === 1

    implicitHeight: cityName.length > 0 ? column.implicitHeight + 10 : 0
    visible: cityName.length > 0

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        spacing: 6

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 5
            Layout.rightMargin: 5
            Text {
                Layout.fillWidth: true
                text: card.cityName
                font: FontMap.font("Rubik-Medium", 19)
                color: UIColor.initWithHex(card.colorText, 1.0)
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            Image {
                objectName: "expandCardButton"
                visible: card.expandable
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(48, 48)
                fillMode: Image.PreserveAspectFit
                source: "qrc:/images/" + (card.expanded ? "expand_more_orange" : "expand_more_down") + ".svg"
                TapHandler {
                    onTapped: {
                        // So that the second click of a double click does not undo the first.
                        PressRouter.clickDidItsWork()
                        card.toggleRequested()
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            spacing: 4
            opacity: 0.6
            LabelView {
                visible: card.showHoursNumber && card.hoursNumber.length > 0
                text: card.hoursNumber
                font: "Roboto-Regular"
                size: 17
                foreground_Color: card.colorText
            }
            LabelView {
                text: card.hoursNumberMsg
                font: "Roboto-Regular"
                size: 17
                foreground_Color: card.colorText
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            spacing: 30
            Image {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(48, 48)
                source: "qrc:/images/access_time_orange.svg"
            }
            LabelView {
                text: card.timeNowFormat
                font: "Roboto-Medium"
                size: 18
                foreground_Color: card.colorText
            }
            Item { Layout.fillWidth: true }
        }

        // The current prayer and its countdown, collapsed.
        RowLayout {
            visible: !card.expanded
            Layout.fillWidth: true
            Layout.leftMargin: 10
            spacing: 30
            Image {
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(48, 48)
                source: "qrc:/images/Athan_orange.svg"
            }
            LabelView {
                text: card.prayerTimeNow
                font: "Roboto-Medium"
                size: 17
                foreground_Color: card.colorText
            }
            LabelView {
                text: card.prayerNow
                font: "Roboto-Regular"
                size: 17
                foreground_Color: card.colorText
            }
            // Always left to right, like a clock.
            Row {
                LayoutMirroring.enabled: false
                spacing: 0
                TextView { text: card.sign; font: "Roboto-Regular"; size: 17; foregroundColor: card.colorText }
                TextView { text: card.countdown; font: "Roboto-Regular"; size: 16; foregroundColor: card.colorText }
            }
            Item { Layout.fillWidth: true }
        }

        // The five prayers, expanded; the current one carries the icon and the countdown.
        Repeater {
            id: prayerRows
            // The widest of the five times: every name starts past it, so the names line
            // up whether a time reads "5:28 AM" or "12:15 PM".
            readonly property real timeWidth: {
                let widest = 0
                for (let i = 0; i < count; ++i) {
                    const row = itemAt(i)
                    if (row)
                        widest = Math.max(widest, row.timeImplicitWidth)
                }
                return widest
            }
            model: card.expanded ? 5 : 0
            RowLayout {
                required property int index
                readonly property real timeImplicitWidth: prayer.timeImplicitWidth
                Layout.fillWidth: true
                Layout.leftMargin: 10
                spacing: 30
                Item {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    Image {
                        anchors.fill: parent
                        visible: index === card.currentIndex
                        sourceSize: Qt.size(48, 48)
                        source: "qrc:/images/Athan_orange.svg"
                    }
                }
                LabelPrayerList {
                    id: prayer
                    spacing: 30
                    timeWidth: prayerRows.timeWidth
                    prayerTime: card.times.length > index ? card.times[index] : ""
                    fontPrayerTime: "Roboto-Medium"
                    sizePrayerTime: 17
                    foregroundColorPrayerTime: card.colorText
                    prayerName: card.prayerKeys[index]
                    fontPrayerName: "Roboto-Regular"
                    sizePrayerName: 17
                    foregroundColorPrayerName: card.colorText
                }
                Row {
                    visible: index === card.currentIndex
                    LayoutMirroring.enabled: false
                    TextView { text: card.sign; font: "Roboto-Regular"; size: 17; foregroundColor: card.colorText }
                    TextView {
                        text: card.countdown
                        font: "Roboto-Regular"
                        size: index === 4 ? 17 : 16
                        foregroundColor: card.colorText
                    }
                }
                Item { Layout.fillWidth: true }
            }
        }
    }
}
