#include "engine/EffectiveOffset.h"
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

} // namespace
