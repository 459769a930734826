import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The maker's applications for phone and tablet, shown as a sheet from the side menu:
// one card each, this application first; a tap opens the application's store page. It
// closes itself by emitting dismissRequested().
Item {
    id: root
    signal dismissRequested()

    MakerAppsListViewModel { id: vm }
    Component.onCompleted: vm.appear()

    AboutScreenFrame {
        anchors.fill: parent
        model: vm
        onBackTapped: root.dismissRequested()

        ListView {
            id: list
            anchors.fill: parent
            anchors.margins: 16
            anchors.topMargin: 0
            clip: true
            spacing: 14
            boundsBehavior: Flickable.StopAtBounds
            model: vm.apps
            header: Item {
                width: list.width
                height: heading.implicitHeight + 10
                TextView {
                    id: heading
                    anchors { left: parent.left; leftMargin: 4 }
                    width: Math.min(implicitWidth, parent.width)
                    text: "IPHONE_IPAD_APPS"
                    font: "Rubik-Medium"
                    size: 18
                    foregroundColor: vm.textColor
                }
            }

            delegate: Rectangle {
                id: card
                required property var modelData
                required property int index
                width: list.width
                height: Math.max(50, texts.implicitHeight) + 20
                radius: 10
                color: UIColor.initWithHex(vm.cardColor, 1.0)

                Image {
                    id: icon
                    anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
                    width: 50
                    height: 50
                    source: card.modelData.icon
                    sourceSize: Qt.size(100, 100)
                    fillMode: Image.PreserveAspectFit
                }
                Column {
                    id: texts
                    anchors { left: icon.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 0.5
                    TextView {
                        width: parent.width
                        // Leading in both directions, Latin names included.
                        horizontalAlignment: Text.AlignLeft
                        text: card.modelData.name
                        font: "Rubik-Medium"
                        size: 18
                        foregroundColor: vm.textColor
                    }
                    TextView {
                        width: parent.width
                        horizontalAlignment: Text.AlignLeft
                        text: card.modelData.description
                        font: "Roboto-Regular"
                        size: 12
                        foregroundColor: vm.subTitleColor
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: vm.openApp(card.index) }
            }
        }
    }
}
