#include "screens/prayer_times/PrayerTimesViewModel.h"

#include "engine/ClockTextFormat.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "engine/PrayerManagement.h"
#include "engine/hijri/HijriDates.h"
#include "hijri/LocalizedDateNames.h"
#include "hijri/TodayHijriDate.h"
#include "location/LocationDataManager.h"
#include "location/SharedLocationObjects.h"
#include "location/StoredPlace.h"
#include "notifications/AthanKeys.h"
#include "engine/RearmRequest.h"
#include "platform/AppStorage.h"
#include "platform/Clock.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/WidgetCenter.h"
#include "screens/prayer_times/PrayerTimesKeys.h"

#include <QDebug>
#include <QLocale>
#include <algorithm>

namespace {

const QString kMinus = QStringLiteral("-");
const QString kMarkedFont = QStringLiteral("Roboto-Medium");
const QString kPlainFont = QStringLiteral("Roboto-Light");
constexpr double kMarkedOpacity = 10.0;
constexpr double kPlainOpacity = 0.6;
const char *const kRowPrayers[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};

// Weekday and month names in the application language.
QLocale appLocale()
{
    switch (Keys::LanguageIndex.read()) {
    case 1: return QLocale(QLocale::Arabic, QLocale::SaudiArabia);
    case 3: return QLocale(QLocale::French, QLocale::France);
    case 4: return QLocale(QLocale::Indonesian, QLocale::Indonesia);
    case 5: return QLocale(QLocale::Turkish, QLocale::Turkey);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

// The first two and the last two characters of a clock text as numbers; 0 when not.
int leadingNumber(const QString &text)
{
    bool ok = false;
    const int v = text.left(2).toInt(&ok);
    return ok ? v : 0;
}
int trailingNumber(const QString &text)
{
    bool ok = false;
    const int v = text.right(2).toInt(&ok);
    return ok ? v : 0;
}

QDateTime middayOf(const QDate &date)
{
    return QDateTime(date, QTime(12, 0), Clock::instance().timeZone());
}

} // namespace

PrayerTimesViewModel::PrayerTimesViewModel(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(AthanKeys::RefreshCounter, this))
    , m_menu(new AppStorage(PrayerTimesKeys::ClickedMenuBar, this))
    , m_timeFormat(new AppStorage(PrayerTimesKeys::TimeFormatValue, this))
    , m_hijriCorrection(new AppStorage(PrayerTimesKeys::ValueDayHijri, this))
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_adjustAppear(new AppStorage(PrayerTimesKeys::AdjustHijriOnAppear, this))
    , m_adjustOpacity(new AppStorage(PrayerTimesKeys::AdjustHijriOpacity, this))
{
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &PrayerTimesViewModel::tick);
    connect(m_refreshCounter, &AppStorage::valueChanged, this, [this] { calculateDayPrayerTimes(true); });
    connect(m_menu, &AppStorage::valueChanged, this, &PrayerTimesViewModel::menuChanged);
    connect(m_timeFormat, &AppStorage::valueChanged, this, &PrayerTimesViewModel::raiseRefreshCounter);
    connect(m_hijriCorrection, &AppStorage::valueChanged, this, &PrayerTimesViewModel::hijriCorrectionChanged);
    connect(m_darkLight, &AppStorage::valueChanged, this, &PrayerTimesViewModel::stateChanged);
    connect(m_adjustAppear, &AppStorage::valueChanged, this, &PrayerTimesViewModel::contentChanged);
    connect(m_adjustOpacity, &AppStorage::valueChanged, this, &PrayerTimesViewModel::contentChanged);
    settleShownDay(placeToday());
}

PrayerTimesViewModel::~PrayerTimesViewModel() = default;

QDate PrayerTimesViewModel::placeToday()
{
    return EffectiveOffset::placeNow().date();
}

QString PrayerTimesViewModel::hijriMonthName() const
{
    bool ok = false;
    const int month = m_monthHijri.toInt(&ok);
    return LocalizedDateNames::hijriMonth(ok ? month : 0);
}

QString PrayerTimesViewModel::remainingTimeText() const
{
    return elapsedText(m_minutes, m_seconds);
}

QString PrayerTimesViewModel::elapsedText(int minutes, int seconds)
{
    const qint64 s = qint64(minutes) * 60 + seconds;
    return QString::asprintf("%02lld:%02lld:%02lld", s / 3600, s % 3600 / 60, s % 60);
}

bool PrayerTimesViewModel::isCountdownUrgent(const QString &text, const QString &sign)
{
    int minutes = 0;
    const qsizetype colon = text.indexOf(u':');
    bool ok = false;
    if (colon >= 0) {
        const int hours = text.left(colon).toInt(&ok);
        if (!ok || hours != 0)
            return false;
        minutes = text.mid(colon + 1).toInt(&ok);
    } else {
        minutes = text.toInt(&ok);
    }
    if (!ok)
        return false;
    if (sign == kMinus)
        return minutes <= 30;
    if (sign == QLatin1String("+"))
        return minutes <= 39;
    return false;
}

double PrayerTimesViewModel::opacityIcon() const
{
    return m_darkLight->toInt() == 1 ? 0.4 : 0.7;
}

bool PrayerTimesViewModel::contentEnabled() const
{
    return !m_adjustAppear->toBool();
}

double PrayerTimesViewModel::contentOpacity() const
{
    return std::clamp(m_adjustOpacity->toDouble(), 0.0, 1.0);
}

void PrayerTimesViewModel::raiseRefreshCounter()
{
    RearmRequest::raiseRefreshCounter();
}

void PrayerTimesViewModel::appear()
{
    PrayerTimesKeys::OpenAppSavePrayerTimes.write(false);
    PrayerTimesKeys::TagView.write(0);
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
    // The shown day's times at once, whether or not another screen raises the counter,
    // with its header: the place may have changed, and its date with it, while the tab
    // was hidden.
    calculateDayPrayerTimes(true);
    m_tick.start();
    // Whatever another screen left running: this tab needs no fixes.
    sharedLocationDataManager().locationManager()->stopUpdatingLocation();
    sharedLocationManager().stopUpdatingLocation();
}

void PrayerTimesViewModel::disappear()
{
    m_tick.stop();
    if (m_shown) {
        m_shown = false;
        emit shownChanged();
    }
}

void PrayerTimesViewModel::menuChanged()
{
    raiseRefreshCounter();
}

void PrayerTimesViewModel::hijriCorrectionChanged()
{
    if (m_isClickedInArrow)
        setHijriTextsOf(m_shownDate);
    else
        loadStoredHijriTexts();
    emit headerChanged();
}

void PrayerTimesViewModel::settleShownDay(const QDate &today)
{
    // A later day stays shown while the user has paged to it and it is still ahead of
    // the place's today (after a change of place as after midnight); any other day gives
    // way to today.
    if (!m_isClickedInArrow || !m_shownDate.isValid() || m_shownDate <= today) {
        m_shownDate = today;
        m_isClickedInArrow = false;
    }
    m_selectedTab = int(today.daysTo(m_shownDate));
    if (m_isClickedInArrow)
        setShownDayHeader();
    else
        setTodayHeader(today);
}

void PrayerTimesViewModel::setTodayHeader(const QDate &today)
{
    // Past the place's midnight the stored Hijri texts are the day before's until the
    // home refresh stores the new day's; the Hijri day turns with the weekday instead.
    if (m_headerDay.isValid() && m_headerDay != today)
        TodayHijriDate::saveTodayHijriDate();
    m_headerDay = today;
    const QLocale locale = appLocale();
    m_todayDate = locale.standaloneDayName(today.dayOfWeek(), QLocale::LongFormat);
    m_dayG = QString::number(today.day());
    m_monthG = QString::number(today.month());
    m_monthGName = locale.standaloneMonthName(today.month(), QLocale::LongFormat);
    m_yearG = QString::number(today.year());
    loadStoredHijriTexts();
    emit headerChanged();
}

void PrayerTimesViewModel::setShownDayHeader()
{
    const QLocale locale = appLocale();
    m_todayDate = locale.standaloneDayName(m_shownDate.dayOfWeek(), QLocale::LongFormat);
    m_dayG = QString::number(m_shownDate.day());
    m_monthG = QString::number(m_shownDate.month());
    m_monthGName = locale.standaloneMonthName(m_shownDate.month(), QLocale::LongFormat);
    m_yearG = QString::number(m_shownDate.year());
    setHijriTextsOf(m_shownDate);
    emit headerChanged();
}

void PrayerTimesViewModel::loadStoredHijriTexts()
{
    m_dayHijri = PrayerTimesKeys::DayHijri.read();
    m_monthHijri = PrayerTimesKeys::MonthHijri.read();
    m_yearHijri = PrayerTimesKeys::YearHijri.read();
    // Nothing stored yet (a fresh install): today's date with the correction.
    if (m_dayHijri.isEmpty() || m_monthHijri.isEmpty() || m_yearHijri.isEmpty())
        setHijriTextsOf(placeToday());
}

void PrayerTimesViewModel::setHijriTextsOf(const QDate &date)
{
    // The user's correction moves the Hijri date of every day alike.
    const QDateTime moment = middayOf(date.addDays(PrayerTimesKeys::ValueDayHijri.read()));
    m_dayHijri = DateExt::hijriDateText(moment, QStringLiteral("dd"));
    m_monthHijri = DateExt::hijriDateText(moment, QStringLiteral("M"));
    m_yearHijri = DateExt::hijriDateText(moment, QStringLiteral("yyyy"));
}

void PrayerTimesViewModel::calculateDayPrayerTimes(bool full)
{
    ++m_computations;
    const bool atToday = !m_isClickedInArrow;
    if (PrayerTimesKeys::AdjustHijriDisplay.read() == 1 && atToday) {
        loadStoredHijriTexts();
        emit headerChanged();
    }
    m_checkMsgLocation = PrayerTimesKeys::MsgLocationRedNot.read();
    m_placeText = StoredPlace().shownName();
    m_imagePosition = PrayerTimesKeys::ImagePosition.read();

    if (!StoredPlace().computable()) {
        // Times for latitude and longitude 0 would mislead: the rows stay empty until a
        // place is chosen.
        settleShownDay(placeToday());
        emit stateChanged();
        return;
    }

    PrayerManagement today;
    const QString prayer = today.computeTodayPrayerTimes();
    const int hours = today.updateRemainingTime();
    const int minutesLeft = today.remainingPrayerInMinute;
    m_sign = today.sign;
    const QDateTime now = today.date();
    m_lastMinute = now.toSecsSinceEpoch() / 60;
    m_seconds = now.time().second();

    // The shown day, its header and its marks by the one clock the times are computed
    // with: the place's, whose date a change of place may move either way.
    settleShownDay(now.date());

    PrayerCalculationInput input = PrayerCalculation::storedInput();
    const PrayerDayTimes times = PrayerCalculation::compute(input, m_shownDate);
    m_isRamadan = PrayerCalculation::isRamadan(m_shownDate, input.hijriCorrection);

    // Time left to or since today's prayer, in the clock of the place.
    const int h = now.time().hour();
    const int m = now.time().minute();
    const int ph = leadingNumber(today.prayerTime);
    const int pm = trailingNumber(today.prayerTime);
    const QString hm = QString::number(hours) + u':' + QString::number(minutesLeft);
    if (prayer == QLatin1String("Ishaa") && ph == h && pm < m) {
        m_minutes = m - pm;
        m_remainingPrayerString = QString::number(m_minutes);
    } else if (prayer == QLatin1String("Ishaa") && ph < h) {
        m_minutes = (h - ph) * 60 + (m - pm);
        m_remainingPrayerString = QString::number(m_minutes);
    } else if (ph == h && pm < m && m_sign == QLatin1String("+")) {
        m_minutes = m - pm;
        m_remainingPrayerString = QString::number(m_minutes);
    } else if (m_sign == QLatin1String("+")) {
        m_minutes = minutesLeft;
        m_remainingPrayerString = hm;
    } else {
        m_remainingPrayerString = hm;
    }

    if (full) {
        WidgetCenter &widgets = WidgetCenter::current();
        widgets.reloadAllTimelines();
        widgets.reloadTimelines(WidgetCenter::widgetKind());
    }

    const std::array<QString, 6> clock = times.inOrder();
    std::array<PrayerRowsModel::Row, 6> rows;
    for (int i = 0; i < 6; ++i) {
        PrayerRowsModel::Row &row = rows[size_t(i)];
        row.name = QString::fromLatin1(kRowPrayers[i]);
        row.time = ClockTextFormat::shownClockText(clock[size_t(i)]);
        const bool marked = !m_isClickedInArrow && prayer == QLatin1String(kRowPrayers[i]);
        row.font = marked ? kMarkedFont : kPlainFont;
        row.opacity = marked ? kMarkedOpacity : kPlainOpacity;
        row.timeLeft = marked ? m_remainingPrayerString : QString();
    }
    // The shown day's own weekday names its noon prayer.
    if (m_shownDate.dayOfWeek() == Qt::Friday)
        rows[2].name = QStringLiteral("Jumu'ah");
    m_rows.setRows(rows);
    m_rows.setDate(m_shownDate);

    m_countdownUrgent = isCountdownUrgent(m_remainingPrayerString, m_sign);

    if (full && PrayerTimesKeys::IsChangedDateHijriClicked.read()) {
        RearmRequest::markForRearm();
        PrayerTimesKeys::IsChangedDateHijriClicked.write(false);
        emit weekSaveRequested();
    }
    emit stateChanged();
    emit elapsedChanged();
}

void PrayerTimesViewModel::weekSaved()
{
    calculateDayPrayerTimes(true);
}

void PrayerTimesViewModel::tick()
{
    const QDateTime now = EffectiveOffset::placeNow();
    if (now.toSecsSinceEpoch() / 60 != m_lastMinute) {
        calculateDayPrayerTimes(false);
        return;
    }
    const int second = now.time().second();
    if (second != m_seconds) {
        m_seconds = second;
        emit elapsedChanged();
    }
}

void PrayerTimesViewModel::showNextDay()
{
    m_isClickedTodayDate = false;
    const QDate today = placeToday();
    m_shownDate = (m_shownDate.isValid() && m_shownDate > today ? m_shownDate : today).addDays(1);
    m_isClickedInArrow = true;
    settleShownDay(today);
    emit stateChanged();
    raiseRefreshCounter();
}

void PrayerTimesViewModel::showPreviousDay()
{
    m_isClickedTodayDate = false;
    const int selectedBefore = m_selectedTab;
    const QDate today = placeToday();
    if (m_shownDate.isValid() && m_shownDate > today)
        m_shownDate = m_shownDate.addDays(-1);
    settleShownDay(today);
    emit stateChanged();
    if (selectedBefore != m_selectedTab)
        raiseRefreshCounter();
}

void PrayerTimesViewModel::showToday()
{
    m_isClickedTodayDate = false;
    m_isClickedInArrow = false;
    settleShownDay(placeToday());
    emit stateChanged();
    raiseRefreshCounter();
}

void PrayerTimesViewModel::openCalendarSheet()
{
    m_isClickedTodayDate = false;
    emit calendarSheetRequested();
    raiseRefreshCounter();
}

void PrayerTimesViewModel::openHijriAdjustPanel()
{
    m_isClickedTodayDate = true;
    emit hijriAdjustPanelRequested();
    raiseRefreshCounter();
}

void PrayerTimesViewModel::closeHijriAdjustPanel()
{
    m_isClickedTodayDate = false;
    PrayerTimesKeys::AdjustHijriDisplay.write(0);
    emit hijriAdjustPanelClosed();
}

void PrayerTimesViewModel::openAthanSettings()
{
    m_isClickedTodayDate = false;
    m_isClickedInPrayerTimes = true;
    emit stateChanged();
}

void PrayerTimesViewModel::athanSettingsClosed()
{
    if (!m_isClickedInPrayerTimes)
        return;
    m_isClickedInPrayerTimes = false;
    emit stateChanged();
}
