import QtQuick
import QtQuick.Layouts
import Tuvalek

// The shared views side by side with sample texts, to be looked at in every language.
// Layouts (not Column) so that a right-to-left window mirrors the page as well.
Rectangle {
    id: page
    color: "#FFFFFF"

    component Caption: Text {
        Layout.fillWidth: true
        font: FontMap.font("Roboto-Regular", 11)
        color: "#808080"
        elide: Text.ElideRight
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 6

        TextView { text: "SETTINGS"; font: "Rubik-Medium"; size: 28; foregroundColor: "#2EB3E2" }

        Caption { text: "TextView in Roboto-Regular, Roboto-Medium, Rubik-Regular, Rubik-Medium" }
        GridLayout {
            columns: 2
            columnSpacing: 24
            rowSpacing: 4
            TextView { text: "WORLD_CITIES"; font: "Roboto-Regular"; size: 17; foregroundColor: "#000000" }
            TextView { text: "WORLD_CITIES"; font: "Roboto-Medium"; size: 17; foregroundColor: "#000000" }
            TextView { text: "WORLD_CITIES"; font: "Rubik-Regular"; size: 17; foregroundColor: "#000000" }
            TextView { text: "WORLD_CITIES"; font: "Rubik-Medium"; size: 17; foregroundColor: "#000000" }
        }
        Caption { text: "TextView: composed text, a key without entry" }
        TextView { text: "Makkah, Saudi Arabia  21.4225, 39.8262"; font: "Roboto-Regular"; size: 15; foregroundColor: "#00BFFF" }
        TextView { text: "NO_ENTRY_FOR_THIS_KEY"; font: "Roboto-Regular"; size: 15; foregroundColor: "#FFB800" }

        Caption { text: "LabelView, centred in the page width" }
        LabelView {
            Layout.fillWidth: true
            text: "ATHAN_AND_REMINDERS"; font: "Rubik-Medium"; size: 20; foreground_Color: "#000000"
        }
        LabelView {
            Layout.fillWidth: true
            text: "HIJRI_CALENDAR"; font: "Roboto-Regular"; size: 17; foreground_Color: "#808080"
        }

        Caption { text: "LabelPrayerList, spacing 26" }
        Repeater {
            model: [["05:12", "Fajr"], ["06:31", "Sunrise"], ["12:24", "Dhuhr"],
                    ["15:48", "Asr"], ["18:17", "Maghrib"], ["19:36", "Ishaa"]]
            LabelPrayerList {
                required property var modelData
                readonly property string colour: modelData[1] === "Dhuhr" ? "#2EB3E2" : "#000000"
                spacing: 26
                prayerTime: modelData[0]; fontPrayerTime: "Rubik-Medium"; sizePrayerTime: 17
                foregroundColorPrayerTime: colour
                prayerName: modelData[1]; fontPrayerName: "Rubik-Medium"; sizePrayerName: 17
                foregroundColorPrayerName: colour
            }
        }

        Caption { text: "CircleNextToLabel, the second one on" }
        Repeater {
            model: ["AUTOMATIC_BASED_ON_PHONE_SETTINGS", "USE_12_HOUR_FORMAT_1_PM", "USE_24_HOUR_FORMAT_13_00"]
            CircleNextToLabel {
                required property string modelData
                required property int index
                Layout.fillWidth: true
                spacing: 10; circleColor: "#2EB3E2"; circleONOrOFF: index === 1
                text: modelData; font: "Roboto-Regular"; size: 17
                foreground_Color: "#000000"; background_Color: "#FFFFFF"
            }
        }

        Caption { text: "ButtonToggle off, on, 40 x 40 on dark; ShowingIconPlayerCom" }
        RowLayout {
            spacing: 16
            ButtonToggle { circleColor: "#2EB3E2"; isONorOFF: false; foregroundColor: "#FFFFFF" }
            ButtonToggle { circleColor: "#2EB3E2"; isONorOFF: true; foregroundColor: "#FFFFFF" }
            Rectangle {
                implicitWidth: 52; implicitHeight: 52; radius: 8; color: "#1C1C1E"
                ButtonToggle {
                    anchors.centerIn: parent
                    circleColor: "#FFB800"; isONorOFF: true; foregroundColor: "#1C1C1E"
                    widthBigCircle: 40; heightBigCircle: 40; widthSmallCircle: 16; heightSmallCircle: 16
                }
            }
            ShowingIconPlayerCom {}
        }

        Caption { text: "UIColor.initWithHex: #2EB3E2 #00BFFF #808080 #FFB800 #FFF #80FF0000 and empty" }
        RowLayout {
            spacing: 8
            Repeater {
                model: ["#2EB3E2", "#00BFFF", "#808080", "#FFB800", "#FFF", "#80FF0000", ""]
                Rectangle {
                    required property string modelData
                    implicitWidth: 40; implicitHeight: 20; radius: 4
                    border.color: "#D0D0D0"
                    color: UIColor.initWithHex(modelData, 1.0)
                }
            }
        }

        Caption {
            text: "deviceKind " + DeviceSetting.deviceKind() + ", appLanguageIndex "
                  + AppLanguage.appLanguageIndex + ", locale " + LanguageManager.localeName
        }
        Item { Layout.fillHeight: true }
    }
}
