import QtQuick
import QtQuick.Controls.Basic

// A dialog centred in its parent on whole device pixels. Centred by anchors, a dialog of
// odd height in a window of even height stands half a pixel off, and every hair line in
// it (the line over its buttons) falls between two rows of pixels and is not drawn.
Dialog {
    id: dialog

    readonly property real pixelRatio: parent && parent.Screen.devicePixelRatio > 0 ? parent.Screen.devicePixelRatio : 1

    x: parent ? Math.round((parent.width - width) / 2 * pixelRatio) / pixelRatio : 0
    y: parent ? Math.round((parent.height - height) / 2 * pixelRatio) / pixelRatio : 0
}
