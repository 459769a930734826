import QtQuick

// A flow of words, wrapped onto as many lines as it needs, whose words stand on one
// baseline, the lowest of theirs, rather than on the top edge of their line: a word in
// Arabic letters reaches higher than the digits beside it, and top-aligned it would
// stand a few pixels below them (see BaselineRow for a line that never wraps). Children
// with a baseline (Text, LabelView) need nothing more.
//
//   BaselineFlow {
//       width: parent.width
//       spacing: 4
//       LabelView { text: "الأحد،" }
//       LabelView { text: "15" }
//   }
Flow {
    id: flow

    // The lowest baseline of the shown children, from the top of their line.
    readonly property real textBaseline: {
        let lowest = 0
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                lowest = Math.max(lowest, children[i].baselineOffset)
        }
        return lowest
    }
    // How far the lowered words reach below the tallest one: the last line takes that
    // much more room.
    readonly property real overhang: {
        let tallest = 0
        let reach = 0
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (!child.visible || child.height <= 0)
                continue
            tallest = Math.max(tallest, child.height)
            reach = Math.max(reach, textBaseline - child.baselineOffset + child.height)
        }
        return Math.max(0, reach - tallest)
    }

    bottomPadding: overhang
    baselineOffset: textBaseline

    // The flow places each child at the top of its line; a translation lowers it onto
    // the line's baseline without disturbing that placement.
    Component {
        id: lowering
        Translate {}
    }

    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            if (child.transform.length > 0)
                continue
            const shift = lowering.createObject(child)
            shift.y = Qt.binding(function() { return flow.textBaseline - child.baselineOffset })
            child.transform = [shift]
        }
    }
}
