import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// A drop-down menu that stands among the screens shown over the window: Escape closes
// it alone, not the screen it was opened on, and that screen takes no input while it is
// open (see PresentationStack). Every drop-down has this one look: a rounded box in the
// theme's colours with a one-point border, its rows' words and highlight in the theme's
// colours too. And one place: opened with open(), it drops from the bottom of the
// control it is declared in, its leading side on the control's leading side, or its
// trailing side on the control's trailing side where the window leaves the box no room
// the other way (a "⋮" at the end of a header); mirrored where the control's layout is.
//
//   Item {
//       TapHandler { onTapped: unitMenu.open() }
//       DropDownMenu {
//           id: unitMenu
//           MenuItem { text: qsTrId("hours"); onTriggered: vm.selectTimeUnit("hours") }
//       }
//   }
Menu {
    id: menu

    // The box's width, which its rows take.
    property real boxWidth: 200

    // Escape is taken by the window for all (see PresentationStack.takeEscapeKey).
    closePolicy: Popup.CloseOnPressOutside
    onAboutToShow: {
        dropFromControl()
        PresentationStack.shown(menu)
    }
    onAboutToHide: PresentationStack.hidden(menu)
    onClosed: PresentationStack.hidden(menu)
    Component.onDestruction: PresentationStack.hidden(menu)

    // What the rows draw with: their words, the row under the pointer, the row pressed.
    palette.windowText: UIColor.initWithHex(Theme.textColor, 1.0)
    palette.light: UIColor.initWithHex(Theme.backgroundColor, 1.0)
    palette.midlight: UIColor.initWithHex(Theme.separatorColor, 1.0)

    // Placed and sized on whole device pixels as the renderer maps points onto them: the
    // box's border then falls on whole pixels on every side, where a box at a fraction of
    // a pixel had a side smeared over two rows of half its colour with OpenGL.
    function dropFromControl() {
        const control = menu.parent
        if (!control)
            return
        const mirrored = control.LayoutMirroring.enabled
        const below = control.mapToItem(null, 0, control.height)
        const fromLeft = below.x
        const fromRight = below.x + control.width - menu.implicitWidth
        const leadingFits = mirrored ? fromRight >= 0 : fromLeft + menu.implicitWidth <= control.Window.width
        const area = onePoint.onWholePixels(Qt.rect(mirrored === leadingFits ? fromRight : fromLeft, below.y,
                                                    menu.implicitWidth, menu.implicitHeight))
        const at = control.mapFromItem(null, area.x, area.y)
        menu.x = at.x
        menu.y = at.y
        menu.width = area.width
        menu.height = area.height
    }

    // The rows stand inside the border and clear of the rounded corners: the row under
    // the pointer paints over neither.
    leftPadding: box.border.width
    rightPadding: box.border.width
    topPadding: box.radius
    bottomPadding: box.radius

    background: Rectangle {
        id: box

        implicitWidth: menu.boxWidth
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
        border.color: UIColor.initWithHex(Theme.separatorColor, 1.0)
        // The whole number of device pixels nearest to a point, as a one-point line of a
        // list has (the line below draws nothing; it only measures). The software renderer
        // fills each side of a border over the pixels whose centres it covers: a side a
        // fraction of a pixel thick covers one or none as its place falls (half a point
        // lost the right and bottom sides at 1 and the left one at 1.25 and 1.5), and a
        // point at 1.25 and 1.5 came out one pixel on some sides and two on others.
        border.width: onePoint.thickness
        // Pixel aligned, as Qt has it by default, the OpenGL renderer rounds the width to
        // whole points: 1.25 pixels at 1.25 and 1.5 at 1.5, the last pixel inside each
        // side drawn at a quarter or a half of its colour.
        border.pixelAligned: false
        radius: 8

        HairLine {
            id: onePoint
            points: 1
            visible: false
        }
    }
}
