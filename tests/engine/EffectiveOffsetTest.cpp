#include "engine/EffectiveOffset.h"
#include "LibcZone.h"
#include "TuvalekTest.h"

#include <cmath>
#include <limits>

namespace {

struct OffsetCase
{
    double stored;
    const char *mode;
    bool dst;
    double expected;
};

class EffectiveOffsetTest : public TuvalekTest
{
};

TEST_F(EffectiveOffsetTest, ManualOffsetGainsAnHourOnlyWithDaylightSaving)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const OffsetCase cases[] = {
        // An automatic offset already includes daylight saving.
        {3.0, "ON", false, 3.0},
        {3.0, "ON", true, 3.0},
        {-4.0, "ON", true, -4.0},
        // A manual offset is the standard offset; the switch adds the hour.
        {3.0, "OFF", false, 3.0},
        {3.0, "OFF", true, 4.0},
        {5.75, "OFF", true, 6.75},
        {-3.5, "OFF", true, -2.5},
        {0.0, "OFF", true, 1.0},
        // A missing mode is manual, as the place writers read it.
        {-5.0, "", true, -4.0},
        // Bad values stay usable.
        {nan, "ON", false, 0.0},
        {14.0, "OFF", true, 14.0},
        {-20.0, "ON", false, -14.0},
    };
    for (const OffsetCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.mode << " dst " << c.dst);
        EXPECT_DOUBLE_EQ(EffectiveOffset::compute(c.stored, c.mode, c.dst), c.expected);

        store().setDouble("utc_offset", c.stored);
        if (*c.mode)
            store().setString("utc_Offset_auto", c.mode);
        else
            store().remove("utc_Offset_auto");
        store().setBool("is_dst_offset", c.dst);
        EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlace(), c.expected);
    }
}

struct PlaceNowCase
{
    double stored;
    const char *mode;
    bool dst;
    QDate date;
    QTime time;
};

// The device sits in Tokyo; the place's wall clock follows the place's offset alone.
TEST_F(EffectiveOffsetTest, PlaceNowIsTheInstantAtThePlacesOffset)
{
    clock().setTimeZone(QTimeZone("Asia/Tokyo"));
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC")));
    const PlaceNowCase cases[] = {
        {3.0, "ON", false, QDate(2026, 3, 10), QTime(15, 0)},
        {-5.0, "OFF", false, QDate(2026, 3, 10), QTime(7, 0)},
        {-5.0, "OFF", true, QDate(2026, 3, 10), QTime(8, 0)},
        {5.75, "ON", false, QDate(2026, 3, 10), QTime(17, 45)},
        {-9.5, "ON", true, QDate(2026, 3, 10), QTime(2, 30)},
        {13.0, "OFF", false, QDate(2026, 3, 11), QTime(1, 0)},
    };
    for (const PlaceNowCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.mode << " dst " << c.dst);
        store().setDouble("utc_offset", c.stored);
        store().setString("utc_Offset_auto", c.mode);
        store().setBool("is_dst_offset", c.dst);
        const QDateTime now = EffectiveOffset::placeNow();
        EXPECT_EQ(now.date(), c.date);
        EXPECT_EQ(now.time(), c.time);
    }
}

// A place saved in July with its summer offset, opened on 20 December: its zone's rules
// give December's offset, whether the database files the zone under its own name or a
// link's (Yellowknife has been a link to Edmonton since tzdata 2023d). The C library reads
// the expected offsets from the same zone files.
TEST_F(EffectiveOffsetTest, AZoneNamedByALinkIsFollowedAcrossTheSeasons)
{
    const QDateTime july(QDate(2026, 7, 10), QTime(18, 0), QTimeZone::utc());
    const QDateTime december(QDate(2026, 12, 20), QTime(18, 0), QTimeZone::utc());
    const char *zones[] = {"America/Yellowknife", "America/Edmonton", "Europe/Kiev", "US/Eastern",
                           "Asia/Calcutta", "America/Buenos_Aires", "Etc/UTC"};
    clock().setTimeZone(QTimeZone("America/New_York"));
    for (const char *zone : zones) {
        SCOPED_TRACE(zone);
        const LibcZone libc(zone);
        store().setString("time_zone", QString::fromLatin1(zone));
        store().setString("utc_Offset_auto", "ON");
        store().setDouble("utc_offset", libc.offsetHoursAt(july));
        store().setBool("is_dst_offset", libc.offsetHoursAt(july) != libc.offsetHoursAt(december));
        clock().setNow(december);
        EXPECT_EQ(EffectiveOffset::ofStoredPlace(), libc.offsetHoursAt(december));
        EXPECT_EQ(EffectiveOffset::ofStoredPlaceOnDay(december.date()), libc.offsetHoursAt(december));
        EXPECT_EQ(EffectiveOffset::placeNow(), libc.wallClockAt(december));
    }
}

} // namespace

// Before any place is stored (the location screen closed on the first run) the place's
// clock is the device's: in Paris at 22:30 it reads 22:30, not UTC's 21:30. A place
// stored with offset 0 (London in winter, Accra, a manual UTC) stays at UTC whatever the
// device's zone.
TEST_F(EffectiveOffsetTest, WithoutAPlaceTheClockIsTheDevicesAndAStoredZeroStaysZero)
{
    struct Place { bool stored; const char *zone; const char *mode; bool dst; };
    struct Case
    {
        const char *what;
        Place place;
        const char *device;
        QDateTime instant;
        QTime wall;
        double hours;
    };
    const QDateTime winter(QDate(2026, 1, 15), QTime(21, 30), QTimeZone::utc());
    const QDateTime summer(QDate(2026, 7, 15), QTime(20, 30), QTimeZone::utc());
    const Place none{false, "", "ON", false};
    const Case cases[] = {
        {"no place, Paris in winter", none, "Europe/Paris", winter, QTime(22, 30), 1.0},
        {"no place, Paris in summer", none, "Europe/Paris", summer, QTime(22, 30), 2.0},
        {"no place, New York", none, "America/New_York", winter, QTime(16, 30), -5.0},
        {"no place, manual mode", {false, "", "OFF", true}, "Europe/Paris", winter, QTime(22, 30), 1.0},
        {"London in winter", {true, "Europe/London", "ON", false}, "Europe/Paris", winter, QTime(21, 30), 0.0},
        {"Accra", {true, "Africa/Accra", "ON", false}, "Europe/Paris", summer, QTime(20, 30), 0.0},
        {"manual UTC", {true, "", "OFF", false}, "Europe/Paris", winter, QTime(21, 30), 0.0},
        {"offset 0 of a zone the system does not know", {true, "Mars/Olympus", "ON", false}, "Asia/Tokyo", winter,
         QTime(21, 30), 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LibcZone::Scoped device(c.device);
        store().remove("utc_offset");
        if (c.place.stored)
            store().setDouble("utc_offset", 0.0);
        store().setString("time_zone", QString::fromLatin1(c.place.zone));
        store().setString("utc_Offset_auto", QString::fromLatin1(c.place.mode));
        store().setBool("is_dst_offset", c.place.dst);
        clock().setTimeZone(QTimeZone(c.device));
        clock().setNow(c.instant.toTimeZone(QTimeZone(c.device)));

        if (!c.place.stored) {
            ASSERT_DOUBLE_EQ(LibcZone(c.device).offsetHoursAt(c.instant), c.hours);
        }
        EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlace(), c.hours);
        EXPECT_DOUBLE_EQ(EffectiveOffset::ofStoredPlaceOnDay(c.instant.date()), c.hours);
        EXPECT_EQ(EffectiveOffset::placeNow().time().toString(), c.wall.toString());
        EXPECT_EQ(EffectiveOffset::placeNow().date(), c.instant.date());
    }
}
