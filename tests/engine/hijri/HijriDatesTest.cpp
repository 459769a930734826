#include "engine/hijri/HijriDates.h"

#include "TuvalekTest.h"

#include <gtest/gtest.h>

namespace {

const QTimeZone kUtcZone("UTC");

QDateTime noonOf(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(12, 0), kUtcZone);
}

class HijriDatesTest : public TuvalekTest
{
protected:
    void useLocale(QLocale::Language language, QLocale::Territory territory)
    {
        clock().setLocale(QLocale(language, territory));
    }
};

// Hijri months of the "islamic" calendar (ICU 72 / CLDR 42 month tables). The civil
// calendar would put 2025-03-30 and 2024-04-09 in Ramadan.
TEST_F(HijriDatesTest, HijriMonthNumberFindsRamadan)
{
    struct Row
    {
        QDate day;
        int month;
    };
    const Row rows[] = {
        {{2025, 2, 28}, 8},  {{2025, 3, 1}, 9},  {{2025, 3, 29}, 9}, {{2025, 3, 30}, 10},
        {{2024, 3, 10}, 8},  {{2024, 3, 11}, 9}, {{2024, 4, 8}, 9},  {{2024, 4, 9}, 10},
        {{2024, 12, 31}, 7}, {{2026, 3, 10}, 9}, {{2025, 6, 26}, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.day.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(DateExt::hijriMonthNumber(row.day), row.month);
        EXPECT_EQ(DateExt::hijriMonthNumber(QDateTime(row.day, QTime(0, 0), kUtcZone)), row.month);
        EXPECT_EQ(DateExt::hijriMonthNumber(QDateTime(row.day, QTime(23, 59), kUtcZone)), row.month);
    }
    EXPECT_EQ(DateExt::hijriMonthNumber(QDate()), std::nullopt);
    EXPECT_EQ(DateExt::hijriMonthNumber(QDateTime()), std::nullopt);

    // A moment is read in the device's zone: 23:00 UTC on the last day of Shaban is
    // already Ramadan in Riyadh.
    const QDateTime lateEvening(QDate(2025, 2, 28), QTime(23, 0), kUtcZone);
    EXPECT_EQ(DateExt::hijriMonthNumber(lateEvening), 8);
    clock().setTimeZone(QTimeZone("Asia/Riyadh"));
    EXPECT_EQ(DateExt::hijriMonthNumber(lateEvening), 9);

    // Just after midnight on a month's first day, before that month's new moon
    // (18:21 UTC on 2024-04-08; 22:45 UTC on 2019-05-04).
    const QTimeZone jakarta("Asia/Jakarta");
    clock().setTimeZone(jakarta);
    EXPECT_EQ(DateExt::hijriMonthNumber(QDateTime({2024, 4, 9}, {0, 30}, jakarta)), 10);
    const QTimeZone riyadh("Asia/Riyadh");
    clock().setTimeZone(riyadh);
    EXPECT_EQ(DateExt::hijriMonthNumber(QDateTime({2019, 5, 5}, {0, 30}, riyadh)), 9);

    // Other digits on the device change nothing.
    useLocale(QLocale::Arabic, QLocale::SaudiArabia);
    EXPECT_EQ(DateExt::hijriMonthNumber(QDate(2025, 3, 30)), 10);
}

TEST_F(HijriDatesTest, MonthNames)
{
    const char *hijri[] = {"Muharram", "Safar", "Rabi al-Awwal", "Rabi al-Thani",
                           "Jumada al-Awwal", "Jumada al-Thani", "Rajab", "Shaban",
                           "Ramadan", "Shawwal", "Dhu al-Qadah", "Dhu al-Hijjah"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(hijriMonthName(month), QString::fromLatin1(hijri[month - 1]));
    for (int month : {0, 13, -1})
        EXPECT_TRUE(hijriMonthName(month).isEmpty()) << month;

    struct Row
    {
        QLocale locale;
        QDate day;
        const char *name;
    };
    const Row rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {2026, 3, 10}, "March"},
        {QLocale(QLocale::English, QLocale::UnitedStates), {2024, 12, 31}, "December"},
        // Arabic-Indic digits on the device: still the month's name.
        {QLocale(QLocale::Arabic, QLocale::Egypt), {2026, 3, 10}, "March"},
        // A device whose calendar is Hijri (Umm al-Qura): the name of its month number.
        {QLocale(QLocale::Arabic, QLocale::SaudiArabia), {2026, 3, 10}, "September"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString());
        clock().setLocale(row.locale);
        EXPECT_EQ(DateExt::englishMonthName(row.day), QString::fromLatin1(row.name));
        EXPECT_EQ(DateExt::englishMonthName(QDateTime(row.day, QTime(12, 0), kUtcZone)), QString::fromLatin1(row.name));
    }
    EXPECT_TRUE(DateExt::englishMonthName(QDateTime()).isEmpty());
}

// hijriMonthText names the month (or the one before) and records the date's own month.
TEST_F(HijriDatesTest, HijriMonthTextRecordsTheDatesMonth)
{
    struct Row
    {
        QDateTime date;
        bool previous;
        const char *name;
        int named;
        int stored;
    };
    const Row rows[] = {
        {noonOf(2025, 6, 26), true, "Dhu al-Hijjah", 12, 1},  // 1 Muharram 1447
        {noonOf(2025, 6, 26), false, "Muharram", 1, 1},
        {noonOf(2025, 3, 5), false, "Ramadan", 9, 9},
        {noonOf(2025, 3, 5), true, "Shaban", 8, 9},
        {QDateTime(), false, "", 0, 0},
        {QDateTime(), true, "", -1, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString() + (row.previous ? " previous" : ""));
        store().setInt("int_month_today_hijri", 5);
        EXPECT_EQ(DateExt::hijriMonthText(row.date, row.previous), QString::fromLatin1(row.name));
        EXPECT_EQ(lastHijriMonthNumber(), row.named);
        EXPECT_EQ(store().kind("int_month_today_hijri"), SettingsStore::Kind::Int);
        EXPECT_EQ(store().intValue("int_month_today_hijri"), row.stored);
    }
}

// Day texts with the user's correction across month and year ends.
TEST_F(HijriDatesTest, HijriDayTextAppliesTheCorrection)
{
    struct Row
    {
        QDateTime date;
        std::optional<int> correction;
        const char *day;
        const char *plainDay;
    };
    const Row rows[] = {
        {noonOf(2024, 12, 30), 2, "2", "29"},  // 29 Jumada II 1446, a 29-day month
        {noonOf(2024, 12, 31), -1, "29", "1"}, // 1 Rajab 1446
        {noonOf(2024, 12, 31), std::nullopt, "1", "1"},
        {noonOf(2025, 6, 25), 1, "1", "29"},   // last day of Dhu al-Hijjah 1446
        {noonOf(2025, 6, 26), -2, "28", "1"},  // 1 Muharram 1447
        {noonOf(2025, 2, 27), 2, "1", "29"},   // 29 Shaban 1446, a 30-day month
        {noonOf(2024, 12, 30), 9, "2", "29"},  // a damaged correction counts as +2
        {noonOf(2024, 12, 31), -40, "28", "1"}, // and as -2
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.date.toString(Qt::ISODate).toStdString());
        if (row.correction)
            store().setInt("value_day_hijri", *row.correction);
        else
            store().remove("value_day_hijri");
        EXPECT_EQ(DateExt::hijriDayText(row.date), QString::fromLatin1(row.day));
        EXPECT_EQ(DateExt::plainHijriDayText(row.date), QString::fromLatin1(row.plainDay));
    }

    // Fixed digits whatever the device writes.
    store().setInt("value_day_hijri", 0);
    useLocale(QLocale::Arabic, QLocale::Egypt);
    EXPECT_EQ(DateExt::hijriDayText(noonOf(2025, 3, 23)), QStringLiteral("23"));
    EXPECT_EQ(DateExt::hijriYearText(noonOf(2025, 3, 23)), QStringLiteral("1446"));
}

TEST_F(HijriDatesTest, HijriYearTextTurnsWithMuharram)
{
    EXPECT_EQ(DateExt::hijriYearText(noonOf(2025, 6, 25)), QStringLiteral("1446"));
    EXPECT_EQ(DateExt::hijriYearText(noonOf(2025, 6, 26)), QStringLiteral("1447"));
    EXPECT_EQ(DateExt::hijriDateText(noonOf(2025, 6, 26), QStringLiteral("d/M/yyyy")), QStringLiteral("1/1/1447"));
    EXPECT_TRUE(DateExt::hijriYearText(QDateTime()).isEmpty());
}

TEST_F(HijriDatesTest, MonthStepsAndSameDay)
{
    const QDateTime endOfShaban({2025, 2, 28}, {9, 30}, kUtcZone);  // 30 Shaban 1446
    EXPECT_EQ(DateExt::nextHijriMonth(endOfShaban), QDateTime({2025, 3, 29}, {9, 30}, kUtcZone));
    EXPECT_EQ(DateExt::previousHijriMonth(endOfShaban), QDateTime({2025, 1, 29}, {9, 30}, kUtcZone));  // 30 Rajab
    EXPECT_EQ(DateExt::dateByAddingMonths(endOfShaban, 12), QDateTime({2026, 2, 17}, {9, 30}, kUtcZone));
    EXPECT_EQ(DateExt::nextMonth(QDateTime({2025, 1, 31}, {9, 30}, kUtcZone)), QDateTime({2025, 2, 28}, {9, 30}, kUtcZone));
    EXPECT_EQ(DateExt::previousMonth(QDateTime({2025, 3, 31}, {9, 30}, kUtcZone)), QDateTime({2025, 2, 28}, {9, 30}, kUtcZone));
    EXPECT_EQ(DateExt::dateByAddingCurrentCalendarMonths(QDateTime(), 1), QDateTime());

    const QDateTime morning({2024, 12, 31}, {0, 5}, kUtcZone);
    const QDateTime evening({2024, 12, 31}, {23, 55}, kUtcZone);
    const QDateTime dayBefore({2024, 12, 30}, {23, 55}, kUtcZone);
    EXPECT_TRUE(DateExt::isSameDay(morning, evening));
    EXPECT_FALSE(DateExt::isSameDay(morning, dayBefore));
    EXPECT_TRUE(DateExt::isSameDayInCurrentCalendar(morning, evening));
    EXPECT_FALSE(DateExt::isSameDayInCurrentCalendar(morning, dayBefore));
    EXPECT_FALSE(DateExt::isSameDay(morning, QDateTime()));
    // Riyadh is three hours ahead: 23:55 UTC on the 30th is already the 31st there.
    clock().setTimeZone(QTimeZone("Asia/Riyadh"));
    EXPECT_TRUE(DateExt::isSameDay(morning, dayBefore));
    EXPECT_TRUE(DateExt::isSameDayInCurrentCalendar(morning, dayBefore));
}

// Month grids of February and March 2026. 2026-03-01 is a Sunday: in a Sunday-first
// locale February's grid ends with the whole first week of March.
TEST_F(HijriDatesTest, MonthGridDatesSpanWholeWeeks)
{
    struct Row
    {
        QLocale locale;
        QDate shown;
        QDate first;
        QDate last;
    };
    const Row rows[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), {2026, 2, 14}, {2026, 2, 1}, {2026, 3, 7}},
        {QLocale(QLocale::English, QLocale::UnitedStates), {2026, 3, 10}, {2026, 3, 1}, {2026, 4, 4}},
        {QLocale(QLocale::French, QLocale::France), {2026, 2, 14}, {2026, 1, 26}, {2026, 3, 1}},
        {QLocale(QLocale::French, QLocale::France), {2026, 3, 10}, {2026, 2, 23}, {2026, 4, 5}},
    };
    const QTimeZone paris("Europe/Paris");  // 2026-03-29 switches to summer time
    clock().setTimeZone(paris);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.locale.name().toStdString() + " " + row.shown.toString(Qt::ISODate).toStdString());
        clock().setLocale(row.locale);
        const QList<QDateTime> dates = DateExt::monthGridDates(QDateTime(row.shown, QTime(15, 0), paris));
        ASSERT_FALSE(dates.isEmpty());
        EXPECT_EQ(dates.size() % 7, 0);
        EXPECT_EQ(dates.size(), row.first.daysTo(row.last) + 1);
        for (int i = 0; i < dates.size(); ++i) {
            EXPECT_EQ(dates[i].date(), row.first.addDays(i));
            EXPECT_EQ(dates[i].time(), QTime(0, 0));
        }
    }
    EXPECT_TRUE(DateExt::monthGridDates(QDateTime()).isEmpty());
}

// The fixture's clock stands in March 2026 (31 days). The device locale must not
// matter: these dates were once lost by reading them back through locale text.
TEST_F(HijriDatesTest, DatesFromCurrentMonth)
{
    struct Row
    {
        int months;
        qsizetype count;
    };
    const Row rows[] = {{1, 32}, {0, 1}, {-1, 0}, {2, 62}};
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Arabic, QLocale::Egypt)}) {
        clock().setLocale(locale);
        for (const Row &row : rows) {
            SCOPED_TRACE(locale.name().toStdString() + " " + std::to_string(row.months));
            const QList<QDateTime> dates = datesFromCurrentMonth(row.months);
            ASSERT_EQ(dates.size(), row.count);
            for (qsizetype i = 0; i < dates.size(); ++i)
                EXPECT_EQ(dates[i], QDateTime(QDate(2026, 3, 1).addDays(i), QTime(0, 0), kUtcZone));
        }
    }
}

} // namespace
