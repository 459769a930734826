import QtQuick
import QtQuick.Controls.Basic
import Tuvalek

// The side menu, drawn by a tab screen over its whole content while the screen's menu
// flag is set: a dimmed layer that closes the menu when tapped, and a scrolling panel
// over the leading 80 % of the width with the doors to every secondary function. Laid
// out right to left in Arabic.
Item {
    id: menu

    LayoutMirroring.enabled: AppLanguage.appLanguageIndex === 1
    LayoutMirroring.childrenInherit: true

    MenuBarViewModel { id: vm }

    Component.onCompleted: {
        vm.appear()
        PresentationStack.layerShown(menu)
    }
    Component.onDestruction: {
        PresentationStack.layerHidden(menu)
        vm.disappear()
    }
    // Escape closes the menu on every host, as the dim layer does.
    function dismiss() { vm.closeMenu() }

    readonly property real panelWidth: width * 0.8

    component Heading: Item {
        id: heading
        property string title
        property real leadingInset: 10
        property real topInset: 10
        property real bottomInset: 10
        width: menu.panelWidth
        implicitHeight: topInset + headingLabel.implicitHeight + bottomInset
        LabelView {
            id: headingLabel
            anchors { left: parent.left; leftMargin: heading.leadingInset; top: parent.top; topMargin: heading.topInset }
            width: Math.min(implicitWidth, heading.width - 2 * heading.leadingInset)
            text: heading.title
            font: "Roboto-Medium"
            size: 16
            foreground_Color: "#808080"
        }
    }

    component IconRow: Item {
        id: iconRow
        property string title
        property string icon
        property string titleFont: "Roboto-Regular"
        property real titleSize: 15
        property real leadingInset: 15
        property real topInset: 10
        property real bottomInset: 10
        signal tapped()
        width: menu.panelWidth
        implicitHeight: topInset + Math.max(24, iconLabel.implicitHeight) + bottomInset
        Image {
            id: iconImage
            anchors { left: parent.left; leftMargin: iconRow.leadingInset; top: parent.top
                      topMargin: iconRow.topInset + (iconRow.height - iconRow.topInset - iconRow.bottomInset - 24) / 2 }
            width: 24
            height: 24
            source: iconRow.icon.length > 0 ? "qrc:/images/" + iconRow.icon + ".svg" : ""
            sourceSize: Qt.size(48, 48)
            fillMode: Image.PreserveAspectFit
        }
        LabelView {
            id: iconLabel
            anchors { left: iconImage.right; leftMargin: 10; verticalCenter: iconImage.verticalCenter }
            width: Math.min(implicitWidth, iconRow.width - iconRow.leadingInset - 24 - 10 - 10)
            text: iconRow.title
            font: iconRow.titleFont
            size: iconRow.titleSize
            foreground_Color: vm.textColor
        }
        TapHandler { onTapped: iconRow.tapped() }
    }

    component TextRow: Item {
        id: textRow
        property string title
        property real bottomInset: 15
        signal tapped()
        width: menu.panelWidth
        implicitHeight: textLabel.implicitHeight + bottomInset
        LabelView {
            id: textLabel
            anchors { left: parent.left; leftMargin: 10; top: parent.top }
            width: Math.min(implicitWidth, textRow.width - 20)
            text: textRow.title
            font: "Roboto-Medium"
            size: 14
            foreground_Color: vm.textColor
        }
        TapHandler { onTapped: textRow.tapped() }
    }

    component Divider: Item {
        id: divider
        property real inset: 0
        property real bottomInset: 0
        width: menu.panelWidth
        implicitHeight: 2 * inset + line.height + bottomInset
        HairLine {
            id: line
            x: divider.inset
            y: divider.inset
            width: divider.width - 2 * divider.inset
            color: "#8E8E93"
        }
    }

    Item {
        anchors.fill: parent
        visible: vm.onAppearMenuScreen

        Rectangle {
            anchors.fill: parent
            color: UIColor.initWithHex(vm.backgroundZStack, 1.0)
            opacity: 0.25
        }

        MouseArea {
            anchors.fill: parent
            onClicked: vm.closeMenu()
        }

        Rectangle {
            id: panel
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: menu.panelWidth
            color: UIColor.initWithHex(vm.backgroundColor, 1.0)

            // A soft edge where the panel meets the dimmed screen.
            Rectangle {
                anchors { left: parent.right; top: parent.top; bottom: parent.bottom }
                width: 6
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: menu.LayoutMirroring.enabled ? 1 : 0; color: "#26000000" }
                    GradientStop { position: menu.LayoutMirroring.enabled ? 0 : 1; color: "#00000000" }
                }
            }

            // Taps on the panel never reach the dimmed layer.
            MouseArea { anchors.fill: parent }

            Flickable {
                id: flick
                anchors.fill: parent
                contentWidth: width
                contentHeight: rows.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

                Column {
                    id: rows
                    width: menu.panelWidth
                    topPadding: 20

                    Item {
                        width: menu.panelWidth
                        implicitHeight: appName.implicitHeight + 32
                        LabelView {
                            id: appName
                            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                            text: QT_TRID_NOOP("APP_NAME")
                            font: "Roboto-Medium"
                            size: 19
                            foreground_Color: Theme.accentColor
                        }
                    }
                    Divider {}

                    IconRow {
                        title: vm.cityCountry
                        icon: vm.imagePosition
                        titleFont: "Roboto-Medium"
                        titleSize: 17
                        onTapped: vm.present(MenuBarViewModel.Location)
                    }
                    Divider {}

                    IconRow { title: QT_TRID_NOOP("LANGUAGE"); icon: "internet"; onTapped: vm.present(MenuBarViewModel.Language) }
                    IconRow { title: QT_TRID_NOOP("VOLUME"); icon: "volume"; onTapped: vm.present(MenuBarViewModel.Volume) }
                    IconRow { title: QT_TRID_NOOP("SETTINGS"); icon: "settings"; onTapped: vm.present(MenuBarViewModel.Settings) }
                    IconRow { title: QT_TRID_NOOP("LOOK_CUSTOMIZATION"); icon: "roller_paint"; onTapped: vm.openLookCustomization() }
                    IconRow { title: QT_TRID_NOOP("DARK_MODE"); icon: "dark_mode"; onTapped: vm.present(MenuBarViewModel.DarkMode) }
                    Divider { inset: 10 }
                    IconRow {
                        title: QT_TRID_NOOP("EXPORT_APPLE_CALENDAR")
                        icon: "calendar_1"
                        leadingInset: 20
                        onTapped: vm.present(MenuBarViewModel.ExportCalendar)
                    }
                    Divider { bottomInset: 10 }

                    Heading { title: QT_TRID_NOOP("CONTACT_US") }
                    TextRow { title: QT_TRID_NOOP("SEND_EMAIL"); onTapped: vm.sendContactEmail() }
                    TextRow { title: QT_TRID_NOOP("REPORT_ISSUE"); onTapped: vm.sendIssueEmail() }
                    TextRow { title: QT_TRID_NOOP("SUGGEST_FEATURE"); bottomInset: 35; onTapped: vm.sendFeatureEmail() }
                    Divider {}

                    Heading { title: QT_TRID_NOOP("APP_NAME_UP") }
                    TextRow { title: QT_TRID_NOOP("ABOUT_TUVALEK"); onTapped: vm.present(MenuBarViewModel.About) }
                    TextRow { title: QT_TRID_NOOP("RATE_APP"); onTapped: vm.openAppStorePage() }
                    TextRow { title: QT_TRID_NOOP("INVITE_FRIENDS"); onTapped: vm.present(MenuBarViewModel.InviteFriends) }
                    TextRow { title: QT_TRID_NOOP("TERMS_USE_PRIVACY"); onTapped: vm.openPrivacyPage() }
                    Item {
                        id: versionRow
                        width: menu.panelWidth
                        implicitHeight: versionTexts.implicitHeight + 15
                        BaselineRow {
                            id: versionTexts
                            objectName: "versionLine"
                            anchors { left: parent.left; leftMargin: 10; top: parent.top }
                            spacing: -2
                            LabelView {
                                text: QT_TRID_NOOP("CURRENT_VERSION")
                                font: "Roboto-Medium"
                                size: 14
                                foreground_Color: vm.textColor
                            }
                            LabelView {
                                text: vm.currentVersion
                                font: "Roboto-Medium"
                                size: 14
                                foreground_Color: vm.textColor
                            }
                        }
                        TapHandler { onTapped: vm.present(MenuBarViewModel.CurrentVersion) }
                    }
                    Divider { bottomInset: 15 }

                    Heading { title: QT_TRID_NOOP("COMPANY_NAME"); topInset: 0; bottomInset: 15 }
                    TextRow { title: QT_TRID_NOOP("OUR_WEBSITE"); onTapped: vm.openWebsite() }
                    TextRow { title: QT_TRID_NOOP("APPS_ANDROID"); onTapped: vm.present(MenuBarViewModel.AppsAndroid) }
                    TextRow { title: QT_TRID_NOOP("APPS_IPAD"); bottomInset: 40; onTapped: vm.present(MenuBarViewModel.AppsIPad) }
                }
            }
        }

        Loader {
            anchors.fill: parent
            active: vm.isClickedLookCustomization
            source: Routes.url("lookCustomization")
        }
    }

    MailAddressAlert {
        shown: vm.mailFallbackShown
        address: vm.supportAddress
        copied: vm.addressCopied
        onCopyRequested: vm.copySupportAddress()
        onCloseRequested: vm.closeMailFallback()
    }

    FullScreenCover {
        shown: vm.presented === MenuBarViewModel.Location
        source: Routes.url("location")
        onDismissed: vm.dismissPresented()
    }
    FullScreenCover {
        shown: vm.presented === MenuBarViewModel.Language
        source: Routes.url("language")
        onDismissed: vm.dismissPresented()
    }
    FullScreenCover {
        shown: vm.presented === MenuBarViewModel.Settings
        source: Routes.url("settings")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.Volume
        source: Routes.url("volume")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.DarkMode
        source: Routes.url("darkMode")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.ExportCalendar
        source: Routes.url("exportCalendar")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.About
        source: Routes.url("about")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.InviteFriends
        source: Routes.url("inviteFriends")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.CurrentVersion
        source: Routes.url("currentVersion")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.AppsAndroid
        source: Routes.url("appsAndroid")
        onDismissed: vm.dismissPresented()
    }
    SheetPresentation {
        shown: vm.presented === MenuBarViewModel.AppsIPad
        source: Routes.url("appsIPad")
        onDismissed: vm.dismissPresented()
    }
}
