#pragma once

#include "engine/hijri/CalendarDates.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Hijri texts and numbers of dates, and the month arithmetic of the calendar grids.
//
// The Hijri calendar is ICU's "islamic" (astronomical) calendar, never corrected here;
// the user's day correction "value_day_hijri" is applied only by hijriDayText. The
// "device calendar" is DateCalendar::device(). Moments are read in the device's time
// zone (Clock::instance()); a QDate stands for that civil day.
//
// Numbers are taken from calendar fields, never read back from formatted text, so a
// device whose locale writes other digits than 0-9 gets the same results.
//
// Main thread only: the per-cell functions share one calendar and one formatter.
namespace DateExt {

// The date in the Hijri calendar with a UTS #35 pattern, locale "en" (digits 0-9).
QString hijriDateText(const QDateTime &date, const QString &pattern);
// The Hijri calendar year ("yyyy").
QString hijriYearText(const QDateTime &date);
// The Hijri day of month without the user's correction ("d").
QString plainHijriDayText(const QDateTime &date);
// The Hijri day of month ("d") of the date moved by "value_day_hijri" days.
QString hijriDayText(const QDateTime &date);

// The English Hijri month name of the date, or with `previous` of the month before
// it (Dhu al-Hijjah before Muharram). Also records the date's own month in the
// setting "int_month_today_hijri" and the named month in lastHijriMonthNumber().
QString hijriMonthText(const QDateTime &date, bool previous);

// The Hijri month (1..12) of a date; 9 is Ramadan. nullopt when it cannot be known.
std::optional<int> hijriMonthNumber(const QDateTime &date);
std::optional<int> hijriMonthNumber(const QDate &date);

// "January".."December" by the date's month in the device calendar; the empty text
// when the month is outside 1..12 or cannot be known.
QString englishMonthName(const QDateTime &date);
QString englishMonthName(const QDate &date);

// Month arithmetic in the Hijri calendar; the date itself when it cannot be done.
QDateTime dateByAddingMonths(const QDateTime &date, int months);
QDateTime previousHijriMonth(const QDateTime &date);
QDateTime nextHijriMonth(const QDateTime &date);

// Month arithmetic in the device calendar; the date itself when it cannot be done.
QDateTime dateByAddingCurrentCalendarMonths(const QDateTime &date, int months);
QDateTime previousMonth(const QDateTime &date);
QDateTime nextMonth(const QDateTime &date);

// Same year, month and day in the Hijri calendar / the device calendar.
bool isSameDay(const QDateTime &date, const QDateTime &other);
bool isSameDayInCurrentCalendar(const QDateTime &date, const QDateTime &other);

// The midnights of the device-calendar weeks that hold the date's month, from the
// week of its first day through the week of the next month's first day.
QList<QDateTime> monthGridDates(const QDateTime &date);

} // namespace DateExt

// The English Hijri month name of 1..12; the empty text for any other number.
// Also a localisation key.
QString hijriMonthName(int month);

// The days, one each midnight, from the first day of the current device-calendar
// month through `months` months and one more day (months = 1 in a 31-day month
// gives 32 dates; 0 gives the first day; a negative number none).
QList<QDateTime> datesFromCurrentMonth(int months);

// A new formatter for texts that are stored: locale "en_US_POSIX", a new Hijri
// calendar in the device's time zone, the given pattern.
DateFormatter makeIslamicDateFormatter(const QString &pattern);

// The month that the last hijriMonthText call named (-1 or 0 when it could not read
// the month); 0 before the first call.
int lastHijriMonthNumber();
