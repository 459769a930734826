import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// A drop-down menu that stands among the screens shown over the window: Escape closes
// it alone, not the screen it was opened on, and that screen takes no input while it is
// open (see PresentationStack). Every drop-down has this one look: a rounded box in the
// theme's colours with a one-point border, its rows' words and highlight in the theme's
// colours too.
//
//   DropDownMenu {
//       id: unitMenu
//       MenuItem { text: qsTrId("hours"); onTriggered: vm.selectTimeUnit("hours") }
//   }
Menu {
    id: menu

    // The box's width, which its rows take.
    property real boxWidth: 200

    // Escape is taken by the window for all (see PresentationStack.takeEscapeKey).
    closePolicy: Popup.CloseOnPressOutside
    onAboutToShow: PresentationStack.shown(menu)
    onAboutToHide: PresentationStack.hidden(menu)
    onClosed: PresentationStack.hidden(menu)
    Component.onDestruction: PresentationStack.hidden(menu)

    // What the rows draw with: their words, the row under the pointer, the row pressed.
    palette.windowText: UIColor.initWithHex(Theme.textColor, 1.0)
    palette.light: UIColor.initWithHex(Theme.backgroundColor, 1.0)
    palette.midlight: UIColor.initWithHex(Theme.separatorColor, 1.0)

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
        radius: 8

        HairLine {
            id: onePoint
            points: 1
            visible: false
        }
    }
}
