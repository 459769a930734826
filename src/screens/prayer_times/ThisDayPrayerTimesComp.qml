import QtQuick
import Tuvalek

// The date of the shown day: the weekday, the Hijri date and, in grey, the Gregorian date.
Item {
    id: root

    property string todayDateC
    property string dayHijriC
    property string dayHijriMonthC
    property string yearHijriC
    property string dayGC
    property string monthGNameC
    property string yearGC
    property string textColorC

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    Column {
        id: content
        width: root.width
        spacing: 2

        LabelView {
            anchors.left: parent.left
            text: root.todayDateC
            font: "Roboto-Medium"
            size: 18
            foreground_Color: root.textColorC
        }
        BaselineRow {
            objectName: "hijriDateLine"
            anchors.left: parent.left
            spacing: 5
            LabelView { text: root.dayHijriC; font: "Roboto-Regular"; size: 16; foreground_Color: root.textColorC }
            LabelView { text: root.dayHijriMonthC; font: "Roboto-Regular"; size: 16; foreground_Color: root.textColorC }
            LabelView { text: root.yearHijriC; font: "Roboto-Regular"; size: 16; foreground_Color: root.textColorC }
        }
        BaselineRow {
            objectName: "gregorianDateLine"
            anchors.left: parent.left
            spacing: 5
            LabelView { text: root.dayGC; font: "Roboto-Regular"; size: 16; foreground_Color: "#808080" }
            LabelView { text: root.monthGNameC; font: "Roboto-Regular"; size: 16; foreground_Color: "#808080" }
            LabelView { text: root.yearGC; font: "Roboto-Regular"; size: 16; foreground_Color: "#808080" }
        }
    }
}
