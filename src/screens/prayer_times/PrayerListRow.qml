import QtQuick
import QtQuick.Layouts
import Tuvalek

// One prayer of the list: its time and name, the time left to it (or since it) in the
// row of today's next prayer, and the icon of its athan mode.
Item {
    id: root

    property string name
    property string time
    property string rowFont
    property real rowOpacity
    property string timeLeft
    property string icon
    property string sign
    property string elapsedText
    property string textColor
    property string blockColor
    property real trailingPadding: 10
    // The width of the widest time of the list, and this row's own.
    property real timeWidth: 0
    readonly property real timeImplicitWidth: label.timeImplicitWidth

    implicitHeight: Math.max(label.implicitHeight, 24)

    RowLayout {
        anchors { fill: parent; leftMargin: 7; rightMargin: root.trailingPadding }
        spacing: 8

        LabelPrayerList {
            id: label
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            opacity: root.rowOpacity
            spacing: 26
            timeWidth: root.timeWidth
            prayerTime: root.time
            fontPrayerTime: root.rowFont
            sizePrayerTime: 17
            foregroundColorPrayerTime: root.textColor
            prayerName: root.name
            fontPrayerName: root.rowFont
            sizePrayerName: 17
            foregroundColorPrayerName: root.textColor
        }

        // Sign then time, left to right with Latin digits in every language.
        // Always laid out, empty or not, so the icons of all rows line up.
        Item {
            Layout.preferredWidth: root.width * 0.4
            Layout.fillHeight: true
            opacity: root.rowOpacity

            Row {
                visible: root.timeLeft !== ""
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: AppLanguage.appLanguageIndex === 1 ? parent.right : undefined
                anchors.left: AppLanguage.appLanguageIndex === 1 ? undefined : parent.left
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                spacing: 0

                TextView {
                    text: root.sign
                    font: root.rowFont
                    size: 15
                    foregroundColor: root.blockColor
                }
                TimerView {
                    visible: root.sign === "-" && root.timeLeft !== ""
                    dateString: root.timeLeft
                    font: root.rowFont
                    size: 15
                    color: root.blockColor
                }
                TextView {
                    visible: root.sign !== "-"
                    text: root.elapsedText
                    font: root.rowFont
                    size: 15
                    foregroundColor: root.blockColor
                }
            }
        }

        Image {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter
            sourceSize: Qt.size(48, 48)
            fillMode: Image.PreserveAspectFit
            source: root.icon !== "" ? "qrc:/images/" + root.icon + ".svg" : ""
        }
    }
}
