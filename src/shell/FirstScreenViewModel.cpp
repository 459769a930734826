#include "shell/FirstScreenViewModel.h"
#include "platform/SettingsKeys.h"

#include "shell/components/AppLanguage.h"
#include "platform/AppStorage.h"
#include "shell/components/DeviceSetting.h"
#include "shell/FirstLocationFix.h"
#include "platform/SettingsStore.h"

#include <algorithm>

FirstScreenViewModel::FirstScreenViewModel(QObject *parent)
    : QObject(parent)
    , m_valuefristOpenApp(new AppStorage(Keys::FirstOpen, this))
{
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FirstScreenViewModel::tick);
}

double FirstScreenViewModel::shownProgress() const
{
    return std::clamp(m_downloadAmount, 0.0, 100.0);
}

void FirstScreenViewModel::setGoToLanguageSettings(bool on)
{
    if (m_goToLanguageSettings == on)
        return;
    m_goToLanguageSettings = on;
    emit goToLanguageSettingsChanged();
}

void FirstScreenViewModel::setGoToMain(bool on)
{
    if (m_goToMain == on)
        return;
    m_goToMain = on;
    emit goToMainChanged();
}

void FirstScreenViewModel::setDownloadAmount(double value)
{
    if (m_downloadAmount == value)
        return;
    m_downloadAmount = value;
    emit downloadAmountChanged();
}

void FirstScreenViewModel::appear()
{
    if (!m_onAppear) {
        m_onAppear = true;
        emit onAppearFirstScreenChanged();
    }
    const double spacing = DeviceSetting::deviceKind() == u"iPhone" ? -0.055 : -0.025;
    if (m_spacingValue != spacing) {
        m_spacingValue = spacing;
        emit spacingValueChanged();
    }
    m_timer.start();
}

void FirstScreenViewModel::disappear()
{
    m_timer.stop();
    if (m_onAppear) {
        m_onAppear = false;
        emit onAppearFirstScreenChanged();
    }
}

void FirstScreenViewModel::tick()
{
    SettingsStore *store = SettingsStore::standard();
    AppLanguage::setAppLanguageIndex(int(store->intValue(Keys::LanguageIndex.key)));

    const bool languageChosen = store->boolValue(Keys::FirstOpenApp.key);
    const qint64 firstOpen = store->intValue(Keys::FirstOpen.key);

    if (m_downloadAmount < 100.0) {
        if (languageChosen && firstOpen == 0) {
            setDownloadAmount(99.0);
            setGoToMain(true);
        } else if ((languageChosen && firstOpen == 1) || (!languageChosen && firstOpen == 0)) {
            setDownloadAmount(m_downloadAmount + kStep);
        }
        return;
    }
    if (m_goToMain)
        return;

    if (!languageChosen) {
        store->setBool(Keys::ShowLanguageSettings.key, true);
        setGoToLanguageSettings(true);
        return;
    }

    setGoToLanguageSettings(store->boolValue(Keys::ShowLanguageSettings.key));
    if (store->stringValue(Keys::LocationAutomaticallyManually.key) == QStringLiteral("Automatically"))
        FirstLocationFix::run(FirstLocationFix::Store::Splash);
    if (m_valuefristOpenApp->toInt() == 1)
        store->setBool(Keys::OpenAppSavePrayerTimes.key, true);
    setGoToMain(true);
}
