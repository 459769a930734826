import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tuvalek

// The world-cities tab: the saved cities in the user's order, each as a card; the add
// button, and a menu to delete or reorder them.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    WorldCitiesViewModel { id: vm }
    MenuHostViewModel { id: host }

    function comeIntoView() {
        Theme.refresh()
        vm.appear()
    }
    Component.onCompleted: if (visible) comeIntoView()
    onVisibleChanged: visible ? comeIntoView() : vm.disappear()
    Component.onDestruction: vm.disappear()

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

    // A tap anywhere on the tab closes the prayer list's Hijri panel: here for the header,
    // and in the list for the cards and the space below them.
    TapHandler { onTapped: vm.resetHijriPanelFlag() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Item {
                id: menuButton
                anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 25 }
                width: 44
                height: 32
                ButtonMenu {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    fillColor: Theme.textColor
                }
                TapHandler { onTapped: host.openMenu() }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 30
            Layout.leftMargin: 7
            Layout.rightMargin: 3
            Layout.bottomMargin: 20
            Text {
                Layout.fillWidth: true
                text: qsTrId("WORLD_CITIES")
                font: FontMap.font("Rubik-Medium", 25)
                color: UIColor.initWithHex(Theme.textColor, 1.0)
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            Image {
                objectName: "addButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                Layout.rightMargin: 15
                sourceSize: Qt.size(48, 48)
                source: Theme.dark ? "qrc:/images/add_white.svg" : "qrc:/images/add.svg"
                TapHandler { onTapped: vm.addOpen = true }
            }
            Item {
                objectName: "moreButton"
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                Image {
                    anchors.centerIn: parent
                    width: 24
                    height: 24
                    sourceSize: Qt.size(48, 48)
                    source: Theme.dark ? "qrc:/images/more_vert_white.svg" : "qrc:/images/more_vert.svg"
                }
                TapHandler { onTapped: menu.open() }
                DropDownMenu {
                    id: menu
                    boxWidth: 180
                    MenuItem {
                        contentItem: LabelView { text: "Delete"; font: "Rubik-Medium"; size: 16; foreground_Color: Theme.textColor }
                        onTriggered: vm.deleteCities()
                    }
                    MenuItem {
                        enabled: vm.cards.count > 1
                        contentItem: LabelView {
                            text: "CHANGE_ORDER"
                            font: "Rubik-Medium"
                            size: 16
                            foreground_Color: Theme.textColor
                            opacity: parent.enabled ? 1 : 0.4
                        }
                        onTriggered: vm.changeOrder()
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "cityList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: vm.cards
            boundsBehavior: Flickable.StopAtBounds
            ScrollIndicator.vertical: ScrollIndicator {}

            // The tab's own tap within the list. Qt Quick offers a press to the handlers of
            // what holds a list only after the list has taken it, so the tab's handler above
            // never sees it; one in the list lies in its content, which the list follows a
            // drag over without taking the press.
            TapHandler { onTapped: vm.resetHijriPanelFlag() }

            delegate: Column {
                id: row
                required property int index
                required property string cityName
                required property string hoursNumber
                required property string hoursNumberMsg
                required property bool showHoursNumber
                required property string timeNowFormat
                required property string prayerNow
                required property string prayerTimeNow
                required property var times
                required property int currentIndex
                required property string sign
                required property string countdown
                required property bool expanded
                width: list.width
                spacing: 0

                DisplayCity {
                    width: parent.width
                    cityName: row.cityName
                    hoursNumber: row.hoursNumber
                    hoursNumberMsg: row.hoursNumberMsg
                    showHoursNumber: row.showHoursNumber
                    timeNowFormat: row.timeNowFormat
                    prayerNow: row.prayerNow
                    prayerTimeNow: row.prayerTimeNow
                    times: row.times
                    currentIndex: row.currentIndex
                    sign: row.sign
                    countdown: row.countdown
                    expanded: row.expanded
                    colorText: Theme.textColor
                    onToggleRequested: vm.toggleExpanded(row.index)
                }
                HairLine {
                    width: parent.width
                    points: 1
                    color: UIColor.initWithHex(Theme.textColor, 1.0)
                    opacity: 0.6
                }
                Item { width: 1; height: 10 }
            }
        }
    }

    DismissAlert {
        shown: vm.alertShown
        titleKey: vm.alertTitle
        message: qsTrId(vm.alertMessage)
        onDismissed: vm.dismissAlert()
    }

    FullScreenCover {
        shown: vm.addOpen
        screen: Component { AddCitiesView {} }
        onDismissed: {
            vm.addOpen = false
            vm.reload()
        }
    }
    FullScreenCover {
        shown: vm.deleteOpen
        screen: Component { DeleteWorldCities {} }
        onDismissed: {
            vm.deleteOpen = false
            vm.reload()
        }
    }
    FullScreenCover {
        shown: vm.reorderOpen
        screen: Component { ChangeOrderWorldCities {} }
        onDismissed: {
            vm.reorderOpen = false
            vm.reload()
        }
    }

    Loader {
        anchors.fill: parent
        active: host.menuOpen
        sourceComponent: Component { MenuBar {} }
    }
}
