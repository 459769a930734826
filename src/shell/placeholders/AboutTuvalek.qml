import QtQuick
import Tuvalek

// Stands in for the about screen until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "ABOUT_TUVALEK"
    onBackTapped: root.dismissRequested()
}
