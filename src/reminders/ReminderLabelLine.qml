import QtQuick
import Tuvalek

// One line of small labels (a reminder's weekday letters or its summary line), each a
// map of text, font, color and opacity; wraps when the row is too narrow.
Flow {
    id: root

    property var labels: []
    property real size: 11

    spacing: 5

    Repeater {
        model: root.labels

        LabelView {
            required property var modelData
            text: modelData.text
            font: modelData.font
            size: root.size
            foreground_Color: modelData.color
            opacity: modelData.opacity
        }
    }
}
