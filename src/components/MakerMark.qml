import QtQuick
import Tuvalek

// The maker's mark: the logo "from_vantore" fitted into the view, and over it the
// localised word that credits the maker ("FROM_MAKER"), in the space the picture leaves
// for it.
//
//   MakerMark { width: 140; height: 47 }
Item {
    id: root

    Image {
        id: logo
        anchors.fill: parent
        source: "qrc:/images/from_vantore.svg"
        sourceSize: Qt.size(Math.max(1, root.width) * 2, Math.max(1, root.height) * 2)
        fillMode: Image.PreserveAspectFit
    }

    Text {
        objectName: "makerCredit"
        // The picture is 240 × 80; the word's baseline stands 24 from its top, at size 16.
        readonly property real unit: logo.paintedHeight / 80
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - logo.paintedHeight) / 2 + 24 * unit - baselineOffset
        visible: unit > 0
        text: qsTrId("FROM_MAKER")
        font: FontMap.font("Roboto-Regular", Math.max(1, 16 * unit))
        color: "#8E8E93"
    }
}
