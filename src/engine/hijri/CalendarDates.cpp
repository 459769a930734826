#include "engine/hijri/CalendarDates.h"

#include "platform/Clock.h"

#include <unicode/calendar.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/simpletz.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kUnixEpochJulianDay = 2440588;

icu::UnicodeString toIcu(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar *>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

bool fitsInt32(qint64 value)
{
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Noon UTC of a civil day, for the calendar in UTC: far from either day boundary.
double noonOf(qint64 julianDay)
{
    return double((julianDay - kUnixEpochJulianDay) * kMsPerDay + kMsPerDay / 2);
}

qint64 julianDayOf(double udate)
{
    return qint64(std::floor(udate / double(kMsPerDay))) + kUnixEpochJulianDay;
}

std::optional<double> toUDate(const QDateTime &moment)
{
    if (!moment.isValid())
        return std::nullopt;
    return double(moment.toMSecsSinceEpoch());
}

std::unique_ptr<icu::TimeZone> toIcuZone(const QTimeZone &zone)
{
    if (!zone.isValid())
        return std::unique_ptr<icu::TimeZone>(icu::TimeZone::getGMT()->clone());
    const QByteArray id = zone.id();
    std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(id.constData())));
    if (tz && *tz != icu::TimeZone::getUnknown())
        return tz;
    // A zone ICU does not know by name (a bare UTC offset): keep its offset.
    const int offsetSecs = zone.offsetFromUtc(QDateTime::currentDateTimeUtc());
    return std::make_unique<icu::SimpleTimeZone>(offsetSecs * 1000, icu::UnicodeString::fromUTF8(id.constData()));
}

void configure(icu::Calendar &calendar)
{
    calendar.setLenient(true);
    calendar.setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
    calendar.setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
}

std::unique_ptr<icu::Calendar> makeCalendar(const icu::Locale &locale, const QTimeZone &zone)
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(toIcuZone(zone).release(), locale, status));
    if (U_FAILURE(status) || !calendar)
        return nullptr;
    configure(*calendar);
    return calendar;
}

std::unique_ptr<icu::Calendar> utcCopy(const icu::Calendar *calendar)
{
    if (!calendar)
        return nullptr;
    std::unique_ptr<icu::Calendar> copy(calendar->clone());
    if (copy)
        copy->setTimeZone(*icu::TimeZone::getGMT());
    return copy;
}

std::unique_ptr<icu::Calendar> cloneOf(const std::unique_ptr<icu::Calendar> &calendar)
{
    return calendar ? std::unique_ptr<icu::Calendar>(calendar->clone()) : nullptr;
}

Qt::DayOfWeek fromIcuWeekday(int weekday)
{
    // ICU counts from Sunday = 1.
    return weekday == UCAL_SUNDAY ? Qt::Sunday : Qt::DayOfWeek(weekday - 1);
}

} // namespace

// --- DateCalendar -------------------------------------------------------------------

DateCalendar::DateCalendar(const QString &identifier, const QTimeZone &zone)
    : m_zone(zone.isValid() ? zone : QTimeZone("UTC"))
{
    // The device locale only lends its week rules (first weekday).
    icu::Locale locale(icuLocaleId(Clock::instance().locale()).toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", identifier.toLatin1().constData(), status);
    if (U_FAILURE(status))
        return;
    m_calendar = makeCalendar(locale, m_zone);
    // ICU falls back to Gregorian for identifiers it does not know; that is not the
    // calendar that was asked for.
    if (m_calendar && QString::fromLatin1(m_calendar->getType()) != identifier)
        m_calendar.reset();
    m_utc = utcCopy(m_calendar.get());
}

DateCalendar::DateCalendar(const QLocale &locale, const QTimeZone &zone)
    : m_zone(zone.isValid() ? zone : QTimeZone("UTC"))
{
    m_calendar = makeCalendar(icu::Locale(icuLocaleId(locale).toLatin1().constData()), m_zone);
    m_utc = utcCopy(m_calendar.get());
}

DateCalendar::DateCalendar(const DateCalendar &other)
    : m_calendar(cloneOf(other.m_calendar)), m_utc(cloneOf(other.m_utc)), m_zone(other.m_zone)
{
}

DateCalendar &DateCalendar::operator=(const DateCalendar &other)
{
    if (this != &other) {
        m_calendar = cloneOf(other.m_calendar);
        m_utc = cloneOf(other.m_utc);
        m_zone = other.m_zone;
    }
    return *this;
}

DateCalendar::DateCalendar(DateCalendar &&) noexcept = default;
DateCalendar &DateCalendar::operator=(DateCalendar &&) noexcept = default;
DateCalendar::~DateCalendar() = default;

DateCalendar DateCalendar::device()
{
    return DateCalendar(Clock::instance().locale(), deviceTimeZone());
}

DateCalendar DateCalendar::islamic()
{
    return DateCalendar(QStringLiteral("islamic"), deviceTimeZone());
}

DateCalendar DateCalendar::gregorian()
{
    return DateCalendar(QStringLiteral("gregorian"), deviceTimeZone());
}

QTimeZone DateCalendar::deviceTimeZone()
{
    return Clock::instance().timeZone();
}

QString DateCalendar::icuLocaleId(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QStringLiteral("en_US_POSIX");
    return locale.name();
}

bool DateCalendar::isValid() const
{
    return m_calendar != nullptr;
}

QString DateCalendar::identifier() const
{
    return m_calendar ? QString::fromLatin1(m_calendar->getType()) : QString();
}

Qt::DayOfWeek DateCalendar::firstDayOfWeek() const
{
    if (!m_calendar)
        return Qt::Monday;
    UErrorCode status = U_ZERO_ERROR;
    const UCalendarDaysOfWeek day = m_calendar->getFirstDayOfWeek(status);
    return U_FAILURE(status) ? Qt::Monday : fromIcuWeekday(day);
}

std::optional<DateCalendar::LocalDay> DateCalendar::localDay(double udate) const
{
    if (!m_calendar || !std::isfinite(udate))
        return std::nullopt;
    int32_t rawOffset = 0;
    int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->getTimeZone().getOffset(udate, false, rawOffset, dstOffset, status);
    if (U_FAILURE(status))
        return std::nullopt;
    const double local = udate + rawOffset + dstOffset;
    const double days = std::floor(local / double(kMsPerDay));
    if (!fitsInt32(qint64(days)))  // far beyond any calendar's range
        return std::nullopt;
    return LocalDay{qint64(days) + kUnixEpochJulianDay, qint64(local - days * double(kMsPerDay))};
}

std::optional<DateComponents> DateCalendar::dayFields(qint64 julianDay) const
{
    if (!m_utc || !fitsInt32(julianDay))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    m_utc->setTime(noonOf(julianDay), status);
    DateComponents c;
    c.era = m_utc->get(UCAL_ERA, status);
    c.year = m_utc->get(UCAL_YEAR, status);
    c.month = m_utc->get(UCAL_MONTH, status) + 1;
    c.day = m_utc->get(UCAL_DATE, status);
    const int weekday = m_utc->get(UCAL_DAY_OF_WEEK, status);
    if (U_FAILURE(status))
        return std::nullopt;
    c.weekday = fromIcuWeekday(weekday);
    return c;
}

std::optional<double> DateCalendar::instantOf(qint64 julianDay, qint64 msecsInDay) const
{
    if (!m_calendar || !fitsInt32(julianDay))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->clear();
    m_calendar->set(UCAL_JULIAN_DAY, int32_t(julianDay));
    m_calendar->set(UCAL_HOUR_OF_DAY, int32_t(msecsInDay / 3600000));
    m_calendar->set(UCAL_MINUTE, int32_t(msecsInDay / 60000 % 60));
    m_calendar->set(UCAL_SECOND, int32_t(msecsInDay / 1000 % 60));
    m_calendar->set(UCAL_MILLISECOND, int32_t(msecsInDay % 1000));
    const double udate = m_calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return udate;
}

std::optional<QDateTime> DateCalendar::toDateTime(std::optional<double> udate) const
{
    if (!udate || !std::isfinite(*udate))
        return std::nullopt;
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(*udate), m_zone);
    if (!moment.isValid())
        return std::nullopt;
    return moment;
}

bool DateCalendar::icuAgreesOnDay(double udate) const
{
    const auto day = localDay(udate);
    const auto fields = day ? dayFields(day->julianDay) : std::nullopt;
    if (!fields)
        return true;
    UErrorCode status = U_ZERO_ERROR;
    m_calendar->setTime(udate, status);
    return m_calendar->get(UCAL_YEAR, status) == fields->year
        && m_calendar->get(UCAL_MONTH, status) + 1 == fields->month
        && m_calendar->get(UCAL_DATE, status) == fields->day
        && U_SUCCESS(status);
}

std::optional<DateComponents> DateCalendar::components(const QDateTime &moment) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    auto c = day ? dayFields(day->julianDay) : std::nullopt;
    if (!c)
        return std::nullopt;
    c->hour = int(day->msecsInDay / 3600000);
    c->minute = int(day->msecsInDay / 60000 % 60);
    c->second = int(day->msecsInDay / 1000 % 60);
    return c;
}

std::optional<DateComponents> DateCalendar::components(const QDate &day) const
{
    return day.isValid() ? dayFields(day.toJulianDay()) : std::nullopt;
}

std::optional<QDate> DateCalendar::date(int year, int month, int day) const
{
    if (!m_utc)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    m_utc->clear();
    m_utc->set(year, month - 1, day, 12, 0, 0);
    const double udate = m_utc->getTime(status);
    if (U_FAILURE(status) || !std::isfinite(udate))
        return std::nullopt;
    const qint64 julianDay = julianDayOf(udate);
    const auto back = dayFields(julianDay);
    if (!back || back->year != year || back->month != month || back->day != day)
        return std::nullopt;
    return QDate::fromJulianDay(julianDay);
}

std::optional<QDateTime> DateCalendar::dateTime(int year, int month, int day,
                                                int hour, int minute, int second) const
{
    const auto civil = date(year, month, day);
    if (!civil || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return toDateTime(instantOf(civil->toJulianDay(), ((hour * 60LL + minute) * 60 + second) * 1000));
}

std::optional<QDateTime> DateCalendar::addDays(const QDateTime &moment, qint64 days) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    if (!day || !fitsInt32(days))
        return std::nullopt;
    return toDateTime(instantOf(day->julianDay + days, day->msecsInDay));
}

std::optional<QDate> DateCalendar::addMonths(const QDate &day, qint64 months) const
{
    if (!m_utc || !day.isValid() || !fitsInt32(day.toJulianDay()) || !fitsInt32(months))
        return std::nullopt;
    // ICU keeps the day of month within the new month's length.
    UErrorCode status = U_ZERO_ERROR;
    m_utc->setTime(noonOf(day.toJulianDay()), status);
    m_utc->add(UCAL_MONTH, int32_t(months), status);
    const double udate = m_utc->getTime(status);
    if (U_FAILURE(status) || !std::isfinite(udate))
        return std::nullopt;
    return QDate::fromJulianDay(julianDayOf(udate));
}

std::optional<QDateTime> DateCalendar::addMonths(const QDateTime &moment, qint64 months) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    const auto moved = day ? addMonths(QDate::fromJulianDay(day->julianDay), months) : std::nullopt;
    if (!moved)
        return std::nullopt;
    return toDateTime(instantOf(moved->toJulianDay(), day->msecsInDay));
}

std::optional<QDateTime> DateCalendar::startOfDay(const QDateTime &moment) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    if (!day)
        return std::nullopt;
    return toDateTime(instantOf(day->julianDay, 0));
}

std::optional<QDateTime> DateCalendar::startOfMonth(const QDateTime &moment) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    const auto fields = day ? dayFields(day->julianDay) : std::nullopt;
    if (!fields)
        return std::nullopt;
    return toDateTime(instantOf(day->julianDay - (fields->day - 1), 0));
}

std::optional<QDateTime> DateCalendar::startOfWeek(const QDateTime &moment) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    const auto fields = day ? dayFields(day->julianDay) : std::nullopt;
    if (!fields)
        return std::nullopt;
    const int back = (int(fields->weekday) - int(firstDayOfWeek()) + 7) % 7;
    return toDateTime(instantOf(day->julianDay - back, 0));
}

std::optional<int> DateCalendar::daysInMonth(const QDateTime &moment) const
{
    const auto udate = toUDate(moment);
    const auto day = udate ? localDay(*udate) : std::nullopt;
    if (!day || !m_utc || !fitsInt32(day->julianDay))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    m_utc->setTime(noonOf(day->julianDay), status);
    const int days = m_utc->getActualMaximum(UCAL_DATE, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return days;
}

QList<QDateTime> DateCalendar::datesInInterval(const QDateTime &start, const QDateTime &end,
                                               int hour, int minute, int second) const
{
    QList<QDateTime> dates;
    const auto udateStart = toUDate(start);
    const auto udateEnd = toUDate(end);
    if (!udateStart)
        return dates;
    dates.append(start);
    const auto firstDay = localDay(*udateStart);
    if (!firstDay || !udateEnd || *udateEnd <= *udateStart)
        return dates;

    const qint64 wallTime = ((hour * 60LL + minute) * 60 + second) * 1000;
    // At most one match a day; two spare days cover the start's and the end's.
    const qint64 maxDays = qint64((*udateEnd - *udateStart) / double(kMsPerDay)) + 2;
    for (qint64 offset = 0; offset <= maxDays; ++offset) {
        const auto candidate = instantOf(firstDay->julianDay + offset, wallTime);
        if (!candidate)
            break;
        if (*candidate <= *udateStart)
            continue;
        if (*candidate >= *udateEnd)
            break;
        if (const auto moment = toDateTime(candidate))
            dates.append(*moment);
    }
    return dates;
}

// --- DateFormatter ------------------------------------------------------------------

DateFormatter::DateFormatter(const DateCalendar &calendar, const QString &pattern, const QString &localeId)
    : m_calendar(calendar), m_localeId(localeId)
{
    if (!calendar.isValid())
        return;
    // The calendar keyword makes ICU load the names of that calendar (Hijri month
    // names for "islamic"); without it the locale's default calendar names are used.
    icu::Locale locale(localeId.toLatin1().constData());
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", calendar.identifier().toLatin1().constData(), status);
    if (U_FAILURE(status))
        return;
    auto format = std::make_unique<icu::SimpleDateFormat>(toIcu(pattern), locale, status);
    if (U_FAILURE(status))
        return;
    format->setCalendar(*calendar.icuCalendar());
    m_format = std::move(format);
}

DateFormatter::DateFormatter(DateFormatter &&) noexcept = default;
DateFormatter &DateFormatter::operator=(DateFormatter &&) noexcept = default;
DateFormatter::~DateFormatter() = default;

DateFormatter DateFormatter::device(const QString &pattern)
{
    return DateFormatter(DateCalendar::device(), pattern,
                         DateCalendar::icuLocaleId(Clock::instance().locale()));
}

bool DateFormatter::isValid() const
{
    return m_format != nullptr;
}

QString DateFormatter::pattern() const
{
    if (!m_format)
        return QString();
    icu::UnicodeString text;
    m_format->toPattern(text);
    return fromIcu(text);
}

void DateFormatter::setPattern(const QString &pattern)
{
    if (m_format)
        m_format->applyPattern(toIcu(pattern));
    m_utcFormat.reset();
}

QString DateFormatter::format(const QDateTime &moment) const
{
    const auto udate = toUDate(moment);
    if (!m_format || !udate)
        return QString();
    icu::UnicodeString text;
    if (m_calendar.icuAgreesOnDay(*udate)) {
        m_format->format(*udate, text);
        return fromIcu(text);
    }
    // ICU would name the day by the moment (see DateCalendar). The same wall time in
    // UTC gives the day's own date and the same clock fields; only zone fields then
    // read as UTC.
    const auto day = m_calendar.localDay(*udate);
    if (!day)
        return QString();
    if (!m_utcFormat) {
        m_utcFormat.reset(m_format->clone());
        std::unique_ptr<icu::Calendar> utc(m_calendar.icuCalendar()->clone());
        utc->setTimeZone(*icu::TimeZone::getGMT());
        m_utcFormat->adoptCalendar(utc.release());
    }
    m_utcFormat->format(double((day->julianDay - kUnixEpochJulianDay) * kMsPerDay + day->msecsInDay), text);
    return fromIcu(text);
}

QStringList DateFormatter::monthNames() const
{
    QStringList names;
    if (!m_format)
        return names;
    int32_t count = 0;
    const icu::UnicodeString *months = m_format->getDateFormatSymbols()->getMonths(count);
    for (int32_t i = 0; i < count; ++i)
        names.append(fromIcu(months[i]));
    return names;
}
