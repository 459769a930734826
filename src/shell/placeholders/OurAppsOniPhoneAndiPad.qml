import QtQuick
import Tuvalek

// Stands in for the maker's iPhone and iPad applications until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "APPS_IPAD"
    onBackTapped: root.dismissRequested()
}
