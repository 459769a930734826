import QtQuick
import Tuvalek

// Stands in for the calendar export until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "EXPORT_APPLE_CALENDAR"
    onBackTapped: root.dismissRequested()
}
