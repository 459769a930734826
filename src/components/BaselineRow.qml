import QtQuick

// A row whose children stand on one baseline, the lowest of theirs, rather than on one
// top edge: a word in Arabic letters reaches higher than the digits beside it, and
// top-aligned it would stand a few pixels below them. Children with a baseline
// (Text, LabelView) need nothing more.
//
//   BaselineRow {
//       spacing: 5
//       LabelView { text: "05" }
//       LabelView { text: "رجب" }
//   }
Row {
    id: row

    // The lowest baseline of the shown children, from the row's top.
    readonly property real textBaseline: {
        let lowest = 0
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                lowest = Math.max(lowest, children[i].baselineOffset)
        }
        return lowest
    }

    height: {
        let bottom = 0
        for (let i = 0; i < children.length; ++i) {
            if (children[i].visible)
                bottom = Math.max(bottom, children[i].y + children[i].height)
        }
        return bottom
    }
    baselineOffset: textBaseline

    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i) {
            const child = children[i]
            child.y = Qt.binding(function() { return row.textBaseline - child.baselineOffset })
        }
    }
}
