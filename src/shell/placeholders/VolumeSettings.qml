import QtQuick
import Tuvalek

// Stands in for the athan settings until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "VOLUME"
    onBackTapped: root.dismissRequested()
}
