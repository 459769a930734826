import QtQuick
import QtQuick.Shapes
import Tuvalek

// One clock hand: a round-capped line from the centre of its square towards 12 o'clock,
// `lengthFactor` of the half side long, turned clockwise by `angle` degrees.
Shape {
    id: hand

    property string colour
    property real lineWidth: 5
    property real lengthFactor: 0.6
    property real angle: 0

    rotation: angle
    transformOrigin: Item.Center
    // A GPU draws a shape's edges smooth only through a multisampled layer. The software
    // renderer smooths them itself and has no such layers: there a layer lost the hand,
    // or drew it off its place, on a scaled desktop.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.samples: 4

    ShapePath {
        strokeColor: UIColor.initWithHex(hand.colour, 1.0)
        strokeWidth: hand.lineWidth
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        fillColor: "transparent"
        startX: hand.width / 2
        startY: hand.height / 2
        PathLine { x: hand.width / 2; y: hand.height / 2 - hand.width / 2 * hand.lengthFactor }
    }
}
