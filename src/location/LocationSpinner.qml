import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The small turning indicator of the location views, in the application's blue.
BusyIndicator {
    implicitWidth: 22
    implicitHeight: 22
    padding: 0
    running: visible
    palette.dark: UIColor.initWithHex(Theme.accentColor, 1.0)
}
