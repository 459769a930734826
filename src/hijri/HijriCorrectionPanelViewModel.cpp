/*
 * Runs the panel that shifts the Hijri date a day at a time. The Hijri texts are not cached: they
 * are read from three watched settings, so a stored correction reaches the view through their
 * change signals. The Gregorian texts are fixed when the object is made. Showing and hiding the
 * panel write the display settings, and hiding it after a press also asks the home screen to
 * refresh.
 */
#include "hijri/HijriCorrectionPanelViewModel.h"

#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriCorrection.h"
#include "engine/hijri/HijriKeys.h"
#include "hijri/LocalizedDateNames.h"
#include "hijri/TodayHijriDate.h"
#include "platform/AppStorage.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

HijriCorrectionPanelViewModel::HijriCorrectionPanelViewModel(QObject *parent)
    : QObject(parent)
    , m_created(TodayHijriDate::placeDay(Clock::instance().now()))
    , m_day(new AppStorage(HijriKeys::DayHijriNumberPrayerList, this))
    , m_month(new AppStorage(HijriKeys::MonthHijriNumberPrayerList, this))
    , m_year(new AppStorage(HijriKeys::YearHijriNumberList, this))
{
    // The moment is turned into a civil day in the device's time zone, the same zone the Hijri
    // calendar below uses, so both dates speak of one day.
    const QDate today = m_created.toTimeZone(DateCalendar::deviceTimeZone()).date();
    m_todayName = LocalizedDateNames::weekday(today.dayOfWeek());
    m_todayDay = QString::number(today.day());
    m_todayMonth = LocalizedDateNames::gregorianMonth(today.month());
    m_todayYear = QString::number(today.year());
    // The three settings share one signal, so a change to any of them makes the view read day,
    // month and year again.
    for (AppStorage *key : {m_day, m_month, m_year})
        connect(key, &AppStorage::valueChanged, this, &HijriCorrectionPanelViewModel::hijriDateChanged);
}

HijriCorrectionPanelViewModel::~HijriCorrectionPanelViewModel() = default;

QString HijriCorrectionPanelViewModel::dayHijri() const { return m_day->toString(); }

QString HijriCorrectionPanelViewModel::monthHijriName() const
{
    bool ok = false;
    // The setting holds text, so an empty or non-numeric value fails the conversion and gives an
    // empty name.
    const int month = m_month->toString().toInt(&ok);
    return ok ? LocalizedDateNames::hijriMonth(month) : QString();
}

QString HijriCorrectionPanelViewModel::yearHijri() const { return m_year->toString(); }

void HijriCorrectionPanelViewModel::setAlerted(bool on)
{
    if (on == m_alerted)
        return;
    m_alerted = on;
    emit alertChanged();
}

// Today's Hijri date without the correction, for the alert to show beside the corrected one. It
// reads the clock anew, so after midnight it can be a day later than m_created.
QString HijriCorrectionPanelViewModel::plainHijriToday() const
{
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const auto fields = islamic.components(TodayHijriDate::placeDay(Clock::instance().now()));
    if (!fields)
        return QString();
    // One arg call with three values fills the places in a single pass, so a percent sign inside a
    // month name could not be taken for a place.
    return QStringLiteral("%1 %2 %3").arg(QString::number(fields->day), LocalizedDateNames::hijriMonth(fields->month),
                                          QString::number(fields->year));
}

void HijriCorrectionPanelViewModel::minusDay() { step(-1); }

void HijriCorrectionPanelViewModel::addDay() { step(+1); }

void HijriCorrectionPanelViewModel::step(int direction)
{
    // Set before the range check, so a refused press also counts when the panel disappears.
    m_pressed = true;
    const int target = HijriCorrection::stored() + direction;
    // With +2 stored, addDay aims at 3: the alert is raised and the stored correction stays 2.
    if (target < HijriCorrection::kMin || target > HijriCorrection::kMax) {
        m_messageAlert = QStringLiteral("ADJUST_HIJIRI_USER_MSG2");
        m_messageAlert2 = plainHijriToday();
        m_alerted = true;
        emit alertChanged();
        return;
    }
    // Always from the moment the panel was made, so the stored date and the stored
    // correction cannot drift apart.
    HijriCorrection::apply(m_created, target);
}

void HijriCorrectionPanelViewModel::panelAppeared()
{
    SettingsStore *store = SettingsStore::standard();
    if (!store)
        return;
    HijriKeys::HijriCorrectionPanelDisplayOpacity.write(0.4, store);
    HijriKeys::HijriCorrectionPanelDisplayOnAppear.write(true, store);
    HijriKeys::HijriCorrectionPanelDisplay.write(1, store);
    // The prayer times screen now shows these texts: fill in any that are missing.
    if (!HijriKeys::DayHijriNumberPrayerList.exists(store) || !HijriKeys::MonthHijriNumberPrayerList.exists(store)
        || !HijriKeys::YearHijriNumberList.exists(store)) {
        // Passes the correction already in force, so filling in the texts does not shift the date.
        HijriCorrection::apply(m_created, HijriCorrection::stored(store), store);
    }
    // A correction other than 0 opens the panel with the alert already up, showing the uncorrected
    // date.
    if (HijriCorrection::stored(store) != 0) {
        m_messageAlert2 = plainHijriToday();
        m_alerted = true;
    } else {
        m_alerted = false;
    }
    // Sent even when the alert was already on, because its message text may have changed.
    emit alertChanged();
}

void HijriCorrectionPanelViewModel::panelDisappeared()
{
    SettingsStore *store = SettingsStore::standard();
    if (!store)
        return;
    // Stored as an integer, as the start-up settings store it.
    store->setInt(HijriKeys::HijriCorrectionPanelDisplayOpacity.key, 10);
    HijriKeys::HijriCorrectionPanelDisplayOnAppear.write(false, store);
    // A panel that was opened and closed without a press leaves both refresh settings as they
    // were.
    if (m_pressed) {
        HijriKeys::PermissionAutoRefreshHomeValue.write(nextCount(HijriKeys::PermissionAutoRefreshHomeValue.read(store)), store);
        HijriKeys::IsChangedDateHijriClicked.write(true, store);
    }
}

void HijriCorrectionPanelViewModel::closePanel()
{
    // Writes only the display setting; the opacity and the refresh request are left to
    // panelDisappeared.
    HijriKeys::HijriCorrectionPanelDisplay.write(0);
}
