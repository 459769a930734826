#pragma once

#include "components/Theme.h"
#include "about/EmailManager.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The side menu that a tab screen draws over itself while its menu flag is set (see
// MenuHostViewModel): its colours, the screen it presents, the look editor it shows
// inside itself, the three feedback mails and the three links.
class MenuBarViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool onAppearMenuScreen READ onAppearMenuScreen NOTIFY onAppearMenuScreenChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QString imagePosition READ imagePosition NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundZStack READ backgroundZStack NOTIFY colorsChanged)
    Q_PROPERTY(QString cityCountry READ cityCountry NOTIFY cityCountryChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(bool isClickedLookCustomization READ isClickedLookCustomization NOTIFY isClickedLookCustomizationChanged)
    Q_PROPERTY(Screen presented READ presented NOTIFY presentedChanged)
    // No mail program took a feedback mail: the support address is shown to copy.
    Q_PROPERTY(bool mailFallbackShown READ mailFallbackShown NOTIFY mailFallbackChanged)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(bool addressCopied READ addressCopied NOTIFY mailFallbackChanged)
public:
    // The screens the menu presents: full screen (Location, Language, Settings) or as a
    // sheet (the others). One at a time.
    enum Screen {
        None,
        Location,
        Language,
        Volume,
        Settings,
        DarkMode,
        ExportCalendar,
        About,
        InviteFriends,
        CurrentVersion,
        AppsAndroid,
        AppsIPad,
    };
    Q_ENUM(Screen)

    explicit MenuBarViewModel(QObject *parent = nullptr);

    bool onAppearMenuScreen() const { return m_onAppear; }
    QString textColor() const { return m_textColor; }
    QString imagePosition() const { return m_imagePosition; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString backgroundZStack() const { return m_backgroundZStack; }
    QString cityCountry() const;
    QString currentVersion() const;
    bool isClickedLookCustomization() const { return m_isClickedLookCustomization; }
    Screen presented() const { return m_presented; }
    bool mailFallbackShown() const { return m_mailFallbackShown; }
    QString supportAddress() const;
    bool addressCopied() const { return m_addressCopied; }

    // The menu came on screen: stops the shared location updates, marks the menu open,
    // brings the scheduled dark mode up to date and takes its colours.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // The dim layer's action: closes the menu on every host.
    Q_INVOKABLE void closeMenu();

    Q_INVOKABLE void present(Screen screen);
    // The presented screen closed itself; the menu stays open.
    Q_INVOKABLE void dismissPresented();

    Q_INVOKABLE void openLookCustomization();

    Q_INVOKABLE void sendContactEmail();
    Q_INVOKABLE void sendIssueEmail();
    Q_INVOKABLE void sendFeatureEmail();
    // The support address panel shown when no mail program is set up.
    Q_INVOKABLE void copySupportAddress();
    Q_INVOKABLE void closeMailFallback();

    Q_INVOKABLE void openAppStorePage();
    Q_INVOKABLE void openPrivacyPage();
    Q_INVOKABLE void openWebsite();

    // The colour texts of the menu for an appearance and a look number.
    struct Colors
    {
        QString textColor;
        QString imagePosition;
        QString backgroundColor;
    };
    static Colors colorsFor(qint64 darkLight, const QString &imagePosition, qint64 lookCustomization);

signals:
    void onAppearMenuScreenChanged();
    void colorsChanged();
    void cityCountryChanged();
    void currentVersionChanged();
    void isClickedLookCustomizationChanged();
    void presentedChanged();
    void mailFallbackChanged();

private:
    void applyColors();
    void applyMenuColors();
    void followLookCustomizationFlag();
    void setLookCustomizationShown(bool shown);
    void sendFeedback(int kind);

    AppStorage *m_cityCountry;
    AppStorage *m_darkLight;
    AppStorage *m_valueSaveImagePosition;
    AppStorage *m_currentVersion;
    AppStorage *m_lookCustomization;
    AppStorage *m_clickAnalogClock;
    EmailManager m_emailManager;

    bool m_onAppear = false;
    QString m_textColor = Theme::palette(0, 1).textColor;
    QString m_imagePosition = QStringLiteral("pin");
    QString m_backgroundColor = Theme::palette(0, 1).menuBackgroundColor;
    QString m_backgroundZStack;
    bool m_isClickedLookCustomization = false;
    Screen m_presented = None;
    bool m_mailFallbackShown = false;
    bool m_addressCopied = false;
};
