import QtQuick
import QtQuick.Window

// A divider half a point thick, drawn over whole device pixels (never less than one):
// a thinner line, or one that straddles two pixel rows, fades or vanishes depending on
// where the layout happens to put it. Horizontal unless `vertical`; set the other
// dimension (width, or height when vertical) as for any item.
Rectangle {
    property bool vertical: false
    readonly property real thickness: Math.max(1, Math.round(0.5 * Screen.devicePixelRatio)) / Screen.devicePixelRatio

    implicitHeight: vertical ? 0 : thickness
    implicitWidth: vertical ? thickness : 0
    antialiasing: false
}
