/*
 * Turns a repeating timer into the choice of the first screen. appear() starts the ticks and
 * disappear() stops them; in between, tick() reads the settings afresh, moves the bar and finally
 * raises goToMain or goToLanguageSettings, which the view follows through their change signals.
 * The setters signal real changes only, so repeating a decision on later ticks is harmless.
 * Progress and decisions outlive disappear(), so a screen that comes back resumes where it
 * stopped.
 */
#include "shell/FirstScreenViewModel.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "coordinators/StartupSettings.h"
#include "components/AppLanguage.h"
#include "components/DeviceSetting.h"
#include "shell/FirstLocationFix.h"
#include "platform/SettingsStore.h"

#include <algorithm>

FirstScreenViewModel::FirstScreenViewModel(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kTickMs);
    // A coarse timer may drift by about five percent of its interval; the precise type keeps the
    // steps of the bar even.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FirstScreenViewModel::tick);
}

double FirstScreenViewModel::shownProgress() const
{
    // The raw amount overshoots: nine steps of 12 give 108, which the bar must show as 100.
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
    // The member starts at -0.055, so the first appearance on an iPhone emits nothing, while
    // another device changes it to -0.025 and signals once.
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

    const bool languageChosen = StartupSettings::languageChosen(*store);
    const StartupSettings::FirstOpen firstOpen = StartupSettings::firstOpenState(*store);
    const SettingsStore::Kind languageKind = store->kind(Keys::FirstOpenApp.key);
    // A normal pair needs "first_open_app" absent or a real Boolean, and true once the defaults
    // are written. False beside written defaults, or a string in its place, is therefore reported;
    // m_unknownPairTold keeps the warning from repeating ten times a second.
    const bool writtenPair = (languageKind == SettingsStore::Kind::None || languageKind == SettingsStore::Kind::Bool)
        && (firstOpen == StartupSettings::FirstOpen::DefaultsNotWritten
            || (store->boolValue(Keys::FirstOpenApp.key) && firstOpen == StartupSettings::FirstOpen::DefaultsWritten));
    if (!writtenPair && !m_unknownPairTold) {
        m_unknownPairTold = true;
        const auto shown = [store](const QString &key) {
            return store->contains(key) ? store->string(key) : QStringLiteral("(absent)");
        };
        qCWarning(lcSettings).noquote()
            << QStringLiteral("The stored start state (first_open_app %1, first_open %2) is none the application "
                              "writes: %3.")
                   .arg(shown(Keys::FirstOpenApp.key), shown(Keys::FirstOpen.key),
                        !languageChosen ? QStringLiteral("starting as a first launch with the language chooser")
                        : StartupSettings::recoveredFromDamage(*store)
                            ? QStringLiteral("opening the main view, which gives the settings that the damage took "
                                             "their first-open defaults")
                            : QStringLiteral("opening the main view without writing the first-open defaults"));
    }

    // On the filling road the ninth tick brings 96 to 108, and the tenth, about one second after
    // the start, is the first to pass this test and decide.
    if (m_downloadAmount < 100.0) {
        if (languageChosen && firstOpen == StartupSettings::FirstOpen::DefaultsNotWritten) {
            setDownloadAmount(99.0);
            setGoToMain(true);
        } else {
            setDownloadAmount(m_downloadAmount + kStep);
        }
        return;
    }
    // Once the main view is chosen, later ticks stop here; otherwise each would start another
    // location fix.
    if (m_goToMain)
        return;

    // goToMain stays false on this road, so while the timer runs, each tick looks again and goes
    // on below as soon as a language has been chosen.
    if (!languageChosen) {
        store->setBool(Keys::ShowLanguageSettings.key, true);
        setGoToLanguageSettings(true);
        return;
    }

    setGoToLanguageSettings(store->boolValue(Keys::ShowLanguageSettings.key));
    if (store->stringValue(Keys::LocationAutomaticallyManually.key) == QStringLiteral("Automatically"))
        FirstLocationFix::run(FirstLocationFix::Store::Splash);
    if (firstOpen == StartupSettings::FirstOpen::DefaultsWritten)
        store->setBool(Keys::OpenAppSavePrayerTimes.key, true);
    setGoToMain(true);
}
