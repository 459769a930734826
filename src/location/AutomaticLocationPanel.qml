import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The location screen's locate-automatically button, whose label follows the panel's
// state. Without a position it asks for the search instead (searchRequested()).
AbstractButton {
    id: panel

    required property AutomaticLocationPanelViewModel viewModel
    // The screen's text colour and the opacity of its secondary lines.
    property string textColor
    property real opacityText

    signal searchRequested()

    readonly property bool noFix: viewModel.automaticPanel === AutomaticLocationPanelViewModel.NoFix

    height: automaticLabel.height + 8
    enabled: !viewModel.buttonAutolocation || noFix
    opacity: enabled || viewModel.automaticPanel === AutomaticLocationPanelViewModel.NoNetwork ? 1 : 0.55
    onClicked: noFix ? panel.searchRequested() : viewModel.saveAutomaticLocation()
    background: null
    contentItem: Item {}

    Loader {
        id: automaticLabel
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        sourceComponent: {
            switch (viewModel.automaticPanel) {
            case AutomaticLocationPanelViewModel.NoNetwork: return noNetworkLabel
            case AutomaticLocationPanelViewModel.AccessDenied: return deniedLabel
            case AutomaticLocationPanelViewModel.NotDetermined: return notDeterminedLabel
            case AutomaticLocationPanelViewModel.WhenInUse: return whenInUseLabel
            case AutomaticLocationPanelViewModel.NoFix: return noFixLabel
            default: return waitingLabel
            }
        }
    }

    Component {
        id: noNetworkLabel
        Item {
            width: parent ? parent.width : 0
            implicitHeight: Math.max(24, noNetworkText.height)
            Image {
                id: orangePin
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: 24
                height: 24
                source: "qrc:/images/location_orange.svg"
                sourceSize: Qt.size(48, 48)
            }
            LabelView {
                id: noNetworkText
                anchors { left: orangePin.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, parent.width - 54)
                opacity: 0.6
                text: "LAST_LOCATION_USED_ENABLE_NETWORKING"
                font: "Roboto-Regular"
                size: 15
                foreground_Color: panel.textColor
            }
        }
    }
    Component {
        id: deniedLabel
        Item {
            width: parent ? parent.width : 0
            implicitHeight: deniedText.height
            LabelView {
                id: deniedText
                anchors { left: parent.left; leftMargin: 10 }
                width: Math.min(implicitWidth, parent.width - 20)
                text: "LOCATION_DENIED"
                font: "Roboto-Regular"
                size: 13
                foreground_Color: "#ffc526"
            }
        }
    }
    Component {
        id: notDeterminedLabel
        Column {
            width: parent ? parent.width : 0
            spacing: 4
            Item {
                width: parent.width
                height: 24
                LocationSpinner {
                    id: notDeterminedSpinner
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                }
                LabelView {
                    anchors { left: notDeterminedSpinner.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    width: Math.min(implicitWidth, parent.width - 54)
                    text: "LOCATE_AUTOMATICALLY"
                    font: "Roboto-Regular"
                    size: 17
                    foreground_Color: panel.textColor
                }
            }
            Item {
                width: parent.width
                height: notDeterminedPlace.height
                LabelView {
                    id: notDeterminedPlace
                    anchors { left: parent.left; leftMargin: 30 }
                    width: Math.min(implicitWidth, parent.width - 40)
                    opacity: panel.opacityText
                    text: viewModel.placeText
                    font: "Roboto-Regular"
                    size: 15
                    foreground_Color: panel.textColor
                }
            }
        }
    }
    Component {
        id: whenInUseLabel
        Column {
            width: parent ? parent.width : 0
            spacing: 4
            Item {
                width: parent.width
                height: 24
                Item {
                    id: whenInUseMark
                    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    width: 24
                    height: 24
                    Image {
                        anchors.fill: parent
                        visible: viewModel.cityNameLocation !== ""
                        source: "qrc:/images/location_blue.svg"
                        sourceSize: Qt.size(48, 48)
                    }
                    LocationSpinner {
                        anchors.centerIn: parent
                        visible: viewModel.cityNameLocation === ""
                        running: visible
                    }
                }
                LabelView {
                    anchors { left: whenInUseMark.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                    width: Math.min(implicitWidth, parent.width - 54)
                    text: "LOCATE_AUTOMATICALLY"
                    font: "Roboto-Regular"
                    size: 17
                    foreground_Color: panel.textColor
                }
            }
            Item {
                width: parent.width
                height: whenInUsePlace.height
                LabelView {
                    id: whenInUsePlace
                    anchors { left: parent.left; leftMargin: 54 }
                    width: Math.min(implicitWidth, parent.width - 64)
                    opacity: panel.opacityText
                    text: viewModel.placeText
                    font: "Roboto-Regular"
                    size: viewModel.cityNameLocation === "" ? 18 : 15
                    foreground_Color: panel.textColor
                }
            }
        }
    }
    Component {
        id: noFixLabel
        Item {
            width: parent ? parent.width : 0
            implicitHeight: Math.max(24, noFixText.height)
            Image {
                id: greyPin
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: 24
                height: 24
                source: "qrc:/images/location_orange.svg"
                sourceSize: Qt.size(48, 48)
            }
            LabelView {
                id: noFixText
                anchors { left: greyPin.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, parent.width - 54)
                opacity: 0.6
                text: "LOCATION_NO_FIX"
                font: "Roboto-Regular"
                size: 15
                foreground_Color: panel.textColor
            }
        }
    }
    Component {
        id: waitingLabel
        Item {
            width: parent ? parent.width : 0
            implicitHeight: 24
            LocationSpinner {
                anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            }
        }
    }
}
