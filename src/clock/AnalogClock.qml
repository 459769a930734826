import QtQuick
import Tuvalek

// The home analog clock: the two prayer arcs behind the dial, the dial picture, the
// hour and minute hands drawn as round-capped lines and the second-hand picture of the
// look's style. It ticks only while `running` (the item is on screen).
//
//   AnalogClock {
//       clockImageBackground: vm.clockImageBackground
//       hourIndicatorColor: vm.hourIndicatorColor; minuteIndicatorColor: vm.minuteIndicatorColor
//       secondIndicatorStyle: vm.secondIndicatorStyle
//       clock_rotation1: vm.clockRotation1; clock_rotation2: vm.clockRotation2
//       running: visible
//   }
Item {
    id: root

    property string clockImageBackground
    property string hourIndicatorColor
    property string minuteIndicatorColor
    property string secondIndicatorStyle
    property string clock_rotation1
    property string clock_rotation2
    property real sizeClockBackground: 220
    property real sizeHourIndicator: 230
    property real sizeMinuteIndicator: 190
    property real sizeSecondIndicator: 200
    property bool running: visible
    // The arc wedges' radius: the dial's face inside its ring (our dials' face has a
    // radius of 104 in 220).
    property real arcSize: sizeClockBackground * 104 / 220

    implicitWidth: sizeClockBackground
    implicitHeight: sizeClockBackground

    // The dial keeps its shape in Arabic too.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    AnalogClockViewModel {
        id: vm
        running: root.running
    }

    SemiCircleProgressBar {
        anchors.centerIn: parent
        width: root.arcSize
        height: root.arcSize
        progressColor: root.clock_rotation1
        startAngle: 0
        endAngle: vm.wholeSpan
        rotationEffectCircle: vm.wholeStart
    }

    SemiCircleProgressBar {
        anchors.centerIn: parent
        width: root.arcSize
        height: root.arcSize
        progressColor: root.clock_rotation2
        startAngle: 0
        endAngle: vm.aheadSpan
        rotationEffectCircle: vm.aheadStart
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

    Image {
        readonly property string picture: vm.secondHandImage(root.secondIndicatorStyle)
        readonly property bool tall: vm.secondHandTall(root.secondIndicatorStyle)
        visible: picture !== ""
        anchors.centerIn: parent
        width: tall ? 200 : root.sizeSecondIndicator
        height: tall ? 220 : root.sizeSecondIndicator
        source: picture ? "qrc:/images/" + picture + ".svg" : ""
        sourceSize: Qt.size(width * 2, height * 2)
        fillMode: Image.PreserveAspectFit
        smooth: true
        rotation: vm.secondAngle
    }
}
