import QtQuick
import QtQuick.Layouts
import Tuvalek

// A prayer's time followed by its name, two labels side by side with `spacing` between
// them; mirrored in a right-to-left layout. Given less width than it wants, the name
// wraps. A list gives every row the width of its widest time (`timeWidth`) so that the
// names stand in one column; the time keeps to the leading edge of that width.
//
//   LabelPrayerList {
//       spacing: 26
//       prayerTime: "05:12"; fontPrayerTime: "Rubik-Medium"; sizePrayerTime: 17; foregroundColorPrayerTime: "#000000"
//       prayerName: "Fajr"; fontPrayerName: "Rubik-Medium"; sizePrayerName: 17; foregroundColorPrayerName: "#000000"
//   }
RowLayout {
    id: root

    property string prayerTime
    property string fontPrayerTime
    property real sizePrayerTime: 17
    property string foregroundColorPrayerTime
    property string prayerName
    property string fontPrayerName
    property real sizePrayerName: 17
    property string foregroundColorPrayerName
    property real timeWidth: 0
    readonly property real timeImplicitWidth: time.implicitWidth

    Item {
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: Math.max(root.timeWidth, time.implicitWidth)
        implicitHeight: time.implicitHeight
        LabelView {
            id: time
            objectName: "prayerTimeLabel"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: root.prayerTime
            font: root.fontPrayerTime
            size: root.sizePrayerTime
            foreground_Color: root.foregroundColorPrayerTime
        }
    }
    LabelView {
        objectName: "prayerNameLabel"
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        text: root.prayerName
        font: root.fontPrayerName
        size: root.sizePrayerName
        foreground_Color: root.foregroundColorPrayerName
    }
}
