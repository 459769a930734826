#include "LocationServicesFixture.h"

#include "location/LocationDataManager.h"
#include "location/TimeZoneManually.h"

#include <cmath>
#include <limits>

namespace {

class TimeZoneTest : public LocationServicesTest
{
protected:
    void at(int year, int month, int day, int hour, int minute)
    {
        clock().setNow(QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone("UTC")));
    }
};

// Offsets and summer time from the IANA time-zone database (tzdata), 2026, under a
// zone's own name or a link's.
TEST_F(TimeZoneTest, OffsetAndSummerTimeOfAZoneNow)
{
    struct Case
    {
        const char *zone;
        int month;
        std::optional<double> offset;
        int dst;
    };
    const QList<Case> cases = {
        {"Europe/Paris", 7, 2.0, 1},       {"Europe/Paris", 1, 1.0, 0},
        {"America/New_York", 7, -4.0, 1},  {"America/New_York", 1, -5.0, 0},
        {"Australia/Sydney", 1, 11.0, 1},  {"Australia/Sydney", 7, 10.0, 0},
        {"Asia/Kathmandu", 7, 5.75, 0},    {"Asia/Kathmandu", 1, 5.75, 0},
        {"Asia/Kolkata", 7, 5.5, 0},       {"America/St_Johns", 7, -2.5, 1},
        {"Asia/Riyadh", 1, 3.0, 0},        {"UTC", 7, 0.0, 0},
        {"", 7, std::nullopt, 2},          {"Atlantic/Atlantis", 7, std::nullopt, 2},
        // Link names of the zone database, each with its target's rules.
        {"Etc/UTC", 7, 0.0, 0},            {"Asia/Calcutta", 1, 5.5, 0},
        {"Europe/Kiev", 7, 3.0, 1},        {"US/Eastern", 1, -5.0, 0},
        {"America/Yellowknife", 7, -6.0, 1}, {"America/Yellowknife", 1, -7.0, 0},
        {"Asia/Choibalsan", 7, 8.0, 0},
        // A POSIX rule and a path name no zone of the database.
        {"ABC-3", 7, std::nullopt, 2},     {"../../../etc/localtime", 7, std::nullopt, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " month " + std::to_string(c.month));
        at(2026, c.month, 15, 12, 0);
        clearLines();
        EXPECT_EQ(LocationDataManager::utcOffsetHours(QString::fromLatin1(c.zone)), c.offset);
        EXPECT_EQ(LocationDataManager::isDaylightSavingTime(QString::fromLatin1(c.zone)), c.dst);
        EXPECT_EQ(!lines().filter(u"Invalid time zone identifier"_qs).isEmpty(), c.dst == 2);
    }
}

TEST_F(TimeZoneTest, ASummerTimeChangeIsFollowedToTheMinute)
{
    // Europe/Paris goes to summer time at 01:00 UTC on the last Sunday of March.
    at(2026, 3, 29, 0, 59);
    EXPECT_EQ(LocationDataManager::utcOffsetHours(u"Europe/Paris"_qs), 1.0);
    EXPECT_EQ(LocationDataManager::isDaylightSavingTime(u"Europe/Paris"_qs), 0);
    at(2026, 3, 29, 1, 0);
    EXPECT_EQ(LocationDataManager::utcOffsetHours(u"Europe/Paris"_qs), 2.0);
    EXPECT_EQ(LocationDataManager::isDaylightSavingTime(u"Europe/Paris"_qs), 1);
}

TEST_F(TimeZoneTest, CurrentTimeAtAWholeHourOffset)
{
    at(2026, 3, 10, 7, 5);
    // An Arabic device still gets Latin digits: the text is split at ':' by its readers.
    clock().setLocale(QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    clock().setTimeZone(QTimeZone("Asia/Riyadh"));
    struct Case
    {
        int hours;
        std::optional<QString> text;
    };
    const QList<Case> cases = {
        {0, u"07:05"_qs}, {3, u"10:05"_qs}, {-5, u"02:05"_qs}, {14, u"21:05"_qs},
        {-12, u"19:05"_qs}, {15, std::nullopt}, {-15, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LocationDataManager::currentTimeAtOffset(c.hours), c.text) << c.hours;
}

// The hand-set offset starts from the place's standard offset: the stored offset less
// the summer hour while "is_dst_offset" is true, east and west of Greenwich alike.
TEST_F(TimeZoneTest, ManualOffsetStartsFromTheStandardOffset)
{
    struct Case
    {
        const char *place;
        std::optional<double> stored;
        std::optional<bool> dst;
        double seed;
        const char *label;
    };
    const QList<Case> cases = {
        {"Paris in summer", 2.0, true, 1.0, "UTC+01:00"},
        {"Paris in winter", 1.0, false, 1.0, "UTC+01:00"},
        {"New York in summer", -4.0, true, -5.0, "UTC-05:00"},
        {"New York in winter", -5.0, false, -5.0, "UTC-05:00"},
        {"St. John's in summer", -2.5, true, -3.5, "UTC-03:30"},
        {"Sydney in summer", 11.0, true, 10.0, "UTC+10:00"},
        {"London in summer", 1.0, true, 0.0, "UTC\u00B100:00"},
        {"Kathmandu", 5.75, false, 5.75, "UTC+05:45"},
        {"Kolkata", 5.5, false, 5.5, "UTC+05:30"},
        {"nothing stored", std::nullopt, std::nullopt, 0.0, "UTC\u00B100:00"},
        // The label tells the offset that is used, whatever it is; one that is no offset
        // is refused and manual mode starts from UTC.
        {"an offset beyond the list", 15.0, false, 15.0, "UTC+15:00"},
        {"half an hour off the list", 11.5, false, 11.5, "UTC+11:30"},
        {"a huge value", 1e9, false, 0.0, "UTC\u00B100:00"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), false, 0.0, "UTC\u00B100:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.place);
        store().remove(u"utc_offset"_qs);
        store().remove(u"is_dst_offset"_qs);
        if (c.stored)
            store().setDouble(u"utc_offset"_qs, *c.stored);
        if (c.dst)
            store().setBool(u"is_dst_offset"_qs, *c.dst);
        TimeZoneManually manual;
        EXPECT_EQ(manual.msgTimeZoneManually(), QString());
        EXPECT_EQ(manual.updateMsgTimeZoneManually(), c.seed);
        EXPECT_EQ(manual.msgTimeZoneManually(), QString::fromUtf8(c.label));
        // Reading is all it does: the screen stores the seed itself.
        if (c.stored && std::isnan(*c.stored))
            EXPECT_TRUE(std::isnan(store().doubleValue(u"utc_offset"_qs)));
        else
            EXPECT_EQ(store().doubleValue(u"utc_offset"_qs), c.stored.value_or(0.0));
    }
}

// Every offset shows as it is, to the minute; a value that is no offset has no label.
TEST_F(TimeZoneTest, LabelsOfManualOffsets)
{
    struct Case
    {
        double hours;
        const char *label;
    };
    const QList<Case> cases = {
        {-12, "UTC-12:00"}, {-10, "UTC-10:00"}, {-9.5, "UTC-09:30"}, {-3.5, "UTC-03:30"},
        {-1, "UTC-01:00"},  {1, "UTC+01:00"},   {3.5, "UTC+03:30"},  {5.75, "UTC+05:45"},
        {8.75, "UTC+08:45"}, {9.5, "UTC+09:30"}, {12.75, "UTC+12:45"}, {14, "UTC+14:00"},
        {0, "UTC\u00B100:00"}, {-0.0, "UTC\u00B100:00"}, {11.5, "UTC+11:30"}, {-2.5, "UTC-02:30"},
        {15, "UTC+15:00"}, {0.5, "UTC+00:30"}, {-0.5, "UTC-00:30"}, {5.7, "UTC+05:42"},
        {24, "UTC+24:00"}, {-24, "UTC-24:00"}, {24.5, ""}, {1e9, ""}, {-1e9, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TimeZoneManually::label(c.hours), QString::fromUtf8(c.label)) << c.hours;
}

} // namespace
