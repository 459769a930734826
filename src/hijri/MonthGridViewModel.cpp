#include "hijri/MonthGridViewModel.h"

#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriDates.h"
#include "engine/hijri/HijriKeys.h"
#include "hijri/LocalizedDateNames.h"
#include "hijri/TodayHijriDate.h"
#include "platform/Clock.h"

MonthGridViewModel::MonthGridViewModel(QObject *parent)
    : QObject(parent)
    , m_shown(TodayHijriDate::placeDay(Clock::instance().now()))
    , m_weekdayKeys(LocalizedDateNames::weekdayKeys())
{
    m_days.setToday(today());
    m_days.setSelectedDate(today());
}

QDate MonthGridViewModel::today()
{
    // The place's day, as the prayer times screen's header shows it.
    return TodayHijriDate::placeDay(Clock::instance().now()).date();
}

void MonthGridViewModel::setSelectedDate(const QDate &date)
{
    if (date == m_days.selectedDate())
        return;
    m_days.setSelectedDate(date);
    emit selectedDateChanged();
}

void MonthGridViewModel::resetToToday()
{
    m_shown = TodayHijriDate::placeDay(Clock::instance().now());
    rebuild();
}

void MonthGridViewModel::selectDay(int row)
{
    const QList<MonthGridModel::Cell> &cells = m_days.cells();
    if (row < 0 || row >= cells.size() || !cells.at(row).shown)
        return;
    const QDate date = cells.at(row).date;
    setSelectedDate(date);
    dayTapped(date);
    emit daySelected(date);
}

void MonthGridViewModel::appear()
{
    m_days.setToday(today());
    rebuild();
}

void MonthGridViewModel::dayTapped(const QDate &) {}

void MonthGridViewModel::setTitles(const QString &previous, const QString &month, const QString &year, bool showReset)
{
    if (previous == m_previousMonthTitle && month == m_monthTitle && year == m_yearTitle && showReset == m_showReset)
        return;
    m_previousMonthTitle = previous;
    m_monthTitle = month;
    m_yearTitle = year;
    m_showReset = showReset;
    emit monthChanged();
}

namespace {

// The days of the device-calendar month that holds `moment`, after one hidden cell for
// each column before its first day.
QList<MonthGridModel::Cell> monthDays(const QDateTime &moment)
{
    const DateCalendar calendar = DateCalendar::device();
    const auto start = calendar.startOfMonth(moment);
    const auto length = start ? calendar.daysInMonth(*start) : std::nullopt;
    const auto first = start ? calendar.components(*start) : std::nullopt;
    if (!start || !length || !first)
        return {};
    QList<MonthGridModel::Cell> cells;
    const int leading = (int(first->weekday) - int(calendar.firstDayOfWeek()) + 7) % 7;
    const QDate firstDay = start->date();
    for (int i = leading; i > 0; --i)
        cells.append({firstDay.addDays(-i), QString(), false, false});
    for (int i = 0; i < *length; ++i) {
        const auto day = calendar.addDays(*start, i);
        if (!day)
            break;
        const auto fields = calendar.components(*day);
        cells.append({day->date(), fields ? QString::number(fields->day) : QString(), true, false});
    }
    return cells;
}

int hijriMonthIndex(const DateComponents &c) { return c.year * 12 + c.month; }

} // namespace

// --- Hijri ---------------------------------------------------------------------------

SelectableCalendarHijriViewModel::SelectableCalendarHijriViewModel(QObject *parent)
    : MonthGridViewModel(parent)
{
    rebuild();
}

QDateTime SelectableCalendarHijriViewModel::shownDateFor(int monthsAhead)
{
    const QDateTime now = Clock::instance().now();
    if (monthsAhead == 0)
        return now;
    // The last day of the device month: its Hijri month is the latest one the grid
    // holds, so the grey days and the header name every day of the grid.
    const DateCalendar calendar = DateCalendar::device();
    const auto start = calendar.startOfMonth(now);
    const auto month = start ? calendar.addMonths(*start, monthsAhead) : std::nullopt;
    const auto length = month ? calendar.daysInMonth(*month) : std::nullopt;
    const auto last = length ? calendar.addDays(*month, *length - 1) : std::nullopt;
    return last ? *last : QDateTime();
}

void SelectableCalendarHijriViewModel::showPreviousMonth()
{
    if (m_monthsAhead < 1)
        return;
    const QDateTime previous = shownDateFor(m_monthsAhead - 1);
    if (!previous.isValid())
        return;
    m_shown = previous;
    --m_monthsAhead;
    rebuild();
}

void SelectableCalendarHijriViewModel::showNextMonth()
{
    const QDateTime next = shownDateFor(m_monthsAhead + 1);
    if (!next.isValid())
        return;
    m_shown = next;
    ++m_monthsAhead;
    rebuild();
}

void SelectableCalendarHijriViewModel::resetToToday()
{
    m_monthsAhead = 0;
    MonthGridViewModel::resetToToday();
}

void SelectableCalendarHijriViewModel::appear()
{
    HijriKeys::TapCalendarHijri.write(0);
    MonthGridViewModel::appear();
}

void SelectableCalendarHijriViewModel::dayTapped(const QDate &)
{
    HijriKeys::TapCalendarHijri.write(1);
}

void SelectableCalendarHijriViewModel::rebuild()
{
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const auto now = islamic.components(TodayHijriDate::placeDay(Clock::instance().now()));
    const auto shown = islamic.components(m_shown);
    QList<MonthGridModel::Cell> cells = monthDays(m_shown);
    // Days are labelled with the corrected Hijri day; grey and coloured follow the
    // calendar itself.
    const int firstShownMonth = shown ? hijriMonthIndex(*shown) : 0;
    for (MonthGridModel::Cell &cell : cells) {
        if (!cell.shown)
            continue;
        const QDateTime midnight = cell.date.startOfDay(DateCalendar::deviceTimeZone());
        cell.dayText = DateExt::hijriDayText(midnight);
        const auto fields = islamic.components(cell.date);
        cell.dimmed = !fields || !shown || hijriMonthIndex(*fields) < firstShownMonth;
    }
    m_days.setCells(std::move(cells));

    QString previous, month, year;
    if (shown) {
        previous = LocalizedDateNames::hijriMonth(shown->month == 1 ? 12 : shown->month - 1);
        month = LocalizedDateNames::hijriMonth(shown->month);
        year = QString::number(shown->year);
    }
    const bool away = m_monthsAhead != 0 || !now || !shown || hijriMonthIndex(*now) != hijriMonthIndex(*shown);
    setTitles(previous, month, year, away);
}

// --- Gregorian -------------------------------------------------------------------------

SelectableCalendarGregorianViewModel::SelectableCalendarGregorianViewModel(QObject *parent)
    : MonthGridViewModel(parent)
{
    rebuild();
}

void SelectableCalendarGregorianViewModel::showPreviousMonth()
{
    m_shown = DateExt::previousMonth(m_shown);
    rebuild();
}

void SelectableCalendarGregorianViewModel::showNextMonth()
{
    m_shown = DateExt::nextMonth(m_shown);
    rebuild();
}

void SelectableCalendarGregorianViewModel::appear()
{
    HijriKeys::TapCalendarGregorian.write(0);
    MonthGridViewModel::appear();
}

void SelectableCalendarGregorianViewModel::dayTapped(const QDate &)
{
    // A tap also renews the day marked as today (the grid may have stayed open
    // across midnight).
    m_days.setToday(today());
    HijriKeys::TapCalendarGregorian.write(1);
}

void SelectableCalendarGregorianViewModel::rebuild()
{
    const DateCalendar calendar = DateCalendar::device();
    const auto shown = calendar.components(m_shown);
    QList<MonthGridModel::Cell> cells;
    for (const QDateTime &day : DateExt::monthGridDates(m_shown)) {
        const auto fields = calendar.components(day);
        if (!fields)
            continue;
        const bool inMonth = shown && fields->era == shown->era && fields->year == shown->year
                             && fields->month == shown->month;
        cells.append({day.date(), QString::number(fields->day), inMonth, false});
    }
    m_days.setCells(std::move(cells));

    const auto now = calendar.components(TodayHijriDate::placeDay(Clock::instance().now()));
    QString month, year;
    if (shown) {
        month = LocalizedDateNames::gregorianMonth(shown->month);
        year = QString::number(shown->year);
    }
    const bool away = !now || !shown || now->era != shown->era || now->year != shown->year
                      || now->month != shown->month;
    setTitles(QString(), month, year, away);
}
