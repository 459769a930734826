import QtQuick
import QtQuick.Layouts
import Tuvalek

// The frame of the reorder and delete screens: the look's background, a decorative
// menu button and the close button, the title with SAVE, the list in between and the tab
// icons at the foot.
Item {
    id: frame

    default property alias content: body.data
    signal closeRequested()
    signal saveRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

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

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 15
            Layout.rightMargin: 15
            ButtonMenu { fillColor: "#808080" }
            Item { Layout.fillWidth: true }
            Image {
                objectName: "closeButton"
                Layout.preferredWidth: 24
                Layout.preferredHeight: 24
                sourceSize: Qt.size(48, 48)
                source: "qrc:/images/" + Theme.closeImage + ".svg"
                TapHandler { onTapped: frame.closeRequested() }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 30
            Layout.leftMargin: 7
            Layout.rightMargin: 15
            Layout.bottomMargin: 30
            Text {
                Layout.fillWidth: true
                text: qsTrId("WORLD_CITIES")
                font: FontMap.font("Rubik-Medium", 28)
                color: UIColor.initWithHex(Theme.textColor, 1.0)
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
            }
            Item {
                objectName: "saveButton"
                implicitWidth: saveLabel.implicitWidth + 16
                implicitHeight: 32
                LabelView {
                    id: saveLabel
                    anchors.centerIn: parent
                    text: "SAVE"
                    font: "Roboto-Medium"
                    size: 14
                    foreground_Color: Theme.accentColor
                }
                TapHandler { onTapped: frame.saveRequested() }
            }
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        ToolbarBottom {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 12
            Layout.topMargin: 8
            foregroundColor: UIColor.initWithHex(Theme.textColor, 1.0)
        }
    }
}
