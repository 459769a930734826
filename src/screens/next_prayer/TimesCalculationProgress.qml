import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The recomputation cover: a white page with the loading picture, a short bar that fills
// in three one-second steps with its title under it, and the maker's mark near the
// bottom. At the end it writes "is_time_calculation_progress" back to false, which
// closes it.
Item {
    id: root

    signal dismissRequested()

    // The bar fills from the leading edge: from the right in Arabic.
    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    TimesCalculationProgressViewModel {
        id: vm
        shown: root.visible
        onFinished: root.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -root.height * 0.1
        spacing: root.height * vm.spacingValue

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(root.width, root.height) * 0.17 * 1.4
            height: width
            source: "qrc:/images/loading_01.svg"
            sourceSize: Qt.size(width * 2, height * 2)
            fillMode: Image.PreserveAspectFit
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: root.height * 0.02
            topPadding: root.height * 0.06

            ProgressBar {
                id: bar
                anchors.horizontalCenter: parent.horizontalCenter
                width: root.width * 0.17
                from: 0
                to: 100
                value: vm.progress
                background: Rectangle { implicitHeight: 4; color: "#E5E5EA" }
                contentItem: Item {
                    implicitHeight: 4
                    Rectangle {
                        anchors.left: parent.left
                        width: bar.position * parent.width
                        height: parent.height
                        color: UIColor.initWithHex("#FFB800", 1.0)
                    }
                }
            }

            LabelView {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "TIME_CAL_PROG"
                font: "Rubik-Medium"
                size: 17
                foreground_Color: "#000000"
            }
        }
    }

    MakerMark {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: root.height * 0.05 }
        width: root.width * 0.35
        height: width / 3
    }
}
