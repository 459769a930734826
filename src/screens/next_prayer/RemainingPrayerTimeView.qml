import QtQuick
import Tuvalek

// The next-prayer (home) tab: the look's background, the place line at the top, the
// analog clock with its prayer arcs, and under it the prayer to come (or just begun)
// with its time and a live countdown (or the time elapsed since it). Over it, as their
// flags say: the look editor, the side menu, the first-launch notice, the alerts and our
// own notification question, the manual choice of place and the recomputation cover.
Item {
    id: root

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    RemainingPrayerTimeViewModel {
        id: vm
        shown: root.visible && root.Window.window !== null
    }

    readonly property bool dimmed: vm.noticeShown
    // 1 at the phone height the layout was drawn for (a window 844 px tall), 0 at the
    // lowest window (580 px): the margins shrink in between, then the clock.
    readonly property real roomy: Math.max(0, Math.min(1, (height - 524) / (788 - 524)))
    readonly property real clockGap: 12 + 12 * roomy

    // Background: the plain colour of look 1 (dark while the notice is up), or the look's
    // picture.
    Rectangle {
        anchors.fill: parent
        visible: vm.look === 1
        color: UIColor.initWithHex(vm.backgroundColor, 1.0)
        // Darkened over the colour rather than in its place: the screen stays opaque,
        // and nothing beneath the main view (the splash) shows through.
        Rectangle {
            anchors.fill: parent
            visible: root.dimmed
            color: Qt.rgba(0, 0, 0, 0.7)
        }
    }
    Image {
        anchors.fill: parent
        visible: vm.look !== 1 && vm.backgroundImage !== ""
        source: vm.backgroundImage ? "qrc:/images/" + vm.backgroundImage + ".svg" : ""
        sourceSize: Qt.size(width, height)
        fillMode: Image.Stretch
    }

    Item {
        id: content
        anchors.fill: parent

        ButtonLocationManuallyAndAutomatically {
            id: placeRow
            objectName: "homePlace"
            anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 64 + 26 * root.roomy }
            height: implicitHeight
            imagePostion: imagePosition.value
            yourPositionCity: vm.placeText
            checkMsgLocation: msgLocation.value
            font: "Rubik-Medium"
            size: 28
            foregroundColor: vm.textColor
            enabled: !vm.noticeShown
            opacity: vm.opacityHome
        }

        // Between the place line and the prayer to come, made smaller where they would
        // meet; scaled about its centre, so its top is placed for the scaled size.
        Item {
            id: clockGroup
            objectName: "homeClock"
            readonly property real room: nextPrayer.y - (placeRow.y + placeRow.height) - 2 * root.clockGap
            anchors.horizontalCenter: parent.horizontalCenter
            y: placeRow.y + placeRow.height + root.clockGap - height * (1 - scale) / 2
            width: 230
            height: 230
            scale: Math.max(0.4, Math.min(1, room / height))

            AnalogClock {
                id: clock
                anchors.centerIn: parent
                clockImageBackground: vm.clockImageBackground
                hourIndicatorColor: vm.hourIndicatorColor
                minuteIndicatorColor: vm.minuteIndicatorColor
                secondIndicatorStyle: vm.secondIndicatorStyle
                clock_rotation1: vm.clockRotation1
                clock_rotation2: vm.clockRotation2
                running: vm.shown
            }

            TapHandler { onTapped: vm.clockTapped() }
        }

        Column {
            id: nextPrayer
            objectName: "homeNextPrayer"
            visible: vm.onAppearHome && vm.prayerName !== ""
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 24 + 66 * root.roomy }
            spacing: 6

            LabelView {
                width: parent.width
                height: implicitHeight
                text: vm.prayerName
                font: "Rubik-Medium"
                size: 22
                foreground_Color: vm.colorPrayerName
            }
            LabelView {
                width: parent.width
                height: implicitHeight
                text: vm.prayerTimeText
                font: "Roboto-Medium"
                size: 29
                foreground_Color: vm.textColor
                opacity: vm.opacityText
            }
            // Signs and digits read left to right in every language.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                LayoutMirroring.enabled: false
                LayoutMirroring.childrenInherit: true
                spacing: 2
                opacity: vm.opacityHome

                TextView {
                    anchors.verticalCenter: parent.verticalCenter
                    text: vm.sign
                    font: "EurostileRegular"
                    size: 26
                    foregroundColor: vm.colorLeftTime
                }
                TimerView {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vm.sign === "-"
                    dateString: vm.remainingPrayerString
                    font: "EurostileRegular"
                    size: 20
                    color: vm.colorLeftTime
                }
                TextView {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: vm.sign !== "-"
                    text: vm.elapsedText
                    font: "EurostileRegular"
                    size: 20
                    foregroundColor: vm.colorLeftTime
                }
            }
        }
    }

    AppStorage { id: imagePosition; key: "image_position"; kind: AppStorage.String; defaultValue: "location" }
    AppStorage { id: msgLocation; key: "msg_location_red_not"; kind: AppStorage.String; defaultValue: "" }

    // The menu button; the look editor takes its place while it is open.
    Item {
        id: menuButton
        visible: !vm.lookEditorShown
        enabled: !vm.noticeShown
        opacity: vm.opacityHome
        anchors { left: parent.left; leftMargin: 15; top: parent.top; topMargin: 25 }
        width: 44
        height: 32
        ButtonMenu {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            fillColor: vm.menuBarColor
        }
        TapHandler { onTapped: vm.openMenu() }
    }

    // The editor opened from the clock; the side menu shows its own when opened from there.
    // Loaded by address, so that its types are read only when it is first opened.
    Loader {
        anchors.fill: parent
        active: vm.lookEditorShown && !vm.menuOpen
        source: Routes.url("lookCustomization")
    }

    Loader {
        anchors.fill: parent
        active: vm.menuOpen
        sourceComponent: Component { MenuBar {} }
    }

    // The first-launch notice, lifted off the screen by a soft shadow.
    Rectangle {
        visible: vm.noticeShown
        anchors.centerIn: notice
        anchors.verticalCenterOffset: 2
        width: notice.width + 4
        height: notice.height + 4
        radius: 14
        color: "#1F000000"
    }
    Loader {
        id: notice
        enabled: !vm.menuOpen
        anchors.centerIn: parent
        width: Math.min(350, parent.width)
        height: Math.min(430, parent.height)
        active: vm.noticeShown
        sourceComponent: Component { ImportantNotice {} }
    }

    Loader {
        anchors.fill: parent
        active: vm.alertKind !== RemainingPrayerTimeViewModel.None && !vm.noticeShown
        sourceComponent: Component {
            TwoButtonAlert {
                title: vm.alertTitle
                message: vm.alertMessage
                button0: vm.alertButton0
                button1: vm.alertButton1
                onPrimary: vm.alertPrimaryAction()
                onSecondary: vm.alertSecondaryAction()
                onDismissRequested: vm.dismissAlert()
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: vm.promptKind !== RemainingPrayerTimeViewModel.NoPrompt && !vm.noticeShown
                && vm.alertKind === RemainingPrayerTimeViewModel.None
        sourceComponent: Component {
            TwoButtonAlert {
                title: "NOTIFICATION_PROMPT_TITLE"
                message: "NOTIFICATION_PROMPT_MSG"
                button0: "DONT_ALLOW"
                button1: "ALLOW"
                onPrimary: vm.answerPrompt(false)
                onSecondary: vm.answerPrompt(true)
                onDismissRequested: vm.answerPrompt(false)
            }
        }
    }

    Binding {
        target: vm
        property: "placeLineLocationShown"
        value: placeRow.locationShown
    }

    FullScreenCover {
        shown: vm.manualLocationShown
        source: Routes.url("location")
        onDismissed: vm.closeManualLocation()
    }

    // It ends by itself once the times are computed (and clears its flag then).
    FullScreenCover {
        shown: vm.progressCoverShown
        source: Qt.resolvedUrl("TimesCalculationProgress.qml")
        escapeDismisses: false
    }
}
