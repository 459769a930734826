import QtQuick
import Tuvalek

// The tab icons at the foot of the list-editing screens, which cover the tab bar; the
// icon of the list being edited is highlighted. Takes no touches, so the others are
// drawn faint rather than as tabs.
Row {
    id: root

    // The colour of the three other icons, as the surrounding screen draws its texts.
    property color foregroundColor: "#000000"

    spacing: 50

    ToolbarBottomViewModel { id: vm }
    Component.onCompleted: vm.highlightCurrentList()

    SymbolIcon { width: 24; height: 24; symbol: "clock.fill"; color: root.foregroundColor; opacity: vm.idleOpacity }
    SymbolIcon { width: 24; height: 24; symbol: "text.justify"; color: root.foregroundColor; opacity: vm.idleOpacity }
    SymbolIcon { width: 24; height: 24; symbol: "alarm"; color: UIColor.initWithHex(vm.colorInReminders, 1.0); opacity: vm.opacityInReminders }
    SymbolIcon { width: 24; height: 24; symbol: "network"; color: UIColor.initWithHex(vm.colorInWorldCities, 1.0); opacity: vm.opacityInWorldCities }
    SymbolIcon { width: 24; height: 24; symbol: "safari"; color: root.foregroundColor; opacity: vm.idleOpacity }
}
