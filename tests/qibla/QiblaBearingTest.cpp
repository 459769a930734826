#include "qibla/QiblaBearing.h"
#include "qibla/MagneticDeclination.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <cmath>

// Bearings to the Kaaba (21.4225 N, 39.8262 E) computed independently with unit vectors:
// the angle, at the origin, between the local north and the great circle's direction
// (the component of the Kaaba's vector perpendicular to the origin's).
TEST(QiblaBearingTest, QiblaAngleOfPlaces)
{
    struct Row { const char *place; double latitude, longitude, expected; };
    const Row rows[] = {
        {"Paris", 48.8566, 2.3522, 119.1631},
        {"Jakarta", -6.2088, 106.8456, 295.1517},
        {"New York", 40.7128, -74.006, 58.4817},
        {"Cape Town", -33.9249, 18.4241, 23.3525},
        {"Sydney", -33.8688, 151.2093, 277.4996},
        {"Madinah", 24.4686, 39.6142, 176.2911},
        {"Null Island", 0, 0, 58.5082},
        {"Al Quds", 31.76904, 35.21633, 157.2035},
        {"The Kaaba itself", 21.4225, 39.8262, 0.0},
    };
    for (const Row &row : rows) {
        const double angle = QiblaBearing::qiblaAngle(row.latitude, row.longitude);
        EXPECT_NEAR(angle, row.expected, 1e-3) << row.place;
        EXPECT_GE(angle, 0.0) << row.place;
        EXPECT_LT(angle, 360.0) << row.place;
    }
    // Due south of the Kaaba the raw bearing is 0, due north of it 180.
    EXPECT_NEAR(QiblaBearing::qiblaAngle(10.0, 39.8262), 0.0, 1e-9);
    EXPECT_NEAR(QiblaBearing::qiblaAngle(40.0, 39.8262), 180.0, 1e-9);
}

TEST(QiblaBearingTest, PointerPositionsAtSectorEdges)
{
    struct Row { double angle, position; };
    const Row rows[] = {
        {0, 5}, {22.49, 5}, {22.5, 50}, {67.49, 50}, {67.5, 100}, {112.49, 100}, {112.5, 144},
        {157.49, 144}, {157.5, 190}, {202.49, 190}, {202.5, 234}, {247.49, 234}, {247.5, 280},
        {292.49, 280}, {292.5, 325}, {337.49, 325}, {337.5, 5}, {359.99, 5}, {360, 5}, {-1, 5},
    };
    for (const Row &row : rows)
        EXPECT_EQ(QiblaBearing::pointerPosition(row.angle), row.position) << row.angle;
}

// The window of 2 degrees either side wraps at 0/360.
TEST(QiblaBearingTest, AlignmentWrapsAtNorth)
{
    struct Row { double heading, qibla; bool aligned; };
    const Row rows[] = {
        {359.5, 1, true}, {359.0, 1, true}, {358.9, 1, false}, {0, 1, true}, {3, 1, true}, {3.1, 1, false},
        {0.5, 359, true}, {1.0, 359, true}, {1.1, 359, false}, {357, 359, true}, {356.9, 359, false},
        {119.2, 119.16, true}, {121.2, 119.16, false}, {117.17, 119.16, true}, {299.16, 119.16, false},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(QiblaBearing::isAligned(row.heading, row.qibla), row.aligned)
            << row.heading << " for " << row.qibla;
    }
    EXPECT_DOUBLE_EQ(QiblaBearing::angularDistance(350, 10), 20.0);
    EXPECT_DOUBLE_EQ(QiblaBearing::angularDistance(10, 350), 20.0);
    EXPECT_DOUBLE_EQ(QiblaBearing::angularDistance(0, 180), 180.0);
}

// Declinations of the World Magnetic Model 2025 against the output of an independent
// implementation (the npm package magvar 2.2.0, which rounds to hundredths).
TEST(MagneticDeclinationTest, AgreesWithReferenceValues)
{
    struct Row { double latitude, longitude, altitudeKm, year, expected; };
    const Row rows[] = {
        {40.7128, -74.006, 0, 2026, -12.49},    // New York
        {51.5, -0.1, 0, 2025.5, 1.00},          // London
        {21.4225, 39.8262, 0, 2026.2, 3.51},    // Makkah
        {-33.9249, 18.4241, 0, 2027, -26.86},   // Cape Town
        {-33.8688, 151.2093, 0, 2025, 12.79},   // Sydney
        {64.1466, -21.9426, 0, 2028.5, -10.54}, // Reykjavik
        {47.6062, -122.3321, 0, 2026.5, 14.90}, // Seattle
        {-6.2088, 106.8456, 0, 2029.9, 0.72},   // Jakarta
        {80, 0, 0, 2025.5, 1.54},
        {-80, 120, 1, 2026, -145.13},
        {35.6762, 139.6503, 0, 2027.3, -7.96},  // Tokyo
    };
    for (const Row &row : rows) {
        const auto d = MagneticDeclination::degreesAt(row.latitude, row.longitude, row.altitudeKm, row.year);
        ASSERT_TRUE(d.has_value()) << row.latitude << " " << row.longitude;
        EXPECT_NEAR(*d, row.expected, 0.011) << row.latitude << " " << row.longitude << " " << row.year;
    }
}

TEST(MagneticDeclinationTest, OddInputsGiveNothing)
{
    EXPECT_FALSE(MagneticDeclination::degreesAt(90, 0, 0, 2026));
    EXPECT_FALSE(MagneticDeclination::degreesAt(-90, 10, 0, 2026));
    EXPECT_FALSE(MagneticDeclination::degreesAt(95, 0, 0, 2026));
    EXPECT_FALSE(MagneticDeclination::degreesAt(std::nan(""), 0, 0, 2026));
    EXPECT_FALSE(MagneticDeclination::degreesAt(0, INFINITY, 0, 2026));
    EXPECT_DOUBLE_EQ(MagneticDeclination::trueHeading(355, 10), 5.0);
    EXPECT_DOUBLE_EQ(MagneticDeclination::trueHeading(5, -12.5), 352.5);
    EXPECT_NEAR(MagneticDeclination::decimalYear(QDateTime(QDate(2026, 7, 2), QTime(12, 0), QTimeZone("UTC"))),
                2026.5, 1e-9);
}
