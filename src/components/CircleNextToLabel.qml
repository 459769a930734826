import QtQuick
import QtQuick.Layouts
import Tuvalek

// A choice row's content: the on/off mark followed by the option's label, with
// `spacing` between them. Given less width than it wants, the label wraps.
//
//   CircleNextToLabel {
//       spacing: 10; circleColor: "#2EB3E2"; circleONOrOFF: true
//       text: "USE_24_HOUR_FORMAT_13_00"; font: "Roboto-Regular"; size: 17
//       foreground_Color: "#000000"; background_Color: "#FFFFFF"
//   }
RowLayout {
    id: root

    property string circleColor
    property real widthBigCircle: 24
    property real heightBigCircle: 24
    property real widthSmallCircle: 10
    property real heightSmallCircle: 10
    property bool circleONOrOFF
    property string text
    property string font
    property real size: 17
    property string foreground_Color
    property string background_Color

    ButtonToggle {
        Layout.alignment: Qt.AlignVCenter
        circleColor: root.circleColor
        isONorOFF: root.circleONOrOFF
        widthBigCircle: root.widthBigCircle
        heightBigCircle: root.heightBigCircle
        widthSmallCircle: root.widthSmallCircle
        heightSmallCircle: root.heightSmallCircle
        foregroundColor: root.background_Color
    }
    LabelView {
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        text: root.text
        font: root.font
        size: root.size
        foreground_Color: root.foreground_Color
    }
}
