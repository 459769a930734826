import QtQuick
import QtQuick.Layouts
import Tuvalek

// A prayer's time followed by its name, two labels side by side with `spacing` between
// them; mirrored in a right-to-left layout. Given less width than it wants, the name
// wraps.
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

    LabelView {
        Layout.alignment: Qt.AlignVCenter
        text: root.prayerTime
        font: root.fontPrayerTime
        size: root.sizePrayerTime
        foreground_Color: root.foregroundColorPrayerTime
    }
    LabelView {
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        text: root.prayerName
        font: root.fontPrayerName
        size: root.sizePrayerName
        foreground_Color: root.foregroundColorPrayerName
    }
}
