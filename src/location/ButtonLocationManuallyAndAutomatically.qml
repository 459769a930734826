import QtQuick
import QtQuick.Controls.impl
import Tuvalek

// The place line at the top of the prayer screens: the mark and the name of the stored
// place, with a note under it. The whole line is one button that opens the location
// screen over the whole window.
//
//   ButtonLocationManuallyAndAutomatically {
//       imagePostion: imagePosition.value          // "image_position"
//       yourPositionCity: cityCountry.value
//       checkMsgLocation: msgLocation.value        // "msg_location_red_not"
//       font: "Rubik-Medium"; size: 28; foregroundColor: theme.textColor
//   }
Item {
    id: root

    property string imagePostion
    property string yourPositionCity
    property string checkMsgLocation
    // The place text is always drawn in "Rubik-Medium"; the property is kept for callers.
    property string font: "Rubik-Medium"
    property real size: 28
    property string foregroundColor: "#000000"
    // The location screen this line opened is up.
    readonly property bool locationShown: vm.isClickedInLocationManuallyAndAutomatically

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight

    ButtonLocationManuallyAndAutomaticallyViewModel {
        id: vm
        imagePostion: root.imagePostion
        yourPositionCity: root.yourPositionCity
        checkMsgLocation: root.checkMsgLocation
    }

    Column {
        id: content
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width > 0 ? root.width : implicitWidth)
        spacing: 8

        // Locating: a spinner and "LOCATE_AUTOMATICALLY".
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.label === ButtonLocationManuallyAndAutomaticallyViewModel.Locating
            spacing: 4
            LocationSpinner { anchors.verticalCenter: parent.verticalCenter; running: parent.visible }
            LabelView {
                anchors.verticalCenter: parent.verticalCenter
                text: "LOCATE_AUTOMATICALLY"
                font: "Rubik-Medium"
                size: 18
                foreground_Color: root.foregroundColor
            }
        }

        // The position was not found: the orange mark and "POSITION_NOT_FOUND"; no place
        // and nothing looked up: the orange mark and the way to the search.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.label === ButtonLocationManuallyAndAutomaticallyViewModel.PositionNotFound
                     || vm.label === ButtonLocationManuallyAndAutomaticallyViewModel.NoPlace
            spacing: 4
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "qrc:/images/pin_orange.svg"
                sourceSize: Qt.size(48, 48)
                fillMode: Image.PreserveAspectFit
            }
            LabelView {
                objectName: "positionNotFound"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, (root.width > 0 ? root.width : implicitWidth + 28) - 28)
                text: vm.label === ButtonLocationManuallyAndAutomaticallyViewModel.NoPlace
                      ? "SEARCH_YOUR_CITY" : "POSITION_NOT_FOUND"
                font: "Rubik-Medium"
                size: 18
                foreground_Color: root.foregroundColor
            }
        }

        // The place: its mark and its name.
        Row {
            id: placeRow
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.label !== ButtonLocationManuallyAndAutomaticallyViewModel.Locating
                     && vm.label !== ButtonLocationManuallyAndAutomaticallyViewModel.PositionNotFound
                     && vm.label !== ButtonLocationManuallyAndAutomaticallyViewModel.NoPlace
            spacing: 0
            // The plain black pin takes the text colour, so it stays visible on dark looks;
            // the coloured marks keep their own colours.
            IconImage {
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: vm.markImage !== "" ? "qrc:/images/" + vm.markImage + ".svg" : ""
                sourceSize: Qt.size(48, 48)
                fillMode: Image.PreserveAspectFit
                color: vm.markImage === "pin" ? UIColor.initWithHex(root.foregroundColor, 1.0) : "transparent"
            }
            LabelView {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, (root.width > 0 ? root.width : implicitWidth + 24) - 24)
                text: root.yourPositionCity
                font: "Rubik-Medium"
                size: root.size
                foreground_Color: root.foregroundColor
            }
        }

        // The note: why the place may be out of date, or that it was chosen by hand.
        LabelView {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: vm.note !== ""
            width: Math.min(implicitWidth, root.width > 0 ? root.width - 16 : implicitWidth)
            opacity: 0.6
            text: vm.note
            font: "Roboto-Regular"
            size: vm.label === ButtonLocationManuallyAndAutomaticallyViewModel.AccessDenied ? 10 : 12.5
            foreground_Color: root.foregroundColor
        }
    }

    TapHandler { onTapped: vm.open() }

    FullScreenCover {
        shown: vm.isClickedInLocationManuallyAndAutomatically
        screen: Component { LocationManuallyAndAutomaticallyView { searchFirst: vm.searchFirst } }
        onDismissed: vm.isClickedInLocationManuallyAndAutomatically = false
    }
}
