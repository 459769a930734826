import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The form of one reminder, shared by the add and the edit form: name, prayers, offset
// with its unit, before or after the athan, weekdays and sound. The close button leaves
// without saving; SAVE checks the entries and either shows what is missing or saves and
// closes.
Item {
    id: root

    property alias editing: vm.editing
    signal dismissRequested()

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    ReminderFormViewModel {
        id: vm
        onDismissRequested: root.dismissRequested()
        onFocusReleased: nameField.focus = false
        onFormChanged: if (nameField.text !== vm.addReminderName) nameField.text = vm.addReminderName
    }
    Component.onCompleted: {
        Theme.refresh()
        vm.appear()
        nameField.text = vm.addReminderName
    }

    readonly property string textColor: Theme.textColor
    readonly property color textQColor: UIColor.initWithHex(Theme.textColor, 1.0)
    readonly property var prayerNames: ["Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"]
    readonly property var weekdayLetters: ["M", "T", "W", "Th", "F", "S", "Su"]

    component SectionHeading: Row {
        property string text
        property string icon
        spacing: 10
        SymbolIcon { width: 24; height: 24; symbol: parent.icon; color: root.textQColor; anchors.verticalCenter: parent.verticalCenter }
        LabelView { text: parent.text; font: "Roboto-Regular"; size: 17; foreground_Color: root.textColor; anchors.verticalCenter: parent.verticalCenter }
    }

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
        id: headerRow
        anchors { left: parent.left; leftMargin: 10; right: parent.right; top: parent.top; topMargin: 20 }
        height: 44
        Image {
            objectName: "closeButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 24
            height: 24
            sourceSize: Qt.size(48, 48)
            source: "qrc:/images/" + Theme.closeImage + ".svg"
            TapHandler { onTapped: vm.closeWithoutSaving() }
        }
        LabelView {
            objectName: "saveButton"
            anchors { right: parent.right; rightMargin: 15; verticalCenter: parent.verticalCenter }
            text: "SAVE"
            font: "Roboto-Medium"
            size: 14
            foreground_Color: "#2EB3E2"
            TapHandler { onTapped: vm.saveReminder() }
        }
    }

    TextArea {
        id: nameField
        objectName: "nameField"
        anchors { left: parent.left; leftMargin: 17; right: parent.right; rightMargin: 17; top: headerRow.bottom; topMargin: 20 }
        placeholderText: qsTrId("ADD_REMINDER_NAME")
        placeholderTextColor: "#A9A9A9"
        font: FontMap.font("Roboto-Regular", 22)
        color: root.textQColor
        wrapMode: TextEdit.Wrap
        horizontalAlignment: TextEdit.AlignLeft
        background: Item {}
        padding: 0
        onActiveFocusChanged: if (activeFocus) vm.highlightNameField()
        onTextChanged: {
            if (text === vm.addReminderName)
                return
            vm.setName(text)
            // A line break ends the editing and is never kept.
            if (text !== vm.addReminderName)
                text = vm.addReminderName
        }
    }
    Rectangle {
        id: underline
        anchors { left: parent.left; leftMargin: 20; top: nameField.bottom; topMargin: 8 }
        width: 0.9 * (root.width - 20)
        height: vm.nameHighlighted ? 3 : 1
        color: vm.nameHighlighted ? "#2EB3E2" : "#A9A9A9"
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: underline.bottom; topMargin: 20; bottom: parent.bottom }
        contentHeight: sections.implicitHeight + 40
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: sections
            width: scroller.width
            spacing: 20

            SectionHeading { anchors.left: parent.left; anchors.leftMargin: 10; text: "Apply to"; icon: "Athan_icon" }
            Flow {
                objectName: "prayerChips"
                anchors.left: parent.left
                anchors.leftMargin: 45
                width: parent.width - 55
                spacing: vm.spacingPrayer
                Repeater {
                    model: 6
                    Item {
                        required property int index
                        readonly property bool chosen: vm.prayerFlags[index] === 1
                        width: chip.implicitWidth + 6
                        height: 32
                        LabelView {
                            id: chip
                            anchors.centerIn: parent
                            text: root.prayerNames[parent.index]
                            font: "Roboto-Regular"
                            size: 16
                            foreground_Color: parent.chosen ? "#FFA500" : root.textColor
                            opacity: parent.chosen ? 1 : 0.6
                        }
                        TapHandler { onTapped: vm.toggleApplyTo(parent.index) }
                    }
                }
            }

            SectionHeading { anchors.left: parent.left; anchors.leftMargin: 10; text: "Timing"; icon: "access_time" }
            Row {
                anchors.left: parent.left
                anchors.leftMargin: 45
                spacing: 20
                Item {
                    id: numberBox
                    width: 72
                    height: 50
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.width: 2
                        border.color: root.textQColor
                        radius: 3
                    }
                    // The floating label sits in a gap of the box's top edge.
                    Rectangle {
                        visible: vm.labelTime.length > 0
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        y: -floating.implicitHeight / 2
                        width: floating.implicitWidth + 6
                        height: floating.implicitHeight
                        color: UIColor.initWithHex(Theme.plainBackgroundColor, 1.0)
                        Text {
                            id: floating
                            anchors.centerIn: parent
                            text: qsTrId(vm.labelTime.trim())
                            font: FontMap.font("Roboto-Regular", 13)
                            color: "#A9A9A9"
                        }
                    }
                    TextField {
                        id: timeField
                        objectName: "timeField"
                        anchors { fill: parent; margins: 6 }
                        text: vm.enterTime
                        onTextEdited: vm.enterTime = text
                        font: FontMap.font("Roboto-Regular", 16)
                        color: root.textQColor
                        inputMethodHints: Qt.ImhDigitsOnly
                        horizontalAlignment: TextInput.AlignLeft
                        background: Item {}
                        padding: 2
                        onActiveFocusChanged: if (activeFocus) vm.revealTimeLabel()
                    }
                    LabelView {
                        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        visible: vm.timeTextfieldPlaceholder.length > 0 && timeField.text.length === 0
                        text: vm.timeTextfieldPlaceholder
                        font: "Roboto-Regular"
                        size: 13
                        foreground_Color: root.textColor
                        opacity: 0.7
                        TapHandler {
                            onTapped: {
                                vm.revealTimeLabel()
                                timeField.forceActiveFocus()
                            }
                        }
                    }
                }
                Item {
                    objectName: "unitMenu"
                    width: Math.min(190, unitLabel.implicitWidth + 50)
                    height: 50
                    Rectangle {
                        anchors.fill: parent
                        color: "transparent"
                        border.width: 1
                        border.color: root.textQColor
                        radius: 3
                    }
                    LabelView {
                        id: unitLabel
                        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
                        text: vm.minutesOrHours
                        font: "Roboto-Regular"
                        size: 16
                        foreground_Color: root.textColor
                        opacity: 0.6
                    }
                    SymbolIcon {
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        width: 24
                        height: 24
                        symbol: "arrow_drop_down"
                        color: root.textQColor
                        opacity: Theme.dark ? 0.3 : 0.7
                    }
                    TapHandler { onTapped: unitMenu.open() }
                    // A popup stands outside the form's mirroring, so its items take
                    // the reading direction themselves.
                    DropDownMenu {
                        id: unitMenu
                        objectName: "unitMenuList"
                        MenuItem {
                            LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
                            text: qsTrId("minutes")
                            onTriggered: vm.selectTimeUnit("minutes")
                        }
                        MenuItem {
                            LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
                            text: qsTrId("hours")
                            onTriggered: vm.selectTimeUnit("hours")
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 10
                TextView {
                    anchors.left: parent.left
                    anchors.leftMargin: 43
                    width: parent.width - 53
                    text: "Before or after Athan?"
                    font: "Roboto-Regular"
                    size: 17
                    foregroundColor: root.textColor
                    opacity: 0.6
                    horizontalAlignment: Text.AlignLeft
                }
                Repeater {
                    model: [{ value: "before", text: "Before" }, { value: "after", text: "After" }]
                    Item {
                        required property var modelData
                        anchors.left: parent.left
                        anchors.leftMargin: 53
                        width: radio.implicitWidth + 10
                        height: 34
                        CircleNextToLabel {
                            id: radio
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 6
                            circleColor: "#2EB3E2"
                            widthBigCircle: 24
                            heightBigCircle: 24
                            widthSmallCircle: 12
                            heightSmallCircle: 12
                            circleONOrOFF: vm.beforeOrAfter === parent.modelData.value
                            text: parent.modelData.text
                            font: "Roboto-Regular"
                            size: 17
                            foreground_Color: root.textColor
                            background_Color: Theme.plainBackgroundColor
                        }
                        TapHandler { onTapped: vm.selectBeforeOrAfter(parent.modelData.value) }
                    }
                }
            }

            SectionHeading { anchors.left: parent.left; anchors.leftMargin: 10; text: "Repeat On"; icon: "repeat_on" }
            Flow {
                id: weekdayChips
                objectName: "weekdayChips"
                anchors.left: parent.left
                anchors.leftMargin: 22
                width: parent.width - 32
                // The seven chips side by side, without their gaps.
                readonly property real chipsWidth: {
                    let sum = 0
                    for (let i = 0; i < children.length; ++i)
                        sum += children[i].width
                    return sum
                }
                spacing: vm.weekdaySpacing(width, chipsWidth, vm.spacingDay)
                Repeater {
                    model: 7
                    Item {
                        required property int index
                        readonly property bool chosen: vm.weekdayFlags[index] === 1
                        width: Math.max(24, letter.implicitWidth + 6)
                        height: 32
                        LabelView {
                            id: letter
                            anchors.centerIn: parent
                            text: root.weekdayLetters[parent.index]
                            font: "Roboto-Medium"
                            size: 16
                            foreground_Color: parent.chosen ? "#FFA500" : root.textColor
                            opacity: parent.chosen ? 1 : 0.6
                        }
                        TapHandler { onTapped: vm.toggleRepeatOn(parent.index) }
                    }
                }
            }

            SectionHeading { anchors.left: parent.left; anchors.leftMargin: 15; text: "Sound"; icon: "volume_up_1" }
            Item {
                objectName: "soundRow"
                anchors.left: parent.left
                anchors.leftMargin: 45
                width: Math.max(soundName.implicitWidth, 120)
                height: 30
                LabelView {
                    id: soundName
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: vm.soundDisplayName
                    font: "Rubik-Regular"
                    size: 15
                    foreground_Color: "#2EB3E2"
                }
                TapHandler { onTapped: vm.openSoundPicker() }
            }
        }
    }

    SheetPresentation {
        shown: vm.isClickedInSound
        screen: Component { ChooseSound {} }
        onDismissed: vm.isClickedInSound = false
    }

    DismissAlert {
        shown: vm.isAlerted
        titleKey: vm.titleAlert
        message: qsTrId(vm.messageAlert)
        autoCloseMs: 3000
        onDismissed: vm.clearSaveAlert()
    }
}
