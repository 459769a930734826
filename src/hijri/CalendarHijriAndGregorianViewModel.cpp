/*
 * Drives the calendar sheet: opening it, changing tab, tapping a day and the timer all end in
 * compute, which runs to its end within the call. It replaces the chosen day, its texts and its
 * times together, and announces the texts before the times. The timer runs only between appear and
 * disappear, and repeats the day already chosen instead of returning to today.
 */
#include "hijri/CalendarHijriAndGregorianViewModel.h"
#include "platform/LogCategories.h"

#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriCorrection.h"
#include "engine/hijri/HijriKeys.h"
#include "hijri/LocalizedDateNames.h"
#include "hijri/TodayHijriDate.h"
#include "hijri/MonthGridViewModel.h"
#include "platform/Clock.h"
#include "components/AppLanguage.h"

#include <QDebug>

CalendarHijriAndGregorianViewModel::CalendarHijriAndGregorianViewModel(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(kRefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &CalendarHijriAndGregorianViewModel::requestRefresh);
}

CalendarHijriAndGregorianViewModel::~CalendarHijriAndGregorianViewModel() = default;

QDate CalendarHijriAndGregorianViewModel::today()
{
    // The place's day, as the prayer times screen's header shows it.
    return TodayHijriDate::placeDay(Clock::instance().now()).date();
}

QString CalendarHijriAndGregorianViewModel::comma() const
{
    return AppLanguage::appLanguageIndex() == 1 ? QStringLiteral("،") : QStringLiteral(",");
}

void CalendarHijriAndGregorianViewModel::appear()
{
    compute(today());
    m_timer.start();
}

void CalendarHijriAndGregorianViewModel::disappear()
{
    m_timer.stop();
    // Nothing is pending once the sheet is gone.
    HijriKeys::PermissionAutoRefreshCalendar.write(false);
}

void CalendarHijriAndGregorianViewModel::selectTab(bool hijri)
{
    // tabChanged is sent only for a real change, but pressing the active tab again still brings
    // the sheet back to today.
    if (hijri != m_hijriTab) {
        m_hijriTab = hijri;
        emit tabChanged();
    }
    compute(today());
}

void CalendarHijriAndGregorianViewModel::chooseDay(const QDate &day)
{
    compute(day);
}

void CalendarHijriAndGregorianViewModel::followGrid(MonthGridViewModel *grid)
{
    // The pointer is a QPointer, so it turns null when the grid is destroyed, and compute tests it
    // before each use.
    m_grid = grid;
    if (grid)
        connect(grid, &MonthGridViewModel::daySelected, this, &CalendarHijriAndGregorianViewModel::chooseDay,
                Qt::UniqueConnection);
}

void CalendarHijriAndGregorianViewModel::requestRefresh()
{
    // Before the first compute no day has been chosen, so a refresh then takes today.
    compute(m_chosen.isValid() ? m_chosen : today());
}

void CalendarHijriAndGregorianViewModel::compute(const QDate &day)
{
    HijriKeys::PermissionAutoRefreshCalendar.write(true);
    const bool readable = day.isValid();
    if (!readable)
        qCWarning(lcHijri) << "Invalid date; showing today";
    m_chosen = readable ? day : today();
    // The correction, language and locale are read anew on each call, so a changed setting shows
    // at the next refresh without reopening the sheet.
    m_texts = ChosenDayComputation::texts(m_chosen, HijriCorrection::stored(), AppLanguage::appLanguageIndex(),
                                          LocalizedDateNames::appLocaleId());
    emit chosenDayChanged();
    if (m_grid)
        m_grid->setSelectedDate(m_chosen);
    // An unreadable day shows today's date line with empty times, never another day's.
    m_times = readable ? ChosenDayComputation::times(m_chosen) : PrayerDayTimes{};
    // Derived from the 24-hour times, which stay unchanged in m_times for callers of times().
    m_shownTimes = ChosenDayComputation::shownTimes(m_times);
    emit timesChanged();
    HijriKeys::PermissionAutoRefreshCalendar.write(false);
}
