import QtQuick
import Tuvalek

// Stands in for the home look editor until it arrives. Leaving it writes what every way
// out of the editor writes, which removes it from the side menu and gives the main view
// its tabs back.
PlaceholderScreen {
    title: "LOOK_CUSTOMIZATION"
    onBackTapped: actions.leaveLookCustomization()

    TabScreenPlaceholderViewModel { id: actions }
}
