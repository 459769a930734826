#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class Calendar;
class SimpleDateFormat;
U_NAMESPACE_END

// A date as one calendar sees it. Month and day are 1-based; weekday follows Qt
// (Monday = 1 .. Sunday = 7); year is the era year (the "yyyy" of a date pattern).
struct DateComponents
{
    int era = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    Qt::DayOfWeek weekday = Qt::Monday;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool sameDay(const DateComponents &other) const
    {
        return era == other.era && year == other.year && month == other.month && day == other.day;
    }
};

// One calendar system (by its CLDR identifier: "gregorian", "islamic", ...) in one
// time zone, with ICU doing the arithmetic.
//
// "islamic" is the astronomical Hijri calendar; "islamic-civil", "islamic-tbla" and
// "islamic-umalqura" are other calendars and give other dates (2024-12-31 is 1 Rajab
// 1446 in "islamic", 29 Jumada II in "islamic-civil").
//
// A civil day has one date in every calendar: the date ICU gives that day in UTC.
// (ICU's astronomical "islamic" calendar otherwise names a day by the moment: east of
// UTC, the first hours of a month's first day would read as day 30 of a 29-day month.)
//
// Arithmetic keeps the wall-clock time in the calendar's zone. A wall time that a
// daylight-saving change skips becomes the first existing time after it; a repeated
// one is taken at its first occurrence.
//
// Functions that cannot give a result (an invalid date, a date beyond ICU's range,
// a calendar that could not be made) return nullopt or an empty list.
// An object is not safe for use from two threads at once; copies are independent.
class DateCalendar
{
public:
    // Week rules (the first weekday) are those of the device locale.
    explicit DateCalendar(const QString &identifier, const QTimeZone &zone = deviceTimeZone());
    // The calendar that a locale uses (its region's preferred calendar: "gregorian"
    // for en_US and ar_EG, "islamic-umalqura" for ar_SA, "persian" for fa_IR).
    DateCalendar(const QLocale &locale, const QTimeZone &zone);
    DateCalendar(const DateCalendar &other);
    DateCalendar &operator=(const DateCalendar &other);
    DateCalendar(DateCalendar &&) noexcept;
    DateCalendar &operator=(DateCalendar &&) noexcept;
    ~DateCalendar();

    // The device's calendar: the one its locale uses (Gregorian on most devices),
    // in the device's time zone, both as the Clock reports them.
    static DateCalendar device();
    static DateCalendar islamic();
    static DateCalendar gregorian();

    static QTimeZone deviceTimeZone();
    // ICU's name of a Qt locale ("en_US", "ar_EG"; the C locale is "en_US_POSIX").
    static QString icuLocaleId(const QLocale &locale);

    bool isValid() const;
    // The calendar's CLDR identifier as ICU resolved it.
    QString identifier() const;
    QTimeZone timeZone() const { return m_zone; }
    Qt::DayOfWeek firstDayOfWeek() const;

    // Fields of a moment in this calendar's zone.
    std::optional<DateComponents> components(const QDateTime &moment) const;
    // Fields of a civil day, whatever the zone (time fields are 0).
    std::optional<DateComponents> components(const QDate &day) const;

    // The civil day of a date of this calendar; nullopt when the calendar has no
    // such date (day 30 of a 29-day month).
    std::optional<QDate> date(int year, int month, int day) const;
    // The moment of a date and wall time of this calendar, in its zone.
    std::optional<QDateTime> dateTime(int year, int month, int day,
                                      int hour = 0, int minute = 0, int second = 0) const;

    std::optional<QDateTime> addDays(const QDateTime &moment, qint64 days) const;
    // Adds calendar months; a day beyond the new month's length becomes its last day.
    std::optional<QDateTime> addMonths(const QDateTime &moment, qint64 months) const;
    std::optional<QDate> addMonths(const QDate &day, qint64 months) const;

    std::optional<QDateTime> startOfDay(const QDateTime &moment) const;
    std::optional<QDateTime> startOfMonth(const QDateTime &moment) const;
    // The first instant of the week (by this calendar's first weekday) that holds
    // the moment.
    std::optional<QDateTime> startOfWeek(const QDateTime &moment) const;
    std::optional<int> daysInMonth(const QDateTime &moment) const;

    // `start`, then every moment after it and before `end` whose wall time is
    // hour:minute:second, in order (one a day).
    QList<QDateTime> datesInInterval(const QDateTime &start, const QDateTime &end,
                                     int hour, int minute, int second) const;

private:
    friend class DateFormatter;
    const icu::Calendar *icuCalendar() const { return m_calendar.get(); }
    struct LocalDay
    {
        qint64 julianDay;
        qint64 msecsInDay;  // wall time
    };

    std::optional<LocalDay> localDay(double udate) const;
    std::optional<DateComponents> dayFields(qint64 julianDay) const;
    std::optional<double> instantOf(qint64 julianDay, qint64 msecsInDay) const;
    std::optional<QDateTime> toDateTime(std::optional<double> udate) const;
    // Whether ICU's own fields of the instant name the same day as dayFields().
    bool icuAgreesOnDay(double udate) const;

    std::unique_ptr<icu::Calendar> m_calendar;  // in m_zone
    std::unique_ptr<icu::Calendar> m_utc;       // same calendar in UTC
    QTimeZone m_zone;
};

// A date formatter built from a calendar (its system and time zone), a UTS #35
// pattern and an ICU locale id. The locale decides the digits and names: "en" and
// "en_US_POSIX" always write 0-9, "ar" writes Arabic-Indic digits. Texts meant to be
// stored or read back as numbers use one of the fixed locales.
// Dates are written as DateCalendar reads them; in the few hours where ICU's own
// "islamic" fields differ from that, zone fields of the pattern are written for UTC.
class DateFormatter
{
public:
    DateFormatter(const DateCalendar &calendar, const QString &pattern, const QString &localeId);
    DateFormatter(const DateFormatter &) = delete;
    DateFormatter &operator=(const DateFormatter &) = delete;
    DateFormatter(DateFormatter &&) noexcept;
    DateFormatter &operator=(DateFormatter &&) noexcept;
    ~DateFormatter();

    // The device's locale, calendar and time zone.
    static DateFormatter device(const QString &pattern);

    bool isValid() const;
    QString pattern() const;
    void setPattern(const QString &pattern);
    QString localeId() const { return m_localeId; }

    // The empty text for an invalid moment.
    QString format(const QDateTime &moment) const;
    // The wide month names of the formatter's calendar in its locale, in month order
    // (the Hijri names for an islamic calendar).
    QStringList monthNames() const;

private:
    DateCalendar m_calendar;
    std::unique_ptr<icu::SimpleDateFormat> m_format;
    mutable std::unique_ptr<icu::SimpleDateFormat> m_utcFormat;  // made when first needed
    QString m_localeId;
};
