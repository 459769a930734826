import QtQuick
import Tuvalek

// The language chooser: the five languages, each in its own name, the current one
// marked. On the first launch it has no back button: choosing is the only way on.
SettingsScreenFrame {
    id: root

    signal dismissRequested()

    settingsFrame: SettingsFrame { id: frame; variant: SettingsFrame.Language }

    LanguageSettingsViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
    }

    Component.onCompleted: {
        frame.appear()
        vm.appear()
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        topPadding: 20

        SettingsBackButton {
            visible: !vm.showLanguageSettings
            anchors { left: parent.left; leftMargin: 10 }
            height: visible ? implicitHeight + 15 : 0
            onTapped: root.dismissRequested()
        }

        Item { width: 1; height: 16 }

        TextView {
            anchors { left: parent.left; leftMargin: 36 }
            width: parent.width - 72
            text: "LANGUAGE"
            font: "Rubik-Medium"
            size: 18
            foregroundColor: frame.textColor
            horizontalAlignment: Text.AlignLeft
        }

        Item { width: 1; height: 8 }

        Rectangle {
            anchors { left: parent.left; right: parent.right; leftMargin: 20; rightMargin: 20 }
            height: choices.height
            radius: 10
            color: UIColor.initWithHex(frame.backgroundColorCard, 1.0)

            Column {
                id: choices
                width: parent.width

                Repeater {
                    model: vm.rows

                    Column {
                        required property var modelData
                        required property int index
                        width: choices.width

                        HairLine {
                            visible: index > 0
                            anchors { left: parent.left; leftMargin: 16; right: parent.right }
                            color: "#C6C6C8"
                        }
                        SettingsChoiceRow {
                            width: parent.width
                            text: modelData.label
                            size: 18
                            textColor: frame.textColor
                            chosen: vm.selectedIndex === modelData.index
                            onTapped: vm.choose(modelData.index)
                        }
                    }
                }
            }
        }
    }
}
