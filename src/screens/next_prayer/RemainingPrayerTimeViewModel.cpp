#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "platform/LogCategories.h"

#include "clock/ClockGeometry.h"
#include "clock/ClockKeys.h"
#include "coordinators/HomeRefreshService.h"
#include "engine/ClockTextFormat.h"
#include "engine/EffectiveOffset.h"
#include "location/HomeFunctions.h"
#include "location/LocationNameCity.h"
#include "location/SharedLocationObjects.h"
#include "location/StoredPlace.h"
#include "platform/AppStorage.h"
#include "platform/Clock.h"
#include "platform/DesktopAppearance.h"
#include "platform/DeviceLocationManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/WidgetCenter.h"
#include "screens/next_prayer/NextPrayerKeys.h"

using namespace NextPrayerKeys;

namespace {

constexpr int kSecondMs = 1000;
const QString kAutomatically = QStringLiteral("Automatically");

template<typename T>
void writeIfChanged(const Setting<T> &setting, const T &value)
{
    if (!setting.exists() || setting.read() != value)
        setting.write(value);
}

} // namespace

RemainingPrayerTimeViewModel::RemainingPrayerTimeViewModel(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(RefreshHomeCounter, this))
    , m_notice(new AppStorage(ShowImportantNotice, this))
    , m_menu(new AppStorage(ClickedMenuBar, this))
    , m_analogClock(new AppStorage(ClickAnalogClock, this))
    , m_progress(new AppStorage(TimeCalculationProgress, this))
    , m_timeFormat(new AppStorage(TimeFormatValue, this))
{
    // Making the view model only reads: no timer runs and nothing is written until the
    // tab is shown.
    m_noticeShown = ShowImportantNotice.read();
    m_lookEditorShown = ClickAnalogClock.read();
    m_progressCoverShown = TimeCalculationProgress.read();
    m_placeText = StoredPlace().shownName();

    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RemainingPrayerTimeViewModel::timerFired);
    connect(&m_prompts, &PermissionPrompts::questionChanged, this, &RemainingPrayerTimeViewModel::promptChanged);
    connect(&m_prompts, &PermissionPrompts::refusalChanged, this, &RemainingPrayerTimeViewModel::alertChanged);
    connect(&m_prompts, &PermissionPrompts::manualPlaceWanted, this, &RemainingPrayerTimeViewModel::openManualLocation);
    connect(&m_athan, &AthanPlayback::alertChanged, this, &RemainingPrayerTimeViewModel::alertChanged);

    connect(m_refreshCounter, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::refreshHome);
    connect(m_notice, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::noticeStorageChanged);
    connect(m_menu, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::menuStorageChanged);
    connect(m_analogClock, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::analogClockStorageChanged);
    // Today's times are stored by the home refresh service, which runs whichever tab is
    // shown; the tab shows what it stored.
    if (HomeRefreshService *service = HomeRefreshService::instance()) {
        connect(service, &HomeRefreshService::refreshed, this, &RemainingPrayerTimeViewModel::timesStored);
        connect(service, &HomeRefreshService::weekSaved, this, &RemainingPrayerTimeViewModel::timesStored);
    }
    connect(m_progress, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::progressFlagChanged);
    // The place a damage took is asked for once the user has read that it was.
    connect(SettingsStore::standard(), &SettingsStore::damageNoticeClosed, this,
            &RemainingPrayerTimeViewModel::askAgainForPlace);
    connect(m_timeFormat, &AppStorage::valueChanged, this, [this] { updateDisplay(true); });
}

RemainingPrayerTimeViewModel::~RemainingPrayerTimeViewModel() = default;

void RemainingPrayerTimeViewModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    if (shown)
        appearAction();
    else
        disappearAction();
}

QString RemainingPrayerTimeViewModel::colorLeftTime() const
{
    return HomeThemes::countdownColor(m_state.remaining, m_state.sign,
                                      m_theme.textColor.isEmpty() ? QStringLiteral("#000000") : m_theme.textColor);
}

QDateTime RemainingPrayerTimeViewModel::placeNow() const
{
    return EffectiveOffset::placeNow();
}

// ---- appearance and disappearance -------------------------------------------------

void RemainingPrayerTimeViewModel::appearAction()
{
    HomeFunctions().savePreviousLocation();
    const bool notice = ShowImportantNotice.read();
    if (notice != m_noticeShown) {
        m_noticeShown = notice;
        emit noticeChanged();
    }
    updateCover();
    TagView.write(0);
    if (LocationAutomaticallyManually.read() == kAutomatically && PermissionAutoLocation.read() == 0)
        m_prompts.checkLocationAuthorization(false);
    updatePlace();
    askAgainForPlace();

    loadTimesIfNeeded();
    m_onAppearHome = true;
    loadTheme();
    updateDisplay(true);
    ShowMenuButton.write(1);
    m_prompts.requestNotificationAuthorization();
    ShowUiDarkMode.write(true);
    raiseRefreshCounter();
    if (!LocationPermissionDenied.read())
        m_prompts.tellNotificationRefusal();

    m_secondsShown = 0;
    m_timer.setSingleShot(false);
    m_timer.start(kSecondMs);
}

void RemainingPrayerTimeViewModel::disappearAction()
{
    m_unreadablePlaceAsked = false;
    RefreshHomeCounter.write(0);
    WidgetCenter &widgets = WidgetCenter::current();
    widgets.reloadAllTimelines();
    widgets.reloadTimelines(WidgetCenter::widgetKind());
    m_prompts.tabLeft();
    armHiddenWake();
}

// ---- the timer --------------------------------------------------------------------

void RemainingPrayerTimeViewModel::timerFired()
{
    if (m_shown) {
        secondTick();
        return;
    }
    // Hidden: only the athan of the minute that has come, then sleep to the next one.
    const QDateTime now = placeNow();
    if (m_timesDate != now.date())
        loadTimesIfNeeded();
    m_athan.check(m_times, now);
    armHiddenWake();
}

void RemainingPrayerTimeViewModel::armHiddenWake()
{
    m_timer.setSingleShot(true);
    m_timer.start(AthanPlayback::secondsToNextPrayer(m_times, placeNow()) * kSecondMs + 50);
}

void RemainingPrayerTimeViewModel::secondTick()
{
    const QDateTime now = placeNow();
    if (m_timesDate != now.date())
        timesStored();
    updateDisplay();
    m_athan.check(m_times, now);
    if (AutoMode.read())
        followDesktopAppearance();

    ++m_secondsShown;
    if (m_secondsShown % m_cityTickSeconds == 0)
        cityTick();
    if (m_secondsShown % kPermissionTickSeconds == 0)
        m_prompts.permissionTick();
    if (m_secondsShown % kRefreshTickSeconds == 0) {
        // The refresh itself is the service's; the scheduled dark mode is the screen's.
        ShowUiDarkMode.write(true);
        loadTheme();
    }
}

void RemainingPrayerTimeViewModel::followDesktopAppearance()
{
    const int wanted = DesktopAppearance::current().prefersDark() ? 1 : 0;
    if (Keys::DarkLight.read() != wanted) {
        Keys::DarkLight.write(wanted);
        loadTheme();
    }
}

void RemainingPrayerTimeViewModel::raiseRefreshCounter()
{
    RefreshHomeCounter.write(nextCount(RefreshHomeCounter.read()));
}

// ---- the home refresh -------------------------------------------------------------

void RemainingPrayerTimeViewModel::refreshHome()
{
    analogClockStorageChanged();
    timesStored();
    loadTheme();
    updatePlace();
    followPlace();
    askAgainForPlace();
    askWaitingQuestion();
}

void RemainingPrayerTimeViewModel::timesStored()
{
    m_timesDate = QDate();
    loadTimesIfNeeded();
    updateDisplay(true);
    if (!m_shown)
        armHiddenWake();
}

void RemainingPrayerTimeViewModel::loadTimesIfNeeded()
{
    const QDate today = placeNow().date();
    if (m_timesDate == today)
        return;
    m_timesDate = today;
    // No times without a place they are computed for (the one rule of every screen): those
    // stored before are of a place lost since, and neither shown nor sounded.
    if (!StoredPlace().computable()) {
        m_times = {};
        return;
    }
    // No fallback texts here: before the first computation there is no prayer to show.
    SettingsStore *store = SettingsStore::standard();
    auto stored = [store](const Setting<QString> &key) { return key.exists(store) ? key.read(store) : QString(); };
    m_times = {stored(ClockKeys::PrayerTimeFajr), stored(ClockKeys::PrayerTimeSunrise),
               stored(ClockKeys::PrayerTimeDhuhr), stored(ClockKeys::PrayerTimeAsr),
               stored(ClockKeys::PrayerTimeMaghrib), stored(ClockKeys::PrayerTimeIshaa)};
}

void RemainingPrayerTimeViewModel::updateDisplay(bool force)
{
    // No prayer without a place the times are computed for (the one rule of every screen):
    // the times stored before are those of a day that passes, or of a place lost since, and
    // are not computed again without it.
    const NextPrayerState state = m_times.fajr.isEmpty() || !StoredPlace().computable()
        ? NextPrayerState{}
        : NextPrayerState::at(Clock::instance().now(), m_times, EffectiveOffset::followedZone(),
                              EffectiveOffset::ofStoredPlace());
    const bool shownChanged = force || state.displayName != m_state.displayName || state.time != m_state.time
                              || state.sign != m_state.sign || state.remaining != m_state.remaining;
    const bool elapsedChangedNow = state.elapsedSeconds != m_state.elapsedSeconds;
    m_state = state;
    if (shownChanged) {
        m_prayerTimeText = ClockTextFormat::shownClockText(m_state.time);
        emit displayChanged();
    }
    if (shownChanged || elapsedChangedNow)
        emit elapsedChanged();
}

void RemainingPrayerTimeViewModel::loadTheme()
{
    m_theme.loadHomeTheme();
    emit themeChanged();
    emit displayChanged();
}

void RemainingPrayerTimeViewModel::updatePlace()
{
    QString place = StoredPlace().shownName();
    QString cityName;
    if (LocationAutomaticallyManually.read() != kAutomatically) {
        writeIfChanged(MsgLocationRedNot, QStringLiteral("not"));
    } else if (m_noticeShown) {
        place = m_placeText;
    } else if (!NetworkDevice.read()) {
        writeIfChanged(MsgLocationRedNot, QStringLiteral("red"));
        cityName = place;
    } else if (LocationPermissionDenied.read()) {
        // Also the first-open value while the position question waits for its answer (after
        // a quit at it, say): then nothing was refused, and no position was found either.
        const bool refused =
            sharedLocationManager().authorizationStatus() != DeviceLocationManager::Authorization::NotDetermined;
        writeIfChanged(MsgLocationRedNot, refused ? QStringLiteral("location_permission_denied") : QStringLiteral("not"));
    } else {
        writeIfChanged(MsgLocationRedNot, QStringLiteral("not"));
        cityName = place;
    }
    if (!cityName.isEmpty())
        writeIfChanged(PermissionAutoLocation, 1);
    if (place != m_placeText) {
        m_placeText = place;
        emit placeChanged();
    }
}

void RemainingPrayerTimeViewModel::askAgainForPlace()
{
    if (m_unreadablePlaceAsked || !m_shown || m_noticeShown || SettingsStore::standard()->damageNoticeUntold())
        return;
    const bool unreadable = !PrayerCalculation::storedPlaceReadable();
    if (!unreadable && !StoredPlace().toBeChosenAgain())
        return;
    m_unreadablePlaceAsked = true;
    if (unreadable)
        qCInfo(lcLocation) << "The stored place cannot be read: the location screen asks for it again.";
    else
        qCInfo(lcLocation) << "The settings file lost the place: the location screen asks for it again.";
    openManualLocation();
}

void RemainingPrayerTimeViewModel::openManualLocation()
{
    // A question stays over the tab until it is answered: a screen opened over it would
    // take the click meant for it.
    if (m_prompts.question() != PermissionPrompts::Question::None) {
        m_manualLocationWaits = true;
        return;
    }
    m_manualLocationWaits = false;
    // One location screen at a time: the user may have tapped the place line a moment
    // before the tab would have opened it.
    if (m_manualLocationShown || m_placeLineLocationShown)
        return;
    m_manualLocationShown = true;
    emit manualLocationShownChanged();
    updateCover();
}

void RemainingPrayerTimeViewModel::followPlace()
{
    m_prompts.followPlace();
    if (m_manualLocationWaits && LocationAutomaticallyManually.read() != kAutomatically
        && !PermissionPrompts::placePending())
        m_manualLocationWaits = false;
}

bool RemainingPrayerTimeViewModel::firstPlaceWantsTheLocationScreen()
{
    if (!DoneImportantNotice.read() || !PermissionToGoManuallyLocation.read())
        return false;
    return !NetworkDevice.read()
           || sharedLocationManager().authorizationStatus() == DeviceLocationManager::Authorization::NotDetermined;
}

void RemainingPrayerTimeViewModel::askWaitingQuestion()
{
    // A hidden tab asks when it is shown again.
    if (m_shown)
        m_prompts.askWaitingQuestion();
}

void RemainingPrayerTimeViewModel::setPlaceLineLocationShown(bool shown)
{
    if (shown == m_placeLineLocationShown)
        return;
    m_placeLineLocationShown = shown;
    emit placeLineLocationShownChanged();
    updateCover();
    if (!shown)
        askWaitingQuestion();
}

void RemainingPrayerTimeViewModel::updateCover()
{
    m_prompts.setCovered(m_noticeShown || m_manualLocationShown || m_placeLineLocationShown
                         || TimeCalculationProgress.read());
}

void RemainingPrayerTimeViewModel::cityTick()
{
    if (GivePermissionToAutoRefreshPrayer.read())
        GivePermissionToAutoRefreshPrayer.write(false);
    // An automatic place without a name yet: ask for it (it arrives in "city_country").
    if (LocationAutomaticallyManually.read() == kAutomatically && CityCountry.read().isEmpty()) {
        const bool first = FirstLatitude.read() != 0.0;
        LocationNameCity().cityNameForLocation(QString(), first ? FirstLatitude.read() : Latitude.read(),
                                               first ? FirstLongitude.read() : Longitude.read());
    }
    const QString place = CityCountry.read();
    const QString shown = StoredPlace().shownName();
    if (shown != m_placeText) {
        m_placeText = shown;
        emit placeChanged();
    }
    if (!place.isEmpty()) {
        writeIfChanged(PermissionToGoManuallyLocation, false);
        writeIfChanged(DoneImportantNotice, false);
        m_cityTickSeconds = kCityTickSecondsKnown;
        askWaitingQuestion();
        return;
    }
    // The first place, after the notice, when the device cannot find it: the next tick
    // looks again while a question is still to be answered.
    if (firstPlaceWantsTheLocationScreen() && m_prompts.question() == PermissionPrompts::Question::None)
        openManualLocation();
}

// ---- questions and alerts ---------------------------------------------------------

RemainingPrayerTimeViewModel::PromptKind RemainingPrayerTimeViewModel::promptKind() const
{
    switch (m_prompts.question()) {
    case PermissionPrompts::Question::Notifications: return PromptKind::NotificationPrompt;
    case PermissionPrompts::Question::None: break;
    }
    return PromptKind::NoPrompt;
}

void RemainingPrayerTimeViewModel::answerPrompt(bool allow)
{
    m_prompts.answer(allow);
    if (m_manualLocationWaits)
        openManualLocation();
}

RemainingPrayerTimeViewModel::AlertKind RemainingPrayerTimeViewModel::alertKind() const
{
    if (m_athan.alertShown())
        return AlertKind::Athan;
    switch (m_prompts.refusal()) {
    case PermissionPrompts::Refusal::Location: return AlertKind::LocationRefused;
    case PermissionPrompts::Refusal::Notifications: return AlertKind::NotificationsRefused;
    case PermissionPrompts::Refusal::None: break;
    }
    return AlertKind::None;
}

QString RemainingPrayerTimeViewModel::alertTitle() const
{
    switch (alertKind()) {
    case AlertKind::LocationRefused: return QStringLiteral("LOCATION_PERMISSION");
    case AlertKind::NotificationsRefused: return QStringLiteral("NOTIFICATION_PERMISSION");
    case AlertKind::Athan: return m_athan.title();
    case AlertKind::None: break;
    }
    return {};
}

QString RemainingPrayerTimeViewModel::alertMessage() const
{
    switch (alertKind()) {
    case AlertKind::LocationRefused: return QStringLiteral("LOCATION_DENIED");
    case AlertKind::NotificationsRefused: return QStringLiteral("NOTIFICATION_DENIED");
    case AlertKind::Athan: return m_athan.message();
    case AlertKind::None: break;
    }
    return {};
}

QString RemainingPrayerTimeViewModel::alertButton0() const
{
    return m_athan.alertShown() ? QStringLiteral("STOPPING_ATHAN") : QStringLiteral("LOCATION_BTN_FIRST");
}

QString RemainingPrayerTimeViewModel::alertButton1() const
{
    return m_athan.alertShown() ? QStringLiteral("ATHAN_CONTINUES") : QStringLiteral("LOCATION_BTN_SEC");
}

void RemainingPrayerTimeViewModel::alertPrimaryAction()
{
    if (m_athan.alertShown())
        m_athan.stop();
    else
        m_prompts.primaryAction();
}

void RemainingPrayerTimeViewModel::alertSecondaryAction()
{
    if (m_athan.alertShown())
        m_athan.closeAlert();
    else
        m_prompts.secondaryAction();
}

void RemainingPrayerTimeViewModel::dismissAlert()
{
    if (m_athan.alertShown())
        m_athan.closeAlert();
    else
        m_prompts.dismissRefusal();
}

void RemainingPrayerTimeViewModel::closeManualLocation()
{
    if (!m_manualLocationShown)
        return;
    m_manualLocationShown = false;
    emit manualLocationShownChanged();
    updateCover();
    followPlace();
    // Back without a place chosen by hand: a refused position is told now, not at the
    // next check.
    if (LocationAutomaticallyManually.read() == kAutomatically && PermissionAutoLocation.read() == 0)
        m_prompts.checkLocationAuthorization(false);
    askWaitingQuestion();
}

// ---- taps and watched settings ----------------------------------------------------

void RemainingPrayerTimeViewModel::clockTapped()
{
    // The card's texts and the flags that open the editor over the home are one commit:
    // the editor never opens on the texts of another moment.
    SettingsChanges opening(*SettingsStore::standard());
    PrayerNowCusLook.write(m_state.displayName, opening);
    // In one form: the look editor's card shows it in the form chosen when it is shown.
    PrayerTimeCusLook.write(m_state.time, opening);
    SignHoursCusLook.write(m_state.hours, opening);
    PrayerSignCusLook.write(m_state.sign, opening);
    RemainingCusLook.write(m_state.remaining, opening);
    MinutesCusLook.write(m_state.elapsedSeconds / 60, opening);
    ClickAnalogClock.write(true, opening);
    OpenAppSavePrayerTimes.write(false, opening);
    LookCusDisHome.write(true, opening);
    SettingsStore::standard()->write(opening);
    if (!m_lookEditorShown) {
        m_lookEditorShown = true;
        emit lookEditorShownChanged();
    }
}

void RemainingPrayerTimeViewModel::openMenu()
{
    if (!m_menuOpen) {
        m_menuOpen = true;
        emit menuOpenChanged();
    }
    ClickedMenuBar.write(true);
    OpenAppSavePrayerTimes.write(false);
}

void RemainingPrayerTimeViewModel::noticeStorageChanged()
{
    const bool notice = m_notice->toBool();
    if (notice != m_noticeShown) {
        m_noticeShown = notice;
        emit noticeChanged();
    }
    updateCover();
    if (m_shown)
        raiseRefreshCounter();
}

void RemainingPrayerTimeViewModel::menuStorageChanged()
{
    const bool open = m_menu->toBool();
    if (open != m_menuOpen) {
        m_menuOpen = open;
        emit menuOpenChanged();
    }
    loadTheme();
    if (!open && m_shown)
        raiseRefreshCounter();
}

void RemainingPrayerTimeViewModel::analogClockStorageChanged()
{
    const bool open = m_analogClock->toBool();
    if (open == m_lookEditorShown)
        return;
    m_lookEditorShown = open;
    emit lookEditorShownChanged();
    // The editor has just stored a look or a face: show it at once.
    if (!open)
        loadTheme();
}

void RemainingPrayerTimeViewModel::progressFlagChanged()
{
    const bool shown = m_progress->toBool();
    if (shown != m_progressCoverShown) {
        m_progressCoverShown = shown;
        emit progressCoverShownChanged();
    }
    WidgetCenter &widgets = WidgetCenter::current();
    widgets.reloadAllTimelines();
    widgets.reloadTimelines(WidgetCenter::widgetKind());
    updateCover();
    if (!shown)
        askWaitingQuestion();
}
