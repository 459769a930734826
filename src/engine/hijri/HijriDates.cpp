/*
 * Answers date questions for the Hijri calendar and for the device's own: texts, month numbers and
 * names, month steps, same-day tests and the days of a month grid. Most functions borrow calendars
 * and a formatter kept per thread, which are checked against the device's zone and locale on each
 * use. The stored day correction enters only in hijriDayText; the other functions work on the date
 * as given. hijriMonthText also leaves state behind, a process-wide last month number and a stored
 * setting.
 */
#include "engine/hijri/HijriDates.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "engine/hijri/HijriCorrection.h"

#include <QDebug>
#include <array>
#include <atomic>
#include <limits>

namespace {

const QString kHijriCalendar = QStringLiteral("islamic");
const QString kIntMonthTodayHijri = Keys::IntMonthTodayHijri.key;

// Shared by all threads, unlike the calendars below, hence atomic. It stays 0 until hijriMonthText
// first runs.
std::atomic<int> g_lastHijriMonthNumber{0};

// The month-grid functions run once per cell, so they share one Hijri calendar, one
// Hijri formatter and one device calendar. Each is rebuilt only when the device's
// zone (or, for the device calendar, its locale) has changed since it was made.
struct SharedHijri
{
    QTimeZone zone;
    std::optional<DateCalendar> calendar;
    std::optional<DateFormatter> formatter;
};

SharedHijri &sharedHijri()
{
    // One set per thread, because a DateCalendar must not be used from two threads at once.
    thread_local SharedHijri shared;
    const QTimeZone zone = DateCalendar::deviceTimeZone();
    if (!shared.calendar || shared.zone != zone) {
        shared.zone = zone;
        // The calendar comes first, since the formatter is built from it. The formatter's pattern
        // is left empty here; sharedHijriFormatter sets one before handing it out.
        shared.calendar.emplace(kHijriCalendar, zone);
        // Locale "en" writes every number with the digits 0-9.
        shared.formatter.emplace(*shared.calendar, QString(), QStringLiteral("en"));
    }
    return shared;
}

const DateCalendar &sharedIslamicCalendar()
{
    return *sharedHijri().calendar;
}

// The returned formatter is shared within the thread, and the next call changes its pattern.
// Format with it at once rather than keeping the reference.
DateFormatter &sharedHijriFormatter(const QString &pattern)
{
    DateFormatter &formatter = *sharedHijri().formatter;
    formatter.setPattern(pattern);
    return formatter;
}

const DateCalendar &sharedDeviceCalendar()
{
    thread_local std::optional<DateCalendar> calendar;
    thread_local QTimeZone zone;
    thread_local QString localeName;
    const QTimeZone deviceZone = DateCalendar::deviceTimeZone();
    const QString deviceLocale = DateCalendar::icuLocaleId(Clock::instance().locale());
    // The locale counts as well as the zone, because it decides both the calendar system and the
    // first weekday.
    if (!calendar || zone != deviceZone || localeName != deviceLocale) {
        zone = deviceZone;
        localeName = deviceLocale;
        calendar.emplace(DateCalendar::device());
    }
    return *calendar;
}

// Held to -2 .. +2: a damaged stored value moves the date by its nearest bound.
qint64 storedHijriCorrection()
{
    return HijriCorrection::stored();
}

QString gregorianMonthName(int month)
{
    static const std::array<const char *, 12> names = {
        "January", "February", "March", "April", "May", "June",
        "July", "August", "September", "October", "November", "December"};
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(names[std::size_t(month - 1)]);
}

} // namespace

namespace DateExt {

QString hijriDateText(const QDateTime &date, const QString &pattern)
{
    return sharedHijriFormatter(pattern).format(date);
}

QString hijriYearText(const QDateTime &date)
{
    return hijriDateText(date, QStringLiteral("yyyy"));
}

QString plainHijriDayText(const QDateTime &date)
{
    return hijriDateText(date, QStringLiteral("d"));
}

QString hijriDayText(const QDateTime &date)
{
    const qint64 correction = storedHijriCorrection();
    // A day that cannot be moved is shown uncorrected. Moving happens before formatting, so day 30
    // with a correction of +1 reads "1", not "31".
    const QDateTime moved = sharedDeviceCalendar().addDays(date, correction).value_or(date);
    return hijriDateText(moved, QStringLiteral("d"));
}

// Names the month of the date, or the one before it, and records two different numbers: the atomic
// gets the month named, the setting gets the date's own month. For a date in month 1 with previous
// set, the text is "Dhu al-Hijjah", the atomic holds 12 and the setting 1. A date without a month
// stores 0 and gives an empty text.
QString hijriMonthText(const QDateTime &date, bool previous)
{
    const int month = hijriMonthNumber(date).value_or(0);
    int named = month;
    if (previous)
        named = month == 1 ? 12 : month - 1;  // an unknown month (0) names -1
    g_lastHijriMonthNumber.store(named);
    if (SettingsStore *store = SettingsStore::standard())
        store->setInt(kIntMonthTodayHijri, month);
    return hijriMonthName(named);
}

std::optional<int> hijriMonthNumber(const QDateTime &date)
{
    const auto fields = sharedIslamicCalendar().components(date);
    if (!fields)
        return std::nullopt;
    return fields->month;
}

std::optional<int> hijriMonthNumber(const QDate &date)
{
    const auto fields = sharedIslamicCalendar().components(date);
    if (!fields)
        return std::nullopt;
    return fields->month;
}

QString englishMonthName(const QDateTime &date)
{
    const auto fields = sharedDeviceCalendar().components(date);
    return fields ? gregorianMonthName(fields->month) : QString();
}

QString englishMonthName(const QDate &date)
{
    const auto fields = sharedDeviceCalendar().components(date);
    return fields ? gregorianMonthName(fields->month) : QString();
}

// Steps by Hijri months and returns the date itself when the step fails. Steps do not always undo
// each other: day 30 moved into a 29-day month becomes day 29, and moving back leaves it at 29.
QDateTime dateByAddingMonths(const QDateTime &date, int months)
{
    return sharedIslamicCalendar().addMonths(date, months).value_or(date);
}

QDateTime previousHijriMonth(const QDateTime &date)
{
    return dateByAddingMonths(date, -1);
}

QDateTime nextHijriMonth(const QDateTime &date)
{
    return dateByAddingMonths(date, 1);
}

QDateTime dateByAddingCurrentCalendarMonths(const QDateTime &date, int months)
{
    return sharedDeviceCalendar().addMonths(date, months).value_or(date);
}

QDateTime previousMonth(const QDateTime &date)
{
    return dateByAddingCurrentCalendarMonths(date, -1);
}

QDateTime nextMonth(const QDateTime &date)
{
    return dateByAddingCurrentCalendarMonths(date, 1);
}

// Both moments are read in the device's zone, so 23:59 and 00:01 two minutes later are different
// days. A moment that cannot be read equals nothing, not even itself.
bool isSameDay(const QDateTime &date, const QDateTime &other)
{
    const DateCalendar &calendar = sharedIslamicCalendar();
    const auto a = calendar.components(date);
    const auto b = calendar.components(other);
    return a && b && a->sameDay(*b);
}

bool isSameDayInCurrentCalendar(const QDateTime &date, const QDateTime &other)
{
    const DateCalendar &calendar = sharedDeviceCalendar();
    const auto a = calendar.components(date);
    const auto b = calendar.components(other);
    return a && b && a->sameDay(*b);
}

// Gives the days of whole weeks that cover the month. For May 2024 in a Gregorian calendar with
// Monday first, the grid starts on 29 April; 1 June falls in the week of 27 May, so the end is 3
// June, which is left out, and 35 days remain.
QList<QDateTime> monthGridDates(const QDateTime &date)
{
    const DateCalendar &calendar = sharedDeviceCalendar();
    const auto monthStart = calendar.startOfMonth(date);
    if (!monthStart)
        return {};
    const auto inNextMonth = calendar.addMonths(*monthStart, 1);
    const auto nextMonthStart = inNextMonth ? calendar.startOfMonth(*inNextMonth) : std::nullopt;
    if (!nextMonthStart)
        return {};
    // When the next month begins on the first weekday, its whole first week is shown.
    const auto firstWeekStart = calendar.startOfWeek(*monthStart);
    const auto lastWeekStart = calendar.startOfWeek(*nextMonthStart);
    const auto inFollowingWeek = lastWeekStart ? calendar.addDays(*lastWeekStart, 7) : std::nullopt;
    // Taking the week's start again matters when a clock change skips midnight: a week starting at
    // 01:00 plus 7 days is still 01:00, and that end would let in the midnight of one day too
    // many.
    const auto lastWeekEnd = inFollowingWeek ? calendar.startOfWeek(*inFollowingWeek) : std::nullopt;
    if (!firstWeekStart || !lastWeekEnd)
        return {};
    return calendar.datesInInterval(*firstWeekStart, *lastWeekEnd, 0, 0, 0);
}

} // namespace DateExt

// Months count from 1, so 9 gives "Ramadan"; a number outside 1 to 12, such as the -1 from
// hijriMonthText, gives an empty text.
QString hijriMonthName(int month)
{
    static const std::array<const char *, 12> names = {
        "Muharram", "Safar", "Rabi al-Awwal", "Rabi al-Thani", "Jumada al-Awwal",
        "Jumada al-Thani", "Rajab", "Shaban", "Ramadan", "Shawwal", "Dhu al-Qadah",
        "Dhu al-Hijjah"};
    if (month < 1 || month > 12)
        return QString();
    return QString::fromLatin1(names[std::size_t(month - 1)]);
}

QList<QDateTime> datesFromCurrentMonth(int months)
{
    const DateCalendar calendar = DateCalendar::device();
    const auto start = calendar.startOfMonth(Clock::instance().now());
    if (!start)
        return {};
    const auto monthsLater = calendar.addMonths(*start, months);
    if (!monthsLater)
        return {};
    const QDateTime end = monthsLater->addSecs(-1);
    // The limit is the last second of the first day after the span, so that day is included: one
    // month of 30 days gives 31 entries, 0 months gives just the first of the month, and a
    // negative count gives an empty list.
    const auto limit = calendar.addDays(end, 1);
    if (!limit)
        return {};

    QList<QDateTime> dates;
    // Each day is counted from the start, so a midnight moved by a daylight-saving
    // change does not carry over to the following days.
    for (qint64 offset = 0; offset <= std::numeric_limits<int32_t>::max(); ++offset) {
        const auto day = calendar.addDays(*start, offset);
        if (!day || *day > *limit)
            break;
        dates.append(*day);
    }
    qCDebug(lcHijri) << "Months:" << months;
    return dates;
}

// Builds a separate formatter on each call, so its pattern is not disturbed by the shared one. It
// applies no correction; HijriCorrection moves the date before formatting.
DateFormatter makeIslamicDateFormatter(const QString &pattern)
{
    return DateFormatter(DateCalendar(kHijriCalendar, DateCalendar::deviceTimeZone()), pattern,
                         QStringLiteral("en_US_POSIX"));
}

int lastHijriMonthNumber()
{
    return g_lastHijriMonthNumber.load();
}
