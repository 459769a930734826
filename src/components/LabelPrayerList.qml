import QtQuick
import Tuvalek

// A prayer's time followed by its name, two labels side by side with `spacing` between
// them; mirrored in a right-to-left layout. Given less width than it wants, the name
// wraps, inside a word when it is a single one; the time and the room kept for it never
// shrink. A list gives every row the width of its widest time (`timeWidth`) so that the
// names stand in one column; the time keeps to the leading edge of that width.
//
//   LabelPrayerList {
//       spacing: 26
//       prayerTime: "05:12"; fontPrayerTime: "Rubik-Medium"; sizePrayerTime: 17; foregroundColorPrayerTime: "#000000"
//       prayerName: "Fajr"; fontPrayerName: "Rubik-Medium"; sizePrayerName: 17; foregroundColorPrayerName: "#000000"
//   }
Item {
    id: root

    property real spacing: 5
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

    implicitWidth: timeBox.width + root.spacing + fit.nameWidth
    implicitHeight: Math.max(time.implicitHeight, name.implicitHeight)

    QtObject {
        id: fit
        // The name on one line, measured apart from its label: a text that breaks inside
        // a word reports another implicit width for each width it is given.
        readonly property real nameWidth: Math.ceil(nameOnOneLine.implicitWidth)
        readonly property real nameRoom: Math.max(0, root.width - timeBox.width - root.spacing)
        readonly property bool squeezed: nameRoom < nameWidth
    }
    Text {
        id: nameOnOneLine
        visible: false
        text: qsTrId(root.prayerName)
        font: FontMap.font(root.fontPrayerName, root.sizePrayerName)
    }

    Item {
        id: timeBox
        anchors.left: parent.left
        y: Math.round((root.height - height) / 2)
        width: Math.max(root.timeWidth, time.implicitWidth)
        height: time.implicitHeight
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
    // Sized here rather than by a layout: a name that wraps changes its height, and a
    // layout answers that with a new width while the text is being laid out. Whole
    // pixels down from the top, as a layout would place them.
    LabelView {
        id: name
        objectName: "prayerNameLabel"
        anchors { left: timeBox.right; leftMargin: root.spacing }
        y: Math.round((root.height - height) / 2)
        width: fit.squeezed ? fit.nameRoom : fit.nameWidth
        breakWords: fit.squeezed
        text: root.prayerName
        font: root.fontPrayerName
        size: root.sizePrayerName
        foreground_Color: root.foregroundColorPrayerName
    }
}
