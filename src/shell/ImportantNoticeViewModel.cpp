/*
 * Holds back the start of the app until the user agrees to the notice. appear() takes the colours
 * from the stored theme, setIsAgreed() unlocks the button, and proceed() writes the settings that
 * let the rest of the app go on. The agreement lives in this object alone; what outlasts it is the
 * set of flags written by proceed().
 */
#include "shell/ImportantNoticeViewModel.h"
#include "platform/SettingsKeys.h"
#include "components/Theme.h"

#include "platform/AppStorage.h"
#include "engine/DarkModeManager.h"
#include "shell/FirstLocationFix.h"
#include "location/HomeFunctions.h"
#include "about/Links.h"
#include "platform/SettingsStore.h"
#include "platform/UrlOpener.h"

#include <QDebug>
#include <QUrl>

ImportantNoticeViewModel::ImportantNoticeViewModel(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_lookCustomization(new AppStorage(Keys::LookCustomization, this))
{
}

void ImportantNoticeViewModel::appear()
{
    // Held at false while the notice is open; proceed() sets it to true.
    SettingsStore::standard()->setBool(Keys::OpenAppSavePrayerTimes.key, false);
    DarkModeManager().updateScheduledDarkMode();

    // The palette is read after the dark mode schedule has been applied, so it uses the settings
    // as that update left them.
    const Theme::Palette theme = Theme::palette(m_darkLight->toInt(), m_lookCustomization->toInt());
    m_backgroundColor = theme.deepBackgroundColor;
    m_textColor = theme.textColor;
    m_color = m_isAgreed ? Theme::accentColor() : m_textColor;
    emit colorsChanged();
}

void ImportantNoticeViewModel::setIsAgreed(bool agreed)
{
    if (m_isAgreed == agreed)
        return;
    m_isAgreed = agreed;
    // Any opacity of 1 or more draws the button fully opaque.
    m_opacityButton = agreed ? 10.0 : 0.4;
    m_disabledButton = !agreed;
    m_color = agreed ? Theme::accentColor() : m_textColor;
    // Every field is set before either signal goes out, so a handler never sees an enabled button
    // with the old colour.
    emit agreementChanged();
    emit colorsChanged();
}

void ImportantNoticeViewModel::proceed()
{
    // This guard holds even when the view calls proceed() without looking at disabledButton.
    if (m_disabledButton)
        return;
    SettingsStore *store = SettingsStore::standard();
    store->setBool(Keys::ShowImportantNotice.key, false);
    store->setBool(Keys::OpenAppSavePrayerTimes.key, true);
    // Returns before the geocoder answers, so the flag below can be set while the place name is
    // still on its way.
    FirstLocationFix::run(FirstLocationFix::Store::Notice);
    // The re-arm request asks for the days to be armed again; what is armed stays until then.
    HomeFunctions(store).deleteAllOldAlarms();
    store->setBool(Keys::DoneImportantNotice.key, true);
}

void ImportantNoticeViewModel::openPrivacyPage()
{
    UrlOpener::current().open(QUrl(Links::privacyPage()));
}
