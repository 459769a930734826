import QtQuick
import Tuvalek

// Stands in for the dark-mode settings until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "DARK_MODE"
    onBackTapped: root.dismissRequested()
}
