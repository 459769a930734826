import QtQuick
import Tuvalek

// Stands in for the current-version screen until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "CURRENT_VERSION"
    onBackTapped: root.dismissRequested()
}
