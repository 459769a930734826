/*
 * Backs the side menu: its colours, the screen opened from it, the look editor flag and the
 * feedback mails. Stored settings are watched through AppStorage objects, whose changes either
 * pass straight on as signals or run a method that recomputes state. Colours follow setting
 * changes only between appear() and disappear(); appear() computes them anew, so changes made
 * while the menu was away are picked up then. The three mail actions share one path, which falls
 * back to showing the support address when no mail can be sent.
 */
#include "shell/MenuBarViewModel.h"
#include "platform/SettingsKeys.h"
#include "components/Theme.h"

#include "components/AppLanguage.h"
#include "platform/AppStorage.h"
#include "engine/DarkModeManager.h"
#include "shell/DeviceDescription.h"
#include "platform/DeviceLocationManager.h"
#include "shell/FeedbackMail.h"
#include "about/Links.h"
#include "location/LocationDataManager.h"
#include "location/SharedLocationObjects.h"
#include "platform/UrlOpener.h"
#include "platform/Clipboard.h"

#include <QUrl>

MenuBarViewModel::MenuBarViewModel(QObject *parent)
    : QObject(parent)
    , m_cityCountry(new AppStorage(Keys::CityCountry, this))
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_valueSaveImagePosition(new AppStorage(Keys::ImagePosition.key, AppStorage::String, QStringLiteral("location"), this))
    , m_currentVersion(new AppStorage(Keys::CurrentVersionTuvalek, this))
    , m_lookCustomization(new AppStorage(Keys::LookCustomization, this))
    , m_clickAnalogClock(new AppStorage(Keys::ClickAnalogClock, this))
{
    connect(m_cityCountry, &AppStorage::valueChanged, this, &MenuBarViewModel::cityCountryChanged);
    connect(m_currentVersion, &AppStorage::valueChanged, this, &MenuBarViewModel::currentVersionChanged);
    connect(m_darkLight, &AppStorage::valueChanged, this, &MenuBarViewModel::applyMenuColors);
    connect(m_clickAnalogClock, &AppStorage::valueChanged, this, &MenuBarViewModel::followLookCustomizationFlag);
}

QString MenuBarViewModel::cityCountry() const
{
    return m_cityCountry->toString();
}

QString MenuBarViewModel::currentVersion() const
{
    return m_currentVersion->toString();
}

MenuBarViewModel::Colors MenuBarViewModel::colorsFor(qint64 darkLight, const QString &imagePosition,
                                                     qint64 lookCustomization)
{
    // Any value other than "location", an empty one included, selects the baseline picture. For
    // example, a dark theme with "location" gives "pin_white", and a light theme with another
    // value gives "baseline_black".
    const bool atLocation = imagePosition == u"location";
    const Theme::Palette theme = Theme::palette(darkLight, lookCustomization);
    const QString image = theme.dark ? (atLocation ? QStringLiteral("pin_white") : QStringLiteral("baseline_white"))
                                     : (atLocation ? QStringLiteral("pin") : QStringLiteral("baseline_black"));
    return {theme.textColor, image, theme.menuBackgroundColor};
}

void MenuBarViewModel::applyColors()
{
    const Colors colors = colorsFor(m_darkLight->toInt(), m_valueSaveImagePosition->toString(), m_lookCustomization->toInt());
    m_textColor = colors.textColor;
    m_imagePosition = colors.imagePosition;
    m_backgroundColor = colors.backgroundColor;
    emit colorsChanged();
}

void MenuBarViewModel::appear()
{
    // The flag goes up before the work below, so a dark mode change made during it gets past the
    // guard in applyMenuColors().
    if (!m_onAppear) {
        m_onAppear = true;
        emit onAppearMenuScreenChanged();
    }
    // Whatever a screen left running, the menu stops; the compass has no heading
    // updates of its own on this desktop.
    sharedLocationDataManager().locationManager()->stopUpdatingLocation();
    sharedLocationManager().stopUpdatingLocation();
    SettingsStore::standard()->setBool(Keys::ClickedMenuBar.key, true);
    DarkModeManager().updateScheduledDarkMode();
    applyColors();
}

void MenuBarViewModel::disappear()
{
    if (m_onAppear) {
        m_onAppear = false;
        emit onAppearMenuScreenChanged();
    }
}

void MenuBarViewModel::applyMenuColors()
{
    // A menu off screen ignores the change and leaves the colours to the next appear().
    if (!m_onAppear)
        return;
    DarkModeManager().updateScheduledDarkMode();
    m_backgroundZStack = Theme::palette(m_darkLight->toInt(), m_lookCustomization->toInt()).scrimColor;
    applyColors();
}

void MenuBarViewModel::closeMenu()
{
    // Only the stored flag is cleared; m_onAppear stays set until disappear() is called.
    SettingsStore::standard()->setBool(Keys::ClickedMenuBar.key, false);
}

void MenuBarViewModel::present(Screen screen)
{
    // A single value holds the presented screen, so opening another replaces the current one, and
    // None closes it.
    if (m_presented == screen)
        return;
    m_presented = screen;
    emit presentedChanged();
}

void MenuBarViewModel::dismissPresented()
{
    present(None);
}

void MenuBarViewModel::setLookCustomizationShown(bool shown)
{
    if (m_isClickedLookCustomization == shown)
        return;
    m_isClickedLookCustomization = shown;
    emit isClickedLookCustomizationChanged();
}

void MenuBarViewModel::openLookCustomization()
{
    // Shown directly, without waiting for the setting to report back. When the write below
    // triggers followLookCustomizationFlag(), the value is already true and no second signal goes
    // out.
    setLookCustomizationShown(true);
    // Both flags go in one write, so the editor's own flag is not stored without the one that
    // hides the main view's tab bar.
    SettingsChanges opening(*SettingsStore::standard());
    Keys::ClickAnalogClock.write(true, opening);
    Keys::LookCusDisHome.write(true, opening);
    SettingsStore::standard()->write(opening);
}

void MenuBarViewModel::followLookCustomizationFlag()
{
    // This is also how the editor closes: whoever sets the stored flag to false hides it here.
    setLookCustomizationShown(m_clickAnalogClock->toBool());
}

void MenuBarViewModel::sendContactEmail()
{
    sendFeedback(int(FeedbackMail::Kind::Contact));
}

void MenuBarViewModel::sendIssueEmail()
{
    sendFeedback(int(FeedbackMail::Kind::ReportIssue));
}

void MenuBarViewModel::sendFeatureEmail()
{
    sendFeedback(int(FeedbackMail::Kind::SuggestFeature));
}

void MenuBarViewModel::sendFeedback(int kind)
{
    // Composed at each tap, so the mail carries the version and language in force at that moment.
    // The kind arrives as an int and must be a valid FeedbackMail::Kind, since the cast does not
    // check it.
    const FeedbackMail mail = FeedbackMail::compose(FeedbackMail::Kind(kind), currentVersion(),
                                                    AppLanguage::appLanguageIndex(), DeviceDescription::current());
    if (m_emailManager.sendEmail(Links::supportEmail(), mail.subject, mail.body))
        return;
    // Without a mail program the row would do nothing; the address can still be copied.
    m_mailFallbackShown = true;
    // Cleared so that a copy made in an earlier fallback is not shown as done in this one.
    m_addressCopied = false;
    emit mailFallbackChanged();
}

QString MenuBarViewModel::supportAddress() const
{
    return Links::supportEmail();
}

void MenuBarViewModel::copySupportAddress()
{
    Clipboard::current().setText(Links::supportEmail());
    // The fallback stays open after copying, and the mark remains until it is closed or another
    // mail fails.
    m_addressCopied = true;
    emit mailFallbackChanged();
}

void MenuBarViewModel::closeMailFallback()
{
    // Closing twice is harmless: the second call finds nothing shown and sends no signal.
    if (!m_mailFallbackShown)
        return;
    m_mailFallbackShown = false;
    m_addressCopied = false;
    emit mailFallbackChanged();
}

// Like the two page links after it, this hands the address to the current opener and leaves the
// menu's own state alone, so the menu stays as it was.
void MenuBarViewModel::openAppStorePage()
{
    UrlOpener::current().open(QUrl(Links::appStorePage()));
}

void MenuBarViewModel::openPrivacyPage()
{
    UrlOpener::current().open(QUrl(Links::privacyPage()));
}

void MenuBarViewModel::openWebsite()
{
    UrlOpener::current().open(QUrl(Links::website()));
}
