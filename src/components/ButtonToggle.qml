import QtQuick
import Tuvalek

// The round on/off mark of a choice row: a ring over a disc of `foregroundColor`, with
// a dot of `circleColor` while `isONorOFF` is true. The ring's outline is grey until the
// mark has been seen on at a one-second tick, then `circleColor` for good. Takes no
// touches; the row decides what a tap changes.
//
//   ButtonToggle { circleColor: "#2EB3E2"; isONorOFF: true; foregroundColor: "#FFFFFF" }
Item {
    id: root

    property string circleColor
    property bool isONorOFF
    property real widthBigCircle: 24
    property real heightBigCircle: 24
    property real widthSmallCircle: 10
    property real heightSmallCircle: 10
    property string foregroundColor

    implicitWidth: widthBigCircle
    implicitHeight: heightBigCircle

    ButtonToggleViewModel {
        id: model
        circleColor: root.circleColor
        isONorOFF: root.isONorOFF
        running: root.visible
    }

    Rectangle {
        id: ring
        anchors.centerIn: parent
        width: Math.min(root.widthBigCircle, root.heightBigCircle)
        height: width
        radius: width / 2
        color: UIColor.initWithHex(root.foregroundColor, 1.0)
        border.width: 2
        border.color: UIColor.initWithHex(model.fillColor, 1.0)
    }

    Rectangle {
        id: dot
        anchors.centerIn: parent
        visible: root.isONorOFF
        width: Math.min(root.widthSmallCircle, root.heightSmallCircle)
        height: width
        radius: width / 2
        color: UIColor.initWithHex(root.circleColor, 1.0)
    }
}
