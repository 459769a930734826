import QtQuick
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

    // From the leading edge to the time, and between the parts of the row.
    readonly property real leadingPadding: 7
    readonly property real gap: 8

    // Placed from the trailing edge inwards, so that the icons of all rows stand in one
    // column whatever the texts beside them; the parts are centred on whole pixels.
    Image {
        id: icon
        objectName: "athanModeIcon"
        anchors { right: parent.right; rightMargin: root.trailingPadding }
        y: Math.round((root.height - height) / 2)
        width: 24
        height: 24
        sourceSize: Qt.size(48, 48)
        fillMode: Image.PreserveAspectFit
        source: root.icon !== "" ? "qrc:/images/" + root.icon + ".svg" : ""
    }

    // Sign then time, left to right with Latin digits in every language. The time and
    // the name, and the time left (which wants two fifths of the row), share the room
    // before the icon in proportion to what each wants; when both do not fit, the time
    // left gives way first, down to its own text.
    Item {
        id: block
        readonly property real room: root.width - root.leadingPadding - 2 * root.gap - icon.width - root.trailingPadding
        readonly property real wanted: root.width * 0.4
        visible: root.timeLeft !== ""
        anchors { right: icon.left; rightMargin: root.gap; top: parent.top; bottom: parent.bottom }
        width: Math.max(line.implicitWidth, label.implicitWidth + wanted <= room
                                            ? Math.floor(room * wanted / (label.implicitWidth + wanted))
                                            : room - label.implicitWidth)
        opacity: root.rowOpacity

        Row {
            id: line
            objectName: "timeLeftBlock"
            y: Math.round((parent.height - height) / 2)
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

    // Up to the time left, or up to the icon in a row without one. A name given less
    // room than it wants wraps rather than run under the time left.
    LabelPrayerList {
        id: label
        anchors {
            left: parent.left
            leftMargin: root.leadingPadding
            right: root.timeLeft !== "" ? block.left : icon.left
            rightMargin: root.gap
        }
        y: Math.round((root.height - height) / 2)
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
}
