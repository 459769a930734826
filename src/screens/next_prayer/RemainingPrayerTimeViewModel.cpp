#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "platform/LogCategories.h"

#include "clock/ClockGeometry.h"
#include "clock/ClockKeys.h"
#include "coordinators/HomeRefreshService.h"
#include "engine/ClockTextFormat.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerManagement.h"
#include "location/HomeFunctions.h"
#include "location/LocationNameCity.h"
#include "location/SharedLocationObjects.h"
#include "notifications/NotificationHandler.h"
#include "platform/AppStorage.h"
#include "platform/AudioPlayer.h"
#include "platform/Clock.h"
#include "platform/DesktopAppearance.h"
#include "platform/DeviceLocationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/WidgetCenter.h"
#include "screens/next_prayer/NextPrayerKeys.h"

#include <cmath>

using namespace NextPrayerKeys;

namespace {

constexpr int kSecondMs = 1000;
const QString kAutomatically = QStringLiteral("Automatically");
const QString kVibrationSound = QStringLiteral("vibration.m4a");

template<typename T>
void writeIfChanged(const Setting<T> &setting, const T &value)
{
    if (!setting.exists() || setting.read() != value)
        setting.write(value);
}

struct AthanRow
{
    const char *title;
    const char *message;
    const Setting<QString> *mode;
    const Setting<QString> *sound;  // none for Sunrise
};

// By prayer index, Fajr .. Ishaa; Jumu'ah takes the Dhuhr row.
const AthanRow &athanRow(int index)
{
    static const AthanRow rows[6] = {
        {"ATHAN_FAJR", "ATHAN_LAUNCHED_FAJR", &FajrModeVolume, &ChooseAthanFajr},
        {"THIS_SUNRISE", "THIS_SUNRISE", &SunriseModeVolume, nullptr},
        {"ATHAN_DHUHR", "ATHAN_LAUNCHED_DHUHR", &DhuhrModeVolume, &ChooseAthanDhuhr},
        {"ATHAN_ASR", "ATHAN_LAUNCHED_ASR", &AsrModeVolume, &ChooseAthanAsr},
        {"ATHAN_MAGHRIB", "ATHAN_LAUNCHED_MAGHRIB", &MaghribModeVolume, &ChooseAthanMaghrib},
        {"ATHAN_ISHAA", "ATHAN_LAUNCHED_ISHAA", &IshaaModeVolume, &ChooseAthanIshaa},
    };
    return rows[index];
}

} // namespace

RemainingPrayerTimeViewModel::RemainingPrayerTimeViewModel(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(RefreshHomeCounter, this))
    , m_notice(new AppStorage(ShowImportantNotice, this))
    , m_menu(new AppStorage(ClickedMenuBar, this))
    , m_analogClock(new AppStorage(ClickAnalogClock, this))
    , m_locationDeniedKey(new AppStorage(LocationPermissionDenied, this))
    , m_progress(new AppStorage(TimeCalculationProgress, this))
    , m_timeFormat(new AppStorage(TimeFormatValue, this))
{
    // Making the view model only reads: no timer runs and nothing is written until the
    // tab is shown.
    m_noticeShown = ShowImportantNotice.read();
    m_lookEditorShown = ClickAnalogClock.read();
    m_progressCoverShown = TimeCalculationProgress.read();
    m_placeText = CityCountry.read();

    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RemainingPrayerTimeViewModel::timerFired);
    m_athanStopTimer.setSingleShot(true);
    m_athanStopTimer.setInterval(kAthanStopMs);
    connect(&m_athanStopTimer, &QTimer::timeout, this, &RemainingPrayerTimeViewModel::stopAthan);

    connect(m_refreshCounter, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::refreshHome);
    connect(m_notice, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::noticeStorageChanged);
    connect(m_menu, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::menuStorageChanged);
    connect(m_analogClock, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::analogClockStorageChanged);
    connect(m_locationDeniedKey, &AppStorage::valueChanged, this,
            &RemainingPrayerTimeViewModel::locationDeniedStorageChanged);
    // Today's times are stored by the home refresh service, which runs whichever tab is
    // shown; the tab shows what it stored.
    if (HomeRefreshService *service = HomeRefreshService::instance()) {
        connect(service, &HomeRefreshService::refreshed, this, &RemainingPrayerTimeViewModel::timesStored);
        connect(service, &HomeRefreshService::weekSaved, this, &RemainingPrayerTimeViewModel::timesStored);
    }
    connect(m_progress, &AppStorage::valueChanged, this, &RemainingPrayerTimeViewModel::progressFlagChanged);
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
    TagView.write(0);
    if (LocationAutomaticallyManually.read() == kAutomatically && PermissionAutoLocation.read() == 0)
        checkLocationAuthorization(false);
    updatePlace();
    askAgainForUnreadablePlace();

    loadTimesIfNeeded();
    m_onAppearHome = true;
    loadTheme();
    updateDisplay(true);
    ShowMenuButton.write(1);
    requestNotificationAuthorization();
    ShowUiDarkMode.write(true);
    raiseRefreshCounter();
    if (!LocationPermissionDenied.read())
        tellNotificationRefusal();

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
    if (NotificationCenter::current().authorizationStatus() != AuthorizationStatus::NotDetermined)
        NotificationHandler::requestAuthorization();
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
    checkAthan(now);
    armHiddenWake();
}

void RemainingPrayerTimeViewModel::armHiddenWake()
{
    const QDateTime now = placeNow();
    const int nowSecond = now.time().msecsSinceStartOfDay() / 1000;
    int next = 24 * 3600;  // midnight: the next day's times
    for (const QString &text : m_times.inOrder()) {
        const std::optional<int> minutes = PrayerManagement::minutesOfClockText(text);
        if (minutes && *minutes * 60 > nowSecond && *minutes * 60 < next)
            next = *minutes * 60;
    }
    m_timer.setSingleShot(true);
    m_timer.start(qMax(1, next - nowSecond) * kSecondMs + 50);
}

void RemainingPrayerTimeViewModel::secondTick()
{
    const QDateTime now = placeNow();
    if (m_timesDate != now.date())
        timesStored();
    updateDisplay();
    checkAthan(now);
    if (AutoMode.read())
        followDesktopAppearance();

    ++m_secondsShown;
    if (m_secondsShown % m_cityTickSeconds == 0)
        cityTick();
    if (m_secondsShown % kPermissionTickSeconds == 0)
        permissionTick();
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
    RefreshHomeCounter.write(RefreshHomeCounter.read() + 1);
}

// ---- the home refresh -------------------------------------------------------------

void RemainingPrayerTimeViewModel::refreshHome()
{
    analogClockStorageChanged();
    timesStored();
    loadTheme();
    updatePlace();
    askAgainForUnreadablePlace();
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
    // No fallback texts here: before the first computation there is no prayer to show.
    SettingsStore *store = SettingsStore::standard();
    auto stored = [store](const Setting<QString> &key) { return key.exists(store) ? key.read(store) : QString(); };
    m_times = {stored(ClockKeys::PrayerTimeFajr), stored(ClockKeys::PrayerTimeSunrise),
               stored(ClockKeys::PrayerTimeDhuhr), stored(ClockKeys::PrayerTimeAsr),
               stored(ClockKeys::PrayerTimeMaghrib), stored(ClockKeys::PrayerTimeIshaa)};
    m_timesDate = today;
}

void RemainingPrayerTimeViewModel::updateDisplay(bool force)
{
    const NextPrayerState state = m_times.fajr.isEmpty()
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
    QString place = CityCountry.read();
    QString cityName;
    if (LocationAutomaticallyManually.read() != kAutomatically) {
        writeIfChanged(MsgLocationRedNot, QStringLiteral("not"));
    } else if (m_noticeShown) {
        place = m_placeText;
    } else if (!NetworkDevice.read()) {
        writeIfChanged(MsgLocationRedNot, QStringLiteral("red"));
        cityName = place;
    } else if (LocationPermissionDenied.read()) {
        writeIfChanged(MsgLocationRedNot, QStringLiteral("location_permission_denied"));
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

void RemainingPrayerTimeViewModel::askAgainForUnreadablePlace()
{
    if (m_unreadablePlaceAsked || !m_shown || PrayerCalculation::storedPlaceReadable())
        return;
    m_unreadablePlaceAsked = true;
    qCInfo(lcLocation) << "The stored place cannot be read: the location screen asks for it again.";
    if (!m_manualLocationShown) {
        m_manualLocationShown = true;
        emit manualLocationShownChanged();
    }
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
    if (place != m_placeText) {
        m_placeText = place;
        emit placeChanged();
    }
    if (!place.isEmpty()) {
        writeIfChanged(PermissionToGoManuallyLocation, false);
        writeIfChanged(DoneImportantNotice, false);
        m_cityTickSeconds = kCityTickSecondsKnown;
        return;
    }
    if (DoneImportantNotice.read() && PermissionToGoManuallyLocation.read() && !NetworkDevice.read()
        && !m_manualLocationShown) {
        m_manualLocationShown = true;
        emit manualLocationShownChanged();
    }
}

// ---- permissions and alerts -------------------------------------------------------

void RemainingPrayerTimeViewModel::checkLocationAuthorization(bool fromTick)
{
    using Authorization = DeviceLocationManager::Authorization;
    switch (sharedLocationManager().authorizationStatus()) {
    case Authorization::NotDetermined:
        if (!m_noticeShown && m_promptKind == PromptKind::NoPrompt) {
            m_promptKind = PromptKind::LocationPrompt;
            emit promptChanged();
        }
        break;
    case Authorization::Restricted:
    case Authorization::Denied:
        if (!m_locationDenied)
            qCInfo(lcLocation) << "Location permission refused.";
        LocationPermissionDenied.write(true);
        m_locationDenied = true;
        writeIfChanged(MsgLocationRedNot, QStringLiteral("location_permission_denied"));
        if (m_alertKind == AlertKind::None || m_alertKind == AlertKind::NotificationsRefused)
            showAlert(AlertKind::LocationRefused);
        break;
    case Authorization::AuthorizedWhenInUse:
        LocationPermissionDenied.write(false);
        m_locationDenied = false;
        writeIfChanged(MsgLocationRedNot, QStringLiteral("not"));
        if (m_alertKind == AlertKind::LocationRefused)
            closeAlert();
        if (fromTick)
            raiseRefreshCounter();
        break;
    case Authorization::AuthorizedAlways:
        break;
    }
}

void RemainingPrayerTimeViewModel::requestNotificationAuthorization()
{
    if (NotificationCenter::current().authorizationStatus() == AuthorizationStatus::NotDetermined) {
        // The decision is the user's: ask with our own question before the centre's
        // standing answer is taken.
        if (!m_noticeShown && m_promptKind == PromptKind::NoPrompt) {
            m_promptKind = PromptKind::NotificationPrompt;
            emit promptChanged();
        }
        return;
    }
    NotificationHandler::requestAuthorization();
}

void RemainingPrayerTimeViewModel::answerPrompt(bool allow)
{
    const PromptKind kind = m_promptKind;
    m_promptKind = PromptKind::NoPrompt;
    emit promptChanged();
    if (kind == PromptKind::LocationPrompt) {
        sharedLocationManager().setUserAuthorization(allow ? DeviceLocationManager::Authorization::AuthorizedWhenInUse
                                                           : DeviceLocationManager::Authorization::Denied);
        checkLocationAuthorization(true);
    } else if (kind == PromptKind::NotificationPrompt) {
        NotificationCenter::current().setUserDecision(allow);
        NotificationHandler::requestAuthorization();
    }
}

void RemainingPrayerTimeViewModel::permissionTick()
{
    if (LocationPermissionDenied.read()) {
        if (LocationAutomaticallyManually.read() == kAutomatically && PermissionAutoLocation.read() == 0)
            checkLocationAuthorization(true);
        return;
    }
    requestNotificationAuthorization();
    tellNotificationRefusal();
}

void RemainingPrayerTimeViewModel::tellNotificationRefusal()
{
    // Once for each refusal: the alert coming back at every showing of the tab and
    // every permission check (each closed sheet, every 15 s) said nothing new.
    if (!NotificationPermissionDenied.read()) {
        writeIfChanged(NotificationRefusalShown, false);
        return;
    }
    if (NotificationRefusalShown.read() || m_alertKind != AlertKind::None)
        return;
    NotificationRefusalShown.write(true);
    showAlert(AlertKind::NotificationsRefused);
}

void RemainingPrayerTimeViewModel::showAlert(AlertKind kind)
{
    m_alertKind = kind;
    emit alertChanged();
}

void RemainingPrayerTimeViewModel::closeAlert()
{
    if (m_alertKind == AlertKind::None)
        return;
    m_alertKind = AlertKind::None;
    emit alertChanged();
}

QString RemainingPrayerTimeViewModel::alertTitle() const
{
    switch (m_alertKind) {
    case AlertKind::LocationRefused: return QStringLiteral("LOCATION_PERMISSION");
    case AlertKind::NotificationsRefused: return QStringLiteral("NOTIFICATION_PERMISSION");
    case AlertKind::Athan: return m_athanTitle;
    case AlertKind::None: break;
    }
    return {};
}

QString RemainingPrayerTimeViewModel::alertMessage() const
{
    switch (m_alertKind) {
    case AlertKind::LocationRefused: return QStringLiteral("LOCATION_DENIED");
    case AlertKind::NotificationsRefused: return QStringLiteral("NOTIFICATION_DENIED");
    case AlertKind::Athan: return m_athanMessage;
    case AlertKind::None: break;
    }
    return {};
}

QString RemainingPrayerTimeViewModel::alertButton0() const
{
    return m_alertKind == AlertKind::Athan ? QStringLiteral("STOPPING_ATHAN") : QStringLiteral("LOCATION_BTN_FIRST");
}

QString RemainingPrayerTimeViewModel::alertButton1() const
{
    return m_alertKind == AlertKind::Athan ? QStringLiteral("ATHAN_CONTINUES") : QStringLiteral("LOCATION_BTN_SEC");
}

void RemainingPrayerTimeViewModel::alertPrimaryAction()
{
    const AlertKind kind = m_alertKind;
    closeAlert();
    if (kind == AlertKind::Athan)
        stopAthan();
    else if (kind == AlertKind::LocationRefused || kind == AlertKind::NotificationsRefused)
        HomeFunctions().openAppSettings();
}

void RemainingPrayerTimeViewModel::dismissAlert()
{
    closeAlert();
}

void RemainingPrayerTimeViewModel::alertSecondaryAction()
{
    const AlertKind kind = m_alertKind;
    closeAlert();
    if (kind == AlertKind::LocationRefused && !m_manualLocationShown) {
        m_manualLocationShown = true;
        emit manualLocationShownChanged();
    }
}

void RemainingPrayerTimeViewModel::closeManualLocation()
{
    if (!m_manualLocationShown)
        return;
    m_manualLocationShown = false;
    emit manualLocationShownChanged();
}

// ---- the athan while open ---------------------------------------------------------

void RemainingPrayerTimeViewModel::checkAthan(const QDateTime &now)
{
    const int nowMinutes = now.time().hour() * 60 + now.time().minute();
    static const char *const names[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
    const std::array<QString, 6> texts = m_times.inOrder();
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> minutes = PrayerManagement::minutesOfClockText(texts[i]);
        if (!minutes || *minutes != nowMinutes)
            continue;
        const QString marker = now.date().toString(Qt::ISODate) + QLatin1Char(' ') + QLatin1String(names[i]);
        if (marker == m_lastAthan)
            return;
        m_lastAthan = marker;
        playAthan(i, now.date().dayOfWeek() == Qt::Friday);
        return;
    }
}

void RemainingPrayerTimeViewModel::playAthan(int index, bool)
{
    const AthanRow &row = athanRow(index);
    m_athanTitle = QString::fromLatin1(row.title);
    m_athanMessage = QString::fromLatin1(row.message);
    showAlert(AlertKind::Athan);
    // Sunrise is not a prayer: its minute is announced, never sounded.
    if (row.sound) {
        const QString mode = row.mode->read();
        QString file;
        if (mode == QLatin1String("ON"))
            file = row.sound->read();
        else if (mode == QLatin1String("VIBRATION"))
            file = kVibrationSound;
        // The athan's notification may have started it already, in this process or in the
        // companion; one athan per prayer and minute, whoever plays it.
        // The minute is the prayer's instant, the one its notification carries.
        const int offset = int(std::llround(EffectiveOffset::ofStoredPlace() * 3600.0));
        const NotificationDateComponents minute =
            NotificationDateComponents::atOffset(Clock::instance().now(), offset);
        if (!file.isEmpty() && NotificationCenter::current().claimSound(NotificationSlot::athan(index), minute))
            AudioPlayer::current().play(file);
    }
    m_athanStopTimer.start();
}

void RemainingPrayerTimeViewModel::stopAthan()
{
    m_athanStopTimer.stop();
    AudioPlayer::current().stop();
    if (m_alertKind == AlertKind::Athan)
        closeAlert();
}

// ---- taps and watched settings ----------------------------------------------------

void RemainingPrayerTimeViewModel::clockTapped()
{
    PrayerNowCusLook.write(m_state.displayName);
    PrayerTimeCusLook.write(m_state.time);
    SignHoursCusLook.write(m_state.hours);
    PrayerSignCusLook.write(m_state.sign);
    RemainingCusLook.write(m_state.remaining);
    MinutesCusLook.write(m_state.elapsedSeconds / 60);
    ClickAnalogClock.write(true);
    OpenAppSavePrayerTimes.write(false);
    LookCusDisHome.write(true);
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

void RemainingPrayerTimeViewModel::locationDeniedStorageChanged()
{
    if (m_locationDeniedKey->toBool())
        return;
    // The location refusal is over; a notification refusal not yet told takes its place.
    if (m_alertKind == AlertKind::LocationRefused && NotificationPermissionDenied.read()
        && !NotificationRefusalShown.read())
        closeAlert();
    tellNotificationRefusal();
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
}
