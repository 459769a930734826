import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// Adds a world city: type a name to search the cities database, or pick a recent city.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    AddCitiesViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
    }

    Component.onCompleted: {
        vm.appear()
        Theme.refresh()
    }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        visible: Theme.backgroundImage !== ""
        source: Theme.backgroundImage !== "" ? "qrc:/images/" + Theme.backgroundImage + ".svg" : ""
        fillMode: Image.PreserveAspectCrop
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: content
            width: scroll.width

            Item { width: 1; height: 10 }
            Item {
                width: parent.width
                height: 24
                Image {
                    objectName: "closeButton"
                    anchors { left: parent.left; leftMargin: 10 }
                    width: 24
                    height: 24
                    sourceSize: Qt.size(48, 48)
                    source: "qrc:/images/" + Theme.closeImage + ".svg"
                    TapHandler { onTapped: root.dismissRequested() }
                }
            }
            Item { width: 1; height: 30 }

            TextField {
                id: field
                objectName: "cityField"
                anchors { left: parent.left; right: parent.right; leftMargin: 17; rightMargin: 17 }
                leftPadding: 0
                rightPadding: 0
                font: FontMap.font("Roboto-Regular", 22)
                color: UIColor.initWithHex(Theme.textColor, 1.0)
                placeholderText: qsTrId("ENTER_THE_NAME_OF_THE_CITY")
                placeholderTextColor: UIColor.initWithHex("#808080", 1.0)
                horizontalAlignment: TextInput.AlignLeft
                background: null
                inputMethodHints: Qt.ImhNoPredictiveText
                text: vm.enterNameCity
                onTextEdited: vm.enterNameCity = text
                onAccepted: focus = false
                onActiveFocusChanged: if (activeFocus) vm.fieldActive = true
            }
            Item { width: 1; height: 4 }
            Rectangle {
                anchors { left: parent.left; leftMargin: 20 }
                width: root.width * 0.9
                height: vm.fieldActive ? 3 : 1
                color: UIColor.initWithHex(vm.fieldActive ? Theme.accentColor : "#808080", 1.0)
            }
            Item { width: 1; height: 20 }

            // The recently added cities, newest first.
            Column {
                visible: vm.showRecent && vm.enterNameCity === ""
                width: parent.width
                LabelView {
                    anchors { left: parent.left; leftMargin: 10 }
                    text: "RECENT_LOCATIONS"
                    font: "Roboto-Regular"
                    size: 15
                    foreground_Color: Theme.textColor
                    opacity: 0.6
                }
                Item { width: 1; height: 10 }
                Repeater {
                    model: vm.recents
                    delegate: Item {
                        id: recentRow
                        required property int number
                        required property string cityName
                        width: content.width
                        height: 44
                        Row {
                            anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                            spacing: 10
                            Image {
                                width: 24
                                height: 24
                                sourceSize: Qt.size(48, 48)
                                source: "qrc:/images/schedule.svg"
                            }
                            LabelView {
                                text: recentRow.cityName
                                font: "Roboto-Regular"
                                size: 17
                                foreground_Color: Theme.textColor
                            }
                        }
                        TapHandler { onTapped: vm.selectRecentCity(recentRow.number) }
                        Image {
                            objectName: "removeRecent"
                            anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
                            width: 24
                            height: 24
                            sourceSize: Qt.size(48, 48)
                            source: "qrc:/images/" + Theme.closeImage + ".svg"
                            TapHandler { onTapped: vm.removeRecentCity(recentRow.number) }
                        }
                    }
                }
            }
        }
    }

    SearchBarListWorldCities {
        visible: vm.enterNameCity !== ""
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: parent.bottom; topMargin: 140; leftMargin: 20 }
        citiesData: vm.results
        onCitySelected: (row) => vm.selectResult(row)
    }

    DismissAlert {
        shown: vm.alertShown
        titleKey: "Error"
        message: vm.alertMessageKey !== "" ? qsTrId(vm.alertMessageKey).arg(vm.alertCityName) : ""
        onDismissed: vm.dismissAlert()
    }
}
