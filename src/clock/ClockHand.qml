import QtQuick
import Tuvalek

// One clock hand: a round-capped line from the centre of its square towards 12 o'clock,
// `lengthFactor` of the half side long, turned clockwise by `angle` degrees.
//
// Drawn as a rounded rectangle, which Qt Quick smooths itself in every renderer and at
// every scale. A shape's line is smooth on a GPU only through a multisampled layer, and
// that layer held the upright hand: turned as a picture, sampled pixel by pixel, the hand
// showed as a staircase rather than a straight bar (at twice the scale without any
// smoothing at all).
Item {
    id: hand

    property string colour
    property real lineWidth: 5
    property real lengthFactor: 0.6
    property real angle: 0

    rotation: angle
    transformOrigin: Item.Center

    Rectangle {
        // The caps reach half the line's width past both ends, as a stroke's round caps do.
        x: (hand.width - width) / 2
        y: hand.height / 2 - hand.width / 2 * hand.lengthFactor - hand.lineWidth / 2
        width: hand.lineWidth
        height: hand.width / 2 * hand.lengthFactor + hand.lineWidth
        radius: hand.lineWidth / 2
        color: UIColor.initWithHex(hand.colour, 1.0)
        antialiasing: true
    }
}
