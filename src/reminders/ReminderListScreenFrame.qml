import QtQuick
import Tuvalek

// The frame the delete and reorder screens share: the background of the look, the
// grey menu mark and the close button, the title "Reminders" with SAVE, the screen's
// list, and the tab icons at the foot with the reminders icon highlighted.
Item {
    id: root

    default property alias content: listArea.data
    signal closeClicked()
    signal saveClicked()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        source: ReminderLines.pictureSource(Theme.backgroundImage)
        visible: source != ""
        fillMode: Image.Stretch
    }

    Item {
        id: topBar
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 25 }
        height: 32
        ButtonMenu {
            anchors { left: parent.left; leftMargin: 15; verticalCenter: parent.verticalCenter }
            fillColor: "#808080"
        }
        Image {
            objectName: "closeButton"
            anchors { right: parent.right; rightMargin: 15; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            sourceSize: Qt.size(48, 48)
            source: "qrc:/images/" + Theme.closeImage + ".svg"
            TapHandler { onTapped: root.closeClicked() }
        }
    }

    Item {
        id: titleRow
        anchors { left: parent.left; leftMargin: 7; right: parent.right; top: topBar.bottom; topMargin: 30 }
        height: title.implicitHeight
        LabelView {
            id: title
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: "Reminders"
            font: "Rubik-Medium"
            size: 28
            foreground_Color: Theme.textColor
        }
        LabelView {
            objectName: "saveButton"
            anchors { right: parent.right; rightMargin: 15; verticalCenter: parent.verticalCenter }
            text: "SAVE"
            font: "Roboto-Medium"
            size: 14
            foreground_Color: "#2EB3E2"
            TapHandler { onTapped: root.saveClicked() }
        }
    }

    Item {
        id: listArea
        anchors { left: parent.left; right: parent.right; top: titleRow.bottom; topMargin: 30; bottom: toolbar.top; bottomMargin: 10 }
        clip: true
    }

    ToolbarBottom {
        id: toolbar
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        foregroundColor: UIColor.initWithHex(Theme.textColor, 1.0)
    }
}
