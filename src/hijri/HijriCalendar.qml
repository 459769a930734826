import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The Hijri correction screen: five rows from "+2" to "-2", the stored correction
// ticked. A tap stores the row's value at once; the screen stays open. Pushed onto a
// StackView it goes back by popping itself; shown any other way it asks to close with
// dismissRequested().
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    HijriCalendarViewModel { id: vm }

    function appear() {
        Theme.refresh()
        vm.applyStoredCorrection()
    }
    StackView.onStatusChanged: if (StackView.status === StackView.Active) root.appear()
    Component.onCompleted: root.appear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.backgroundColor, 1.0)
    }

    TimeZoneNavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: "HIJRI_CALENDAR"
        textColor: Theme.textColor
        onBackTapped: {
            if (root.StackView.view)
                root.StackView.view.pop()
            else
                root.dismissRequested()
        }
    }

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; leftMargin: 16; rightMargin: 16; topMargin: 16 }
        height: rowsColumn.implicitHeight
        radius: 10
        color: UIColor.initWithHex(Theme.cardColor, 1.0)
        clip: true

        Column {
            id: rowsColumn
            width: parent.width

            Repeater {
                model: vm.rows

                Item {
                    required property var modelData
                    required property int index
                    width: rowsColumn.width
                    height: 48

                    TextView {
                        anchors { left: parent.left; leftMargin: 16; right: tick.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignLeft
                        text: modelData.text
                        font: "Roboto-Regular"
                        size: 17
                        foregroundColor: Theme.textColor
                    }
                    SymbolIcon {
                        id: tick
                        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                        width: 18
                        height: 18
                        symbol: "checkmark"
                        color: "#2EB3E2"
                        visible: vm.selectedValue === modelData.value
                    }
                    HairLine {
                        visible: index > 0
                        anchors { top: parent.top; left: parent.left; leftMargin: 16; right: parent.right }
                        color: UIColor.initWithHex(Theme.separatorColor, 1.0)
                    }
                    TapHandler { onTapped: vm.selectCorrection(modelData.value) }
                }
            }
        }
    }
}
