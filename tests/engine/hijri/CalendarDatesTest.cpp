#include "engine/hijri/CalendarDates.h"

#include "TuvalekTest.h"

#include <gtest/gtest.h>

namespace {

const QTimeZone kUtc("UTC");

class CalendarDatesTest : public TuvalekTest
{
};

// The Hijri calendar variants disagree on the same day; only "islamic" is the one we
// use. Values from ICU 72 / CLDR 42 (the calendars' own month tables).
TEST_F(CalendarDatesTest, CalendarVariantsGiveTheirOwnDates)
{
    struct Row
    {
        QDate day;
        const char *identifier;
        int year, month, dayOfMonth;
    };
    const Row rows[] = {
        {{2024, 12, 31}, "islamic", 1446, 7, 1},
        {{2024, 12, 31}, "islamic-civil", 1446, 6, 29},
        {{2024, 12, 31}, "islamic-umalqura", 1446, 6, 30},
        {{2024, 12, 31}, "gregorian", 2024, 12, 31},
        {{2025, 3, 30}, "islamic", 1446, 10, 1},        // Ramadan 1446 has 29 days
        {{2025, 3, 30}, "islamic-civil", 1446, 9, 30},  // ... but 30 in the civil one
        {{2025, 6, 26}, "islamic", 1447, 1, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.identifier) + " " + row.day.toString(Qt::ISODate).toStdString());
        const DateCalendar calendar(QString::fromLatin1(row.identifier), kUtc);
        ASSERT_TRUE(calendar.isValid());
        EXPECT_EQ(calendar.identifier(), QString::fromLatin1(row.identifier));

        const auto fromDay = calendar.components(row.day);
        ASSERT_TRUE(fromDay);
        EXPECT_EQ(fromDay->year, row.year);
        EXPECT_EQ(fromDay->month, row.month);
        EXPECT_EQ(fromDay->day, row.dayOfMonth);
        EXPECT_EQ(fromDay->weekday, Qt::DayOfWeek(row.day.dayOfWeek()));

        // The moment at 23:30 of the same day in the calendar's zone, and back again.
        const auto fromMoment = calendar.components(QDateTime(row.day, QTime(23, 30), kUtc));
        ASSERT_TRUE(fromMoment);
        EXPECT_TRUE(fromMoment->sameDay(*fromDay));
        EXPECT_EQ(fromMoment->hour, 23);
        EXPECT_EQ(calendar.date(row.year, row.month, row.dayOfMonth), row.day);
    }
}

TEST_F(CalendarDatesTest, UnknownIdentifiersAndImpossibleDatesGiveNothing)
{
    const DateCalendar unknown(QStringLiteral("no-such-calendar"), kUtc);
    EXPECT_FALSE(unknown.isValid());
    EXPECT_FALSE(unknown.components(QDate(2024, 12, 31)));
    EXPECT_FALSE(unknown.addDays(QDateTime(QDate(2024, 12, 31), QTime(0, 0), kUtc), 1));
    EXPECT_TRUE(DateFormatter(unknown, QStringLiteral("d"), QStringLiteral("en")).format(
                    QDateTime(QDate(2024, 12, 31), QTime(0, 0), kUtc)).isEmpty());

    const DateCalendar islamic(QStringLiteral("islamic"), kUtc);
    EXPECT_FALSE(islamic.date(1446, 9, 30));  // Ramadan 1446 has 29 days
    EXPECT_FALSE(islamic.date(1446, 13, 1));
    EXPECT_FALSE(islamic.components(QDateTime()));
    EXPECT_FALSE(islamic.components(QDate()));
    EXPECT_FALSE(islamic.addMonths(QDateTime(), 1));
}

// The day of a moment is the day in the calendar's zone.
TEST_F(CalendarDatesTest, TimeZoneDecidesTheDayOfAMoment)
{
    const QDateTime moment(QDate(2024, 12, 30), QTime(22, 0), kUtc);
    const auto inUtc = DateCalendar(QStringLiteral("islamic"), kUtc).components(moment);
    const auto inRiyadh = DateCalendar(QStringLiteral("islamic"), QTimeZone("Asia/Riyadh")).components(moment);
    ASSERT_TRUE(inUtc && inRiyadh);
    EXPECT_EQ(std::make_pair(inUtc->month, inUtc->day), std::make_pair(6, 29));
    EXPECT_EQ(std::make_pair(inRiyadh->month, inRiyadh->day), std::make_pair(7, 1));
    EXPECT_EQ(inRiyadh->hour, 1);
}

// Every moment of a civil day has that day's date, in fields and in formatted text.
// ICU's own "islamic" fields of the first hours of some months' first day, east of
// UTC, read as day 30 of the previous month (a new moon at 22:27 UTC on 2024-12-30;
// at 18:21 UTC on 2024-04-08, the end of a 29-day Ramadan).
TEST_F(CalendarDatesTest, EveryMomentOfADayHasThatDaysDate)
{
    const char *zones[] = {"UTC", "Asia/Riyadh", "Asia/Jakarta", "Pacific/Kiritimati",
                           "America/Los_Angeles"};
    const QDate firstDays[] = {{2024, 12, 28}, {2024, 4, 6}};
    for (const char *zoneId : zones) {
        const QTimeZone zone(zoneId);
        const DateCalendar calendar(QStringLiteral("islamic"), zone);
        const DateFormatter formatter(calendar, QStringLiteral("d/M/yyyy HH:mm"), QStringLiteral("en_US_POSIX"));
        for (const QDate &first : firstDays) {
            for (int d = 0; d < 6; ++d) {
                const QDate day = first.addDays(d);
                const auto expected = calendar.components(day);
                ASSERT_TRUE(expected);
                for (int minutes = 30; minutes < 24 * 60; minutes += 60) {
                    const QDateTime moment(day, QTime(minutes / 60, minutes % 60), zone);
                    SCOPED_TRACE(std::string(zoneId) + " " + moment.toString(Qt::ISODate).toStdString());
                    const auto fields = calendar.components(moment);
                    ASSERT_TRUE(fields);
                    EXPECT_TRUE(fields->sameDay(*expected));
                    EXPECT_LE(fields->day, calendar.daysInMonth(moment).value_or(0));
                    EXPECT_EQ(formatter.format(moment),
                              QStringLiteral("%1/%2/%3 %4").arg(expected->day).arg(expected->month)
                                  .arg(expected->year).arg(moment.time().toString(QStringLiteral("HH:mm"))));
                }
            }
        }
    }
    const DateCalendar jakarta(QStringLiteral("islamic"), QTimeZone("Asia/Jakarta"));
    const auto shawwal = jakarta.components(QDateTime({2024, 4, 9}, {0, 30}, QTimeZone("Asia/Jakarta")));
    ASSERT_TRUE(shawwal);
    EXPECT_EQ(std::make_pair(shawwal->month, shawwal->day), std::make_pair(10, 1));
}

TEST_F(CalendarDatesTest, DayAndMonthArithmeticFollowTheCalendar)
{
    const QTimeZone berlin("Europe/Berlin");
    const DateCalendar islamic(QStringLiteral("islamic"), berlin);
    const DateCalendar gregorian(QStringLiteral("gregorian"), berlin);
    struct Row
    {
        const char *what;
        const DateCalendar &calendar;
        QDateTime from;
        int days, months;
        QDateTime expected;
    };
    const Row rows[] = {
        // 29 Jumada II 1446 (a 29-day month) + 2 days = 2 Rajab
        {"hijri month end", islamic, QDateTime({2024, 12, 30}, {9, 0}, berlin), 2, 0,
         QDateTime({2025, 1, 1}, {9, 0}, berlin)},
        // 30 Shaban 1446 + 1 month: Ramadan 1446 has 29 days, so its last day
        {"hijri month clamp", islamic, QDateTime({2025, 2, 28}, {9, 0}, berlin), 0, 1,
         QDateTime({2025, 3, 29}, {9, 0}, berlin)},
        // 1 Muharram 1447 - 1 month = 1 Dhu al-Hijjah 1446
        {"hijri year end", islamic, QDateTime({2025, 6, 26}, {9, 0}, berlin), 0, -1,
         QDateTime({2025, 5, 28}, {9, 0}, berlin)},
        {"gregorian clamp", gregorian, QDateTime({2025, 1, 31}, {9, 0}, berlin), 0, 1,
         QDateTime({2025, 2, 28}, {9, 0}, berlin)},
        // Across the switch to summer time the wall time stays (23 hours later).
        {"daylight saving", gregorian, QDateTime({2025, 3, 29}, {12, 0}, berlin), 1, 0,
         QDateTime({2025, 3, 30}, {12, 0}, berlin)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        const auto moved = row.months != 0 ? row.calendar.addMonths(row.from, row.months)
                                           : row.calendar.addDays(row.from, row.days);
        ASSERT_TRUE(moved);
        EXPECT_EQ(*moved, row.expected);
        EXPECT_EQ(moved->timeZone(), berlin);
    }
    EXPECT_EQ(islamic.addMonths(QDate(2025, 2, 28), 1), QDate(2025, 3, 29));
}

TEST_F(CalendarDatesTest, StartsOfDayWeekAndMonth)
{
    const QTimeZone paris("Europe/Paris");
    clock().setLocale(QLocale(QLocale::French, QLocale::France));
    const DateCalendar monday(QStringLiteral("gregorian"), paris);
    clock().setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const DateCalendar sunday(QStringLiteral("gregorian"), paris);
    const DateCalendar islamic(QStringLiteral("islamic"), paris);
    const QDateTime moment({2026, 3, 11}, {15, 45}, paris);  // a Wednesday, 22 Ramadan 1447

    EXPECT_EQ(monday.firstDayOfWeek(), Qt::Monday);
    EXPECT_EQ(sunday.firstDayOfWeek(), Qt::Sunday);
    EXPECT_EQ(monday.startOfDay(moment), QDateTime({2026, 3, 11}, {0, 0}, paris));
    EXPECT_EQ(monday.startOfWeek(moment), QDateTime({2026, 3, 9}, {0, 0}, paris));
    EXPECT_EQ(sunday.startOfWeek(moment), QDateTime({2026, 3, 8}, {0, 0}, paris));
    EXPECT_EQ(monday.startOfMonth(moment), QDateTime({2026, 3, 1}, {0, 0}, paris));
    EXPECT_EQ(islamic.startOfMonth(moment), QDateTime({2026, 2, 18}, {0, 0}, paris));
    EXPECT_EQ(islamic.daysInMonth(moment), 30);  // Ramadan 1447
    EXPECT_EQ(monday.daysInMonth(moment), 31);
}

// One midnight a day; where a daylight-saving change skips midnight, the first
// existing time of that day. (Chile moved its clocks from 24:00 to 01:00 on 2024-09-07.)
TEST_F(CalendarDatesTest, DatesInIntervalTakesOneMatchADay)
{
    const QTimeZone santiago("America/Santiago");
    const DateCalendar calendar(QStringLiteral("gregorian"), santiago);
    const QDateTime start({2024, 9, 6}, {0, 0}, santiago);
    const QDateTime end({2024, 9, 10}, {0, 0}, santiago);
    const QList<QDateTime> dates = calendar.datesInInterval(start, end, 0, 0, 0);
    const QList<QDateTime> expected = {
        start,
        QDateTime({2024, 9, 7}, {0, 0}, santiago),
        QDateTime::fromMSecsSinceEpoch(QDateTime({2024, 9, 8}, {0, 0}, QTimeZone(-4 * 3600)).toMSecsSinceEpoch(), santiago),
        QDateTime({2024, 9, 9}, {0, 0}, santiago),
    };
    EXPECT_EQ(dates, expected);
    EXPECT_EQ(dates[2].time(), QTime(1, 0));

    // The start always leads, even when it does not match.
    const QDateTime noon({2024, 9, 6}, {12, 0}, santiago);
    EXPECT_EQ(calendar.datesInInterval(noon, noon.addSecs(3600), 0, 0, 0), QList<QDateTime>{noon});
}

// Stored texts use fixed locales; a device locale such as "ar" writes other digits.
TEST_F(CalendarDatesTest, FormatterDigitsAndMonthNamesComeFromItsLocaleAndCalendar)
{
    const DateCalendar islamic(QStringLiteral("islamic"), kUtc);
    const DateCalendar gregorian(QStringLiteral("gregorian"), kUtc);
    const QDateTime moment({2024, 12, 31}, {12, 0}, kUtc);

    DateFormatter posix(islamic, QStringLiteral("dd M yyyy"), QStringLiteral("en_US_POSIX"));
    EXPECT_EQ(posix.format(moment), QStringLiteral("01 7 1446"));
    EXPECT_EQ(posix.pattern(), QStringLiteral("dd M yyyy"));
    posix.setPattern(QStringLiteral("MMMM"));
    EXPECT_EQ(posix.format(moment), QStringLiteral("Rajab"));
    EXPECT_TRUE(posix.format(QDateTime()).isEmpty());

    const DateFormatter arabic(islamic, QStringLiteral("d M yyyy"), QStringLiteral("ar"));
    EXPECT_EQ(arabic.format(moment), QString::fromUtf8("\u0661 \u0667 \u0661\u0664\u0664\u0666"));

    const QStringList hijriNames = DateFormatter(islamic, QStringLiteral("d"), QStringLiteral("en")).monthNames();
    const QStringList gregorianNames = DateFormatter(gregorian, QStringLiteral("d"), QStringLiteral("en")).monthNames();
    ASSERT_EQ(hijriNames.size(), 12);
    ASSERT_EQ(gregorianNames.size(), 12);
    EXPECT_EQ(hijriNames[0], QStringLiteral("Muharram"));
    EXPECT_EQ(hijriNames[8], QStringLiteral("Ramadan"));
    EXPECT_EQ(gregorianNames[8], QStringLiteral("September"));
}

// The device calendar is the one the device locale uses.
TEST_F(CalendarDatesTest, DeviceCalendarFollowsTheClock)
{
    struct Row
    {
        QLocale locale;
        const char *identifier;
        Qt::DayOfWeek firstDay;
    };
    const Row rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "gregorian", Qt::Sunday},
        {QLocale(QLocale::Arabic, QLocale::Egypt), "gregorian", Qt::Saturday},
        {QLocale(QLocale::Arabic, QLocale::SaudiArabia), "islamic-umalqura", Qt::Sunday},
        {QLocale::c(), "gregorian", Qt::Sunday},
    };
    clock().setTimeZone(QTimeZone("Asia/Jakarta"));
    for (const Row &row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString());
        clock().setLocale(row.locale);
        const DateCalendar device = DateCalendar::device();
        EXPECT_EQ(device.identifier(), QString::fromLatin1(row.identifier));
        EXPECT_EQ(device.firstDayOfWeek(), row.firstDay);
        EXPECT_EQ(device.timeZone(), QTimeZone("Asia/Jakarta"));
    }
}

} // namespace
