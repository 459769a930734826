import QtQuick
import QtQuick.Shapes
import Tuvalek

// One coloured wedge of the dial: the sector from `startAngle` to `endAngle` (degrees,
// 0 at 3 o'clock, growing clockwise), turned clockwise by `rotationEffectCircle` about
// the centre of the frame. Its tip is the frame's centre and its radius the frame's
// height, so it reaches past the frame.
Item {
    id: root

    property string progressColor
    property real startAngle: 0
    property real endAngle: 0
    property real rotationEffectCircle: 0

    Shape {
        id: wedge
        anchors.centerIn: parent
        width: root.height * 2
        height: root.height * 2
        visible: root.endAngle !== root.startAngle
        // Drawn through a layer for smooth edges on a GPU. A layer kept while the wedge is
        // hidden (another tab shown) keeps its old picture after a new colour, until the
        // angles move; made anew each time the wedge is shown, it draws what it holds then.
        // The software renderer smooths the edges itself and has no multisampled layers:
        // there a layer drew the wedge displaced, or not at all, on a scaled desktop.
        layer.enabled: wedge.visible && GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4

        ShapePath {
            fillColor: UIColor.initWithHex(root.progressColor, 1.0)
            strokeColor: "transparent"
            strokeWidth: 0
            startX: wedge.width / 2
            startY: wedge.height / 2

            PathAngleArc {
                centerX: wedge.width / 2
                centerY: wedge.height / 2
                radiusX: root.height
                radiusY: root.height
                // Turned in the path, not by the item's rotation: a layer that is not drawn
                // anew when the item turns and its path changes in one frame (as the software
                // renderer's was) shows the old wedge turned to the new start.
                startAngle: root.startAngle + root.rotationEffectCircle
                sweepAngle: root.endAngle - root.startAngle
                moveToStart: false
            }
            PathLine { x: wedge.width / 2; y: wedge.height / 2 }
        }
    }
}
