#include "hijri/TodayHijriDate.h"

#include "TuvalekTest.h"

#include <gtest/gtest.h>

namespace {

struct Texts
{
    QString day, month, year;
    bool operator==(const Texts &) const = default;
};

void PrintTo(const Texts &texts, std::ostream *out)
{
    *out << '"' << texts.day.toStdString() << "\" \"" << texts.month.toStdString() << "\" \""
         << texts.year.toStdString() << '"';
}

class TodayHijriDateTest : public TuvalekTest
{
protected:
    Texts storedTexts()
    {
        for (const char *key : {"day_hijri_number_prayer_list", "month_hijri_number_prayer_list",
                                "year_hijri_number_list"})
            EXPECT_EQ(store().kind(key), SettingsStore::Kind::String) << key;
        return {store().string("day_hijri_number_prayer_list"),
                store().string("month_hijri_number_prayer_list"),
                store().string("year_hijri_number_list")};
    }
};

// Today's Hijri date moved by the user's correction, in the "islamic" calendar
// (ICU 72 / CLDR 42 month tables): Jumada II and Dhu al-Hijjah 1446 have 29 days.
// Today is the stored place's day (first-open defaults: the automatic offset following
// "time_zone"), whatever zone the device is set to.
TEST_F(TodayHijriDateTest, StoresTodaysCorrectedHijriDate)
{
    struct Row
    {
        const char *what;
        QDateTime now;
        const char *placeZone;
        const char *deviceZone;
        std::optional<int> correction;
        const char *day, *month, *year;
    };
    const QTimeZone utc("UTC");
    const Row rows[] = {
        {"two-digit day, one-digit month", {{2025, 3, 5}, {12, 0}, utc}, "UTC", "UTC", std::nullopt, "05", "9", "1446"},
        {"islamic, not civil", {{2024, 12, 31}, {12, 0}, utc}, "UTC", "UTC", 0, "01", "7", "1446"},
        {"+2 past a 29-day month", {{2024, 12, 30}, {12, 0}, utc}, "UTC", "UTC", 2, "02", "7", "1446"},
        {"-1 back into a 29-day month", {{2024, 12, 31}, {12, 0}, utc}, "UTC", "UTC", -1, "29", "6", "1446"},
        {"-2 from the 1st", {{2024, 12, 31}, {12, 0}, utc}, "UTC", "UTC", -2, "28", "6", "1446"},
        {"a damaged -7 counts as -2", {{2024, 12, 31}, {12, 0}, utc}, "UTC", "UTC", -7, "28", "6", "1446"},
        {"+1 into the new year", {{2025, 6, 25}, {12, 0}, utc}, "UTC", "UTC", 1, "01", "1", "1447"},
        {"-2 into the old year", {{2025, 6, 26}, {12, 0}, utc}, "UTC", "UTC", -2, "28", "12", "1446"},
        {"+2 late in the year", {{2025, 6, 24}, {12, 0}, utc}, "UTC", "UTC", 2, "01", "1", "1447"},
        {"the place's zone decides today", {{2024, 12, 30}, {22, 0}, utc}, "Asia/Riyadh", "UTC", 0, "01", "7", "1446"},
        {"the place behind UTC", {{2024, 12, 31}, {2, 0}, utc}, "America/New_York", "UTC", 0, "29", "6", "1446"},
        {"not the device's zone", {{2024, 12, 30}, {22, 0}, utc}, "UTC", "Asia/Riyadh", 0, "29", "6", "1446"},
        {"not the device's zone, behind", {{2024, 12, 31}, {2, 0}, utc}, "Asia/Riyadh", "America/New_York", 0, "01",
         "7", "1446"},
        // 00:30 in Jakarta, before the new moon at 18:21 UTC that ends Ramadan 1445
        {"first hour of Shawwal", {{2024, 4, 8}, {17, 30}, utc}, "Asia/Jakarta", "UTC", 0, "01", "10", "1445"},
        {"first hour of Shawwal, -1", {{2024, 4, 8}, {17, 30}, utc}, "Asia/Jakarta", "UTC", -1, "29", "9", "1445"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        store().setString("time_zone", row.placeZone);
        store().setString("utc_Offset_auto", "ON");
        store().setDouble("utc_offset", QTimeZone(row.placeZone).standardTimeOffset(row.now) / 3600.0);
        clock().setTimeZone(QTimeZone(row.deviceZone));
        clock().setNow(row.now.toTimeZone(QTimeZone(row.deviceZone)));
        if (row.correction)
            store().setInt("value_day_hijri", *row.correction);
        else
            store().remove("value_day_hijri");

        TodayHijriDate::saveTodayHijriDate();

        EXPECT_EQ(storedTexts(), (Texts{row.day, row.month, row.year}));
    }
}

// A manual offset (the list's standard offset, the summer-time switch adding an hour)
// decides the place's day the same way; with no place stored yet the device's clock does.
TEST_F(TodayHijriDateTest, ManualOffsetDecidesToday)
{
    struct Row
    {
        const char *what;
        std::optional<double> offset;
        bool dst;
        const char *day, *month;
    };
    const Row rows[] = {
        {"UTC+3 past its midnight", 3.0, false, "01", "7"},
        {"UTC+2 before its midnight", 2.0, false, "29", "6"},
        {"UTC+2 with the summer-time hour", 2.0, true, "01", "7"},
        {"UTC-5 still the day before", -5.0, false, "29", "6"},
        // No place yet: the device's clock (Riyadh).
        {"nothing stored", std::nullopt, false, "01", "7"},
    };
    // 21:30 UTC on 30 December 2024; the device keeps Riyadh's clock (00:30 on the 31st).
    clock().setTimeZone(QTimeZone("Asia/Riyadh"));
    clock().setNow(QDateTime(QDate(2024, 12, 30), QTime(21, 30), QTimeZone("UTC")));
    store().setInt("value_day_hijri", 0);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        if (row.offset) {
            store().setString("utc_Offset_auto", "OFF");
            store().setDouble("utc_offset", *row.offset);
            store().setBool("is_dst_offset", row.dst);
        } else {
            for (const char *key : {"utc_Offset_auto", "utc_offset", "is_dst_offset", "time_zone"})
                store().remove(key);
        }
        TodayHijriDate::saveTodayHijriDate();
        EXPECT_EQ(storedTexts(), (Texts{row.day, row.month, "1446"}));
    }
}

// A device in Arabic writes Arabic-Indic digits and, in Saudi Arabia, uses the
// Umm al-Qura calendar (30 Jumada II on 2024-12-31); the stored texts do neither.
TEST_F(TodayHijriDateTest, DeviceLocaleDoesNotChangeTheStoredTexts)
{
    clock().setNow(QDateTime(QDate(2024, 12, 31), QTime(12, 0), QTimeZone("UTC")));
    store().setInt("value_day_hijri", 0);
    for (const QLocale &locale : {QLocale(QLocale::Arabic), QLocale(QLocale::Arabic, QLocale::SaudiArabia),
                                  QLocale(QLocale::Persian, QLocale::Iran)}) {
        SCOPED_TRACE(locale.name().toStdString());
        clock().setLocale(locale);
        TodayHijriDate::saveTodayHijriDate();
        EXPECT_EQ(storedTexts(), (Texts{"01", "7", "1446"}));
    }
}

// Only the three texts are written, and each call replaces them.
TEST_F(TodayHijriDateTest, RewritesOnlyTheThreeTexts)
{
    const QTimeZone utc("UTC");
    store().setInt("value_day_hijri", 1);
    store().setInt("int_month_today_hijri", 3);
    clock().setNow(QDateTime(QDate(2025, 3, 28), QTime(12, 0), utc));  // 28 Ramadan 1446
    TodayHijriDate mainClass;
    mainClass.saveTodayHijriDate();
    EXPECT_EQ(storedTexts(), (Texts{"29", "9", "1446"}));

    clock().setNow(QDateTime(QDate(2025, 3, 29), QTime(12, 0), utc));
    mainClass.saveTodayHijriDate();
    EXPECT_EQ(storedTexts(), (Texts{"01", "10", "1446"}));

    EXPECT_EQ(store().intValue("value_day_hijri"), 1);
    EXPECT_EQ(store().intValue("int_month_today_hijri"), 3);
}

} // namespace
