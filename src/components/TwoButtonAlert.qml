import QtQuick
import Tuvalek

// A small modal question over a tab or a screen: a title, a message and two buttons, every
// text a localisation key. Taps outside the box do nothing.
Item {
    id: root

    property string title
    property string message
    property string button0
    property string button1
    signal primary()
    signal secondary()
    // Escape: the owner closes the question its own way.
    signal dismissRequested()
    function dismiss() { root.dismissRequested() }

    Component.onCompleted: PresentationStack.layerShown(root)
    Component.onDestruction: PresentationStack.layerHidden(root)

    // Swallows every tap under the box.
    MouseArea { anchors.fill: parent; onClicked: {} }

    Rectangle {
        anchors.fill: parent
        color: "#66000000"
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: Math.min(300, root.width - 40)
        objectName: "alertBox"
        // The texts stand a margin below the box's top: it is part of the height, or the
        // message would sit on the line over the buttons.
        height: texts.anchors.topMargin + texts.implicitHeight + buttons.height + 1
        radius: 14
        color: UIColor.initWithHex("#F2F2F2", 1.0)

        Column {
            id: texts
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 6
            topPadding: 4
            bottomPadding: 16

            Text {
                width: parent.width
                text: qsTrId(root.title)
                font: FontMap.font("Rubik-Medium", 17)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "#000000"
            }
            Text {
                objectName: "alertMessage"
                width: parent.width
                visible: root.message !== ""
                text: qsTrId(root.message)
                font: FontMap.font("Rubik-Regular", 13)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: "#000000"
            }
        }

        HairLine {
            objectName: "alertDivider"
            anchors { left: parent.left; right: parent.right; bottom: buttons.top }
            points: 1
            color: "#C6C6C8"
        }

        Row {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 44

            component AlertButton: Item {
                id: button
                property string label
                signal tapped()
                width: buttons.width / 2
                height: buttons.height
                Text {
                    anchors.fill: parent
                    anchors.margins: 4
                    text: qsTrId(button.label)
                    font: FontMap.font("Rubik-Medium", 15)
                    color: UIColor.initWithHex(Theme.accentColor, 1.0)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 10
                }
                TapHandler { onTapped: button.tapped() }
            }

            AlertButton { label: root.button0; onTapped: root.primary() }
            HairLine { vertical: true; points: 1; height: parent.height; color: "#C6C6C8" }
            AlertButton { label: root.button1; onTapped: root.secondary() }
        }
    }
}
