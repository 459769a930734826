import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The list of hand-set UTC offsets; the chosen one is ticked. A tap stores the offset
// and the list stays open. Pushed onto a StackView it goes back by popping itself;
// shown any other way it asks to close with dismissRequested().
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    ChooseYourTimezoneViewModel { id: vm }

    // The ticked row comes into view once the list has its height.
    property bool tickShown: false
    function showTick() {
        if (list.height <= 0)
            return
        const ticked = vm.linesTimezone.indexOfLabel(vm.isSelected)
        if (ticked >= 0)
            list.positionViewAtIndex(ticked, ListView.Center)
        root.tickShown = true
    }
    function appear() {
        vm.appear()
        root.tickShown = false
        root.showTick()
    }

    StackView.onStatusChanged: if (StackView.status === StackView.Active) root.appear()
    Component.onCompleted: root.appear()

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
    }

    TimeZoneNavigationBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: "TIMEZONE_SETTINGS"
        textColor: vm.textColor
        onBackTapped: {
            if (root.StackView.view)
                root.StackView.view.pop()
            else
                root.dismissRequested()
        }
    }

    ListView {
        id: list
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; leftMargin: 16; rightMargin: 16; topMargin: 8 }
        clip: true
        model: vm.linesTimezone
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        footer: Item { width: 1; height: 24 }
        onHeightChanged: if (!root.tickShown) root.showTick()

        delegate: Rectangle {
            id: row
            required property int index
            required property string label
            required property bool checked

            width: list.width
            height: 46
            color: UIColor.initWithHex(vm.backgroundColorCard, 1.0)
            // The rows make one card: rounded at its two ends only.
            radius: index === 0 || index === list.count - 1 ? 10 : 0

            Rectangle {
                // Squares the inner corners of the first and last rows.
                visible: list.count > 1 && (row.index === 0 || row.index === list.count - 1)
                anchors { left: parent.left; right: parent.right }
                y: row.index === 0 ? parent.height / 2 : 0
                height: parent.height / 2
                color: parent.color
            }
            HairLine {
                visible: row.index > 0
                anchors { top: parent.top; left: parent.left; leftMargin: 16; right: parent.right }
                color: "#8E8E93"
                opacity: 0.5
            }

            TextView {
                anchors { left: parent.left; leftMargin: 16; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                horizontalAlignment: Text.AlignLeft
                text: row.label
                font: "Roboto-Regular"
                size: 14
                foregroundColor: vm.textColor
            }
            SymbolIcon {
                id: mark
                anchors { right: parent.right; rightMargin: 16 + 10; verticalCenter: parent.verticalCenter }
                width: row.checked ? 17 : 0
                height: 17
                visible: row.checked
                symbol: "checkmark"
                color: UIColor.initWithHex(Theme.accentColor, 1.0)
            }

            TapHandler { onTapped: vm.selectTimezone(row.label) }
        }
    }
}
