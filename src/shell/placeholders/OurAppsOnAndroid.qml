import QtQuick
import Tuvalek

// Stands in for the maker's Android applications until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "APPS_ANDROID"
    onBackTapped: root.dismissRequested()
}
