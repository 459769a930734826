import QtQuick
import Tuvalek

// The footer of the Hijri section of the time-zone screen: the stored correction with
// its sign in orange, then what it means.
//
//   FooterHijri { valueH: 1; colorEnd: "#808080" }
Row {
    id: root

    property int valueH: 0
    property string colorEnd: "#808080"

    spacing: 4

    FooterHijriViewModel {
        id: vm
        valueH: root.valueH
    }

    TextView {
        anchors.verticalCenter: parent.verticalCenter
        text: vm.valueText
        font: "Roboto-Regular"
        size: vm.valueSize
        foregroundColor: "#FFA500"
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTrId("VALUE_ADJUSTEMENT_HIJRI", vm.dayCount)
        font: FontMap.font("Roboto-Regular", 13)
        color: UIColor.initWithHex(root.colorEnd, 1.0)
    }
}
