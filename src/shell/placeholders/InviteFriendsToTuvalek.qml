import QtQuick
import Tuvalek

// Stands in for the invite-friends sheet until it arrives.
PlaceholderScreen {
    id: root
    signal dismissRequested()
    title: "INVITE_FRIENDS"
    onBackTapped: root.dismissRequested()
}
