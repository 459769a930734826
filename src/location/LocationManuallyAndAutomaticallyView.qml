import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The location screen, shown over the whole window: type a city and pick it from the
// list under the field, locate automatically, or go back to a recent place. It closes
// itself by emitting dismissRequested(). While nobody has answered for location access
// it first asks, over everything else; "Don't allow" puts the cursor in the search field.
//
//   FullScreenCover {
//       shown: vm.locationShown
//       screen: Component { LocationManuallyAndAutomaticallyView {} }
//       onDismissed: vm.locationShown = false
//   }
Item {
    id: root

    signal dismissRequested()
    // Opened where the position was not found: the cursor starts in the search field.
    property bool searchFirst: false

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    LocationManuallyAndAutomaticallyViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
        onFocusReleaseRequested: field.focus = false
    }

    Component.onCompleted: {
        vm.appear()
        if (searchFirst)
            field.forceActiveFocus()
    }

    Connections {
        target: vm.automaticLocation
        function onSearchRequested() { field.forceActiveFocus() }
    }

    readonly property color textColor: UIColor.initWithHex(vm.textColor, 1.0)

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        visible: vm.backgroundImageSource !== ""
        source: vm.backgroundImageSource
        fillMode: Image.Stretch
    }

    Flickable {
        id: content
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            width: content.width

            // The close button.
            Item {
                objectName: "locationClose"
                width: parent.width
                height: 10 + 24 + 30

                Image {
                    id: closeImage
                    anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 10 }
                    width: 24
                    height: 24
                    source: "qrc:/images/" + vm.imageClose + ".svg"
                    sourceSize: Qt.size(48, 48)
                    fillMode: Image.PreserveAspectFit
                }
                TapHandler { onTapped: vm.close() }
            }

            // Why the screen asks: the place stored cannot be read.
            Text {
                objectName: "storedPlaceUnreadable"
                visible: vm.storedPlaceUnreadable
                anchors { left: parent.left; leftMargin: 20 }
                width: root.width * 0.9
                bottomPadding: 20
                wrapMode: Text.WordWrap
                text: qsTrId("STORED_PLACE_UNREADABLE")
                font: FontMap.font("Roboto-Regular", 15)
                color: UIColor.initWithHex(Theme.errorColor, 1.0)
            }

            // The manual field and its underline: the field is as wide as the underline
            // and grows downward, line by line, as a long name wraps.
            TextArea {
                id: field
                objectName: "locationSearchField"
                anchors { left: parent.left; leftMargin: 20 }
                width: root.width * 0.9
                // The gap stays on the trailing side in both directions.
                leftPadding: AppLanguage.appLanguageIndex === 1 ? 8 : 0
                rightPadding: AppLanguage.appLanguageIndex === 1 ? 0 : 8
                topPadding: 6
                bottomPadding: 6
                wrapMode: TextEdit.Wrap
                font: FontMap.font("Roboto-Regular", 22)
                color: root.textColor
                placeholderText: qsTrId("LOCATION_MANUALLY")
                placeholderTextColor: UIColor.initWithHex("#808080", 1.0)
                background: null
                inputMethodHints: Qt.ImhNoPredictiveText
                text: vm.yourLocationManually
                onTextChanged: {
                    if (text === vm.yourLocationManually)
                        return
                    vm.yourLocationManually = text
                    // A pasted line break is not taken.
                    if (text !== vm.yourLocationManually)
                        text = vm.yourLocationManually
                }
                // The return key closes the keyboard instead of starting a new line.
                Keys.onReturnPressed: (event) => { focus = false; event.accepted = true }
                Keys.onEnterPressed: (event) => { focus = false; event.accepted = true }
                onActiveFocusChanged: if (activeFocus) vm.fieldTapped()
            }
            Item { width: 1; height: 4 }
            Rectangle {
                id: underline
                anchors { left: parent.left; leftMargin: 20 }
                width: root.width * 0.9
                height: vm.heightBorder
                color: UIColor.initWithHex(vm.textFieldBorderColor, 1.0)
            }
            Item { width: 1; height: 20 }

            LabelView {
                anchors { left: parent.left; leftMargin: 5 }
                width: Math.min(implicitWidth, column.width - 10)
                opacity: vm.opacityText
                text: "OR"
                font: "Roboto-Regular"
                size: 15
                foreground_Color: vm.textColor
            }
            Item { width: 1; height: 20 }

            // The automatic panel.
            AutomaticLocationPanel {
                objectName: "locateAutomatically"
                width: parent.width
                viewModel: vm.automaticLocation
                textColor: vm.textColor
                opacityText: vm.opacityText
                // Without a position the search is the way on: the cursor goes to the field.
                onSearchRequested: field.forceActiveFocus()
            }
            Item { width: 1; height: 20 }
            HairLine {
                width: parent.width
                color: "#8E8E93"
            }
            Item { width: 1; height: 20 }

            LabelView {
                anchors { left: parent.left; leftMargin: 10 }
                width: Math.min(implicitWidth, column.width - 20)
                opacity: vm.opacityText
                text: "RECENT_LOCATIONS"
                font: "Roboto-Regular"
                size: 18
                foreground_Color: vm.textColor
            }
            Item { width: 1; height: 15 }

            Repeater {
                model: vm.recentLocations

                Item {
                    id: recentRow
                    required property int slot
                    required property string placeText

                    width: column.width
                    height: Math.max(24, recentText.height) + 15

                    Item {
                        objectName: "restoreRecent"
                        anchors { left: parent.left; right: deleteButton.left; top: parent.top; leftMargin: 20; rightMargin: 8 }
                        height: Math.max(24, recentText.height)

                        Image {
                            id: scheduleImage
                            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                            width: 24
                            height: 24
                            source: "qrc:/images/schedule.svg"
                            sourceSize: Qt.size(48, 48)
                        }
                        LabelView {
                            id: recentText
                            anchors { left: scheduleImage.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
                            width: Math.min(implicitWidth, parent.width - 30)
                            opacity: vm.opacityText
                            text: recentRow.placeText
                            font: "Roboto-Regular"
                            size: 17
                            foreground_Color: vm.textColor
                        }
                        TapHandler { onTapped: vm.restoreRecentLocation(recentRow.slot) }
                    }

                    Item {
                        id: deleteButton
                        objectName: "deleteRecent"
                        anchors { right: parent.right; rightMargin: 12; top: parent.top }
                        width: 32
                        height: Math.max(24, recentText.height)

                        Image {
                            anchors.centerIn: parent
                            width: 24
                            height: 24
                            source: "qrc:/images/" + vm.imageClose + ".svg"
                            sourceSize: Qt.size(48, 48)
                        }
                        TapHandler { onTapped: vm.deleteRecentLocation(recentRow.slot) }
                    }
                }
            }
        }
    }

    // The search list, over the content below the field while the field holds text.
    Loader {
        anchors {
            top: parent.top
            topMargin: Math.max(0, underline.y + underline.height + 6 - content.contentY)
            bottom: parent.bottom
            left: parent.left
            right: parent.right
        }
        active: vm.searchShown
        sourceComponent: SearchBarListCity {
            citiesData: vm.cities
            // The choice of a city finished the change of place.
            onDismissRequested: vm.placeChangeFinished()
        }
    }

    // In place of the results while the cities database cannot be read.
    Rectangle {
        visible: vm.citiesUnreadable
        z: 1
        anchors {
            top: parent.top
            topMargin: Math.max(0, underline.y + underline.height + 6 - content.contentY)
            left: parent.left
            right: parent.right
        }
        height: unreadableText.implicitHeight + 24
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
        LabelView {
            id: unreadableText
            anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20; verticalCenter: parent.verticalCenter }
            text: "CITIES_DATABASE_UNREADABLE"
            font: "Roboto-Regular"
            size: 15
            foreground_Color: vm.textColor
        }
    }

    // The question for location access, as the home tab asks its own: before any lookup.
    Loader {
        anchors.fill: parent
        z: 2
        active: vm.automaticLocation.positionQuestion
        sourceComponent: Component {
            TwoButtonAlert {
                objectName: "positionQuestion"
                title: "LOCATION_PROMPT_TITLE"
                message: "LOCATION_PROMPT_MSG"
                button0: "DONT_ALLOW"
                button1: "ALLOW_WHILE_USING_APP"
                onPrimary: vm.automaticLocation.answerPositionQuestion(false)
                onSecondary: vm.automaticLocation.answerPositionQuestion(true)
                onDismissRequested: vm.automaticLocation.answerPositionQuestion(false)
            }
        }
    }

    // After a change of place: the method of the new place could not be looked up.
    DismissAlert {
        objectName: "methodNotice"
        shown: vm.methodNotice !== ""
        titleKey: "Prayer Times Calculation Method"
        message: vm.methodNotice
        onDismissed: vm.closeMethodNotice()
    }

    // The question asked when the user has changed calculation settings by hand.
    CentredDialog {
        id: resetAlert
        width: Math.min(300, root.width - 60)
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: vm.isAlertMSGSettings
        // While it asks, the screen under it takes no tap.
        onAboutToShow: PresentationStack.shown(resetAlert)
        onAboutToHide: PresentationStack.hidden(resetAlert)
        onClosed: PresentationStack.hidden(resetAlert)
        Component.onDestruction: PresentationStack.hidden(resetAlert)
        padding: 20
        topPadding: 18

        background: Rectangle {
            radius: 14
            color: "#F2F2F2"
        }
        header: null
        contentItem: Column {
            spacing: 8
            LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
            LayoutMirroring.childrenInherit: true

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("ALERT")
                font: FontMap.font("Roboto-Medium", 17)
                color: "#000000"
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTrId("ALERT_MSG_SETTING_OFF")
                font: FontMap.font("Roboto-Regular", 14)
                color: "#000000"
            }
        }
        footer: Column {
            HairLine { width: parent.width; color: "#C6C6C8" }
            Row {
                width: parent.width
                height: 46
                LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1

                Item {
                    width: parent.width / 2
                    height: parent.height
                    Text {
                        anchors.centerIn: parent
                        text: qsTrId("RESET")
                        font: FontMap.font("Roboto-Regular", 17)
                        color: UIColor.initWithHex("#0A84FF", 1.0)
                    }
                    TapHandler { onTapped: vm.resetCalculationSettings() }
                }
                HairLine { id: buttonDivider; vertical: true; height: parent.height; color: "#C6C6C8" }
                Item {
                    width: parent.width / 2 - buttonDivider.width
                    height: parent.height
                    Text {
                        anchors.centerIn: parent
                        text: qsTrId("CANCEL")
                        font: FontMap.font("Roboto-Regular", 17)
                        color: UIColor.initWithHex("#0A84FF", 1.0)
                    }
                    TapHandler { onTapped: vm.keepCalculationSettings() }
                }
            }
        }
    }
}
