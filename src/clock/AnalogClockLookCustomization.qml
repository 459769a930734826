import QtQuick
import Tuvalek

// The look editor's clock: the dial, the hour and minute hands and the second hand of a
// look, without prayer arcs. A second-hand style that is a colour ("#2EB3E2") draws a
// thin hand of that colour; a style name draws its picture. Ticks only while shown.
Item {
    id: root

    property string clockImageBackground
    property string hourIndicatorColor
    property string minuteIndicatorColor
    property string secondIndicatorStyle
    property real sizeClockBackground: 170
    property real sizeHourIndicator: 130
    property real sizeMinuteIndicator: 150
    property real sizeSecondIndicator: 130
    property bool running: visible

    implicitWidth: sizeClockBackground
    implicitHeight: sizeClockBackground
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    AnalogClockViewModel {
        id: vm
        running: root.running
    }

    Image {
        anchors.centerIn: parent
        width: root.sizeClockBackground
        height: root.sizeClockBackground
        source: root.clockImageBackground ? "qrc:/images/" + root.clockImageBackground + ".svg" : ""
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
    }

    ClockHand {
        anchors.centerIn: parent
        width: root.sizeHourIndicator
        height: root.sizeHourIndicator
        colour: root.hourIndicatorColor
        lineWidth: 7
        lengthFactor: 0.4
        angle: vm.hourAngle
    }

    ClockHand {
        anchors.centerIn: parent
        width: root.sizeMinuteIndicator
        height: root.sizeMinuteIndicator
        colour: root.minuteIndicatorColor
        lineWidth: 5
        lengthFactor: 0.6
        angle: vm.minuteAngle
    }

    ClockHand {
        anchors.centerIn: parent
        visible: root.secondIndicatorStyle.startsWith("#")
        width: root.sizeSecondIndicator
        height: root.sizeSecondIndicator
        colour: root.secondIndicatorStyle
        lineWidth: 3
        lengthFactor: 0.8
        angle: vm.secondAngle
    }

    Image {
        readonly property string picture: root.secondIndicatorStyle.startsWith("#")
                                          ? "" : vm.secondHandImage(root.secondIndicatorStyle)
        readonly property bool tall: vm.secondHandTall(root.secondIndicatorStyle)
        visible: picture !== ""
        anchors.centerIn: parent
        // The tall pictures keep their own frame, scaled with the dial.
        width: tall ? 200 * root.sizeClockBackground / 220 : root.sizeSecondIndicator
        height: tall ? 220 * root.sizeClockBackground / 220 : root.sizeSecondIndicator
        source: picture ? "qrc:/images/" + picture + ".svg" : ""
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        rotation: vm.secondAngle
    }
}
