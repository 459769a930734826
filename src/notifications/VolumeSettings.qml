import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The athan settings of every prayer: for each, how its notification sounds and, while
// it is ON, which athan plays.
Item {
    id: root

    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    Component.onCompleted: Theme.refresh()

    VolumeSettingsModel { id: rowsModel }

    Rectangle {
        anchors.fill: parent
        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
    }
    Image {
        anchors.fill: parent
        visible: Theme.look !== 1 && Theme.backgroundImage !== ""
        source: visible ? "qrc:/images/" + Theme.backgroundImage + ".svg" : ""
        fillMode: Image.Stretch
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 10 + 24 + 20

        Image {
            anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 10 }
            width: 24
            height: 24
            sourceSize: Qt.size(48, 48)
            source: "qrc:/images/" + Theme.closeImage + ".svg"
            TapHandler { margin: 10; onTapped: root.dismissRequested() }
        }
    }

    // A Flickable rather than a ScrollView: a ScrollView does not follow a mouse drag.
    Flickable {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: rows.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: rows
            width: parent.width

            Repeater {
                model: rowsModel
                PrayerSoundModeRow {
                    required prayerName
                    required keyMode
                    required keyImage
                    required modeVolume
                    required valueAthan
                    width: parent.width
                    txtC: Theme.textColor
                }
            }
        }
    }
}
