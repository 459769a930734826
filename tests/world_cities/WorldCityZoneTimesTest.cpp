#include "LibcZone.h"
#include "TuvalekTest.h"

#include "coordinators/StartupSettings.h"
#include "engine/PrayerCalculation.h"
#include "location/CitiesController.h"
#include "world_cities/WorldCitiesManager.h"
#include "world_cities/WorldCityCardsModel.h"
#include "world_cities/WorldCitySlots.h"

#include <memory>

// World-city cards against clocks worked out by the C library: each city's times are
// those of its own zone on its own day whatever the user's place and the device's zone,
// and every countdown runs to the prayer's start, across a clock change too.

namespace {

struct CityRow
{
    const char *name;
    const char *country;
    double latitude;
    double longitude;
    double altitude;
    const char *zone;
};

const CityRow kMakkah{"Makkah", "SA", 21.42664, 39.82563, 277.0, "Asia/Riyadh"};
const CityRow kJakarta{"Jakarta", "ID", -6.21462, 106.84513, 8.0, "Asia/Jakarta"};
const CityRow kNewYork{"New York", "US", 40.71427, -74.00597, 10.0, "America/New_York"};
const CityRow kLordHowe{"Lord Howe Island", "AU", -31.55, 159.08, 0.0, "Australia/Lord_Howe"};
// Its zone is a link of the zone database (to America/Edmonton) since tzdata 2023d.
const CityRow kYellowknife{"Yellowknife", "CA", 62.45411, -114.37248, 252.0, "America/Yellowknife"};
const CityRow kCities[] = {kMakkah, kJakarta, kNewYork, kLordHowe, kYellowknife};
constexpr int kCityCount = int(std::size(kCities));

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

// "H:MM:SS" from one hour on, "M:SS" below, of a number of seconds ahead.
QString countdown(qint64 seconds)
{
    if (seconds >= 3600)
        return QString::asprintf("%lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    return QString::asprintf("%lld:%02lld", seconds / 60, seconds % 60);
}

QString methodOf(const CityRow &c)
{
    CitiesController &cities = CitiesController::sharedCitiesController();
    const QString method = cities.getCalcMethodUseCities(QString::fromUtf8(c.name), QString::fromUtf8(c.country));
    return method.isEmpty() ? cities.getCalcMethodUseCountries(QString::fromUtf8(c.country)) : method;
}

// How the user's own place is kept.
struct PlaceMode
{
    const char *label;
    const char *offsetMode; // "utc_Offset_auto"
    double utcOffset;
    bool dstSwitch;
    const char *deviceZone; // TZ and the clock's zone
};

class WorldCityZoneTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        StartupSettings::writeFirstOpenDefaults(store());
        suite().setString("widgets_time_format", "TIME_24");
        processEvents();
    }

    // The user in Paris, as the location screens store it.
    void placeUserInParis(const PlaceMode &mode)
    {
        store().setString("city_country", "Paris");
        store().setString("code_country", "FR");
        store().setDouble("latitude", 48.85341);
        store().setDouble("longitude", 2.3488);
        store().setDouble("altitude", 35.0);
        store().setString("time_zone", "Europe/Paris");
        store().setString("utc_Offset_auto", QString::fromLatin1(mode.offsetMode));
        store().setDouble("utc_offset", mode.utcOffset);
        store().setBool("is_dst_offset", mode.dstSwitch);
        store().setString("method_calcul_used_db", "mwl");
    }

    QList<int> addCities()
    {
        WorldCitySlots record(&store());
        QList<int> slotNumbers;
        for (const CityRow &c : kCities) {
            WorldCity w;
            w.name = QString::fromUtf8(c.name);
            w.countryCode = QString::fromUtf8(c.country);
            w.latitude = c.latitude;
            w.longitude = c.longitude;
            w.altitude = c.altitude;
            w.utcOffset = LibcZone(c.zone).offsetHoursAt(clock().now());
            w.timeZone = QString::fromUtf8(c.zone);
            std::optional<int> slot = record.appendCity(w, true);
            // A first-open city (Makkah) is already saved at these coordinates.
            for (int saved : record.orderedSlots()) {
                if (!slot && record.city(saved)->latitude == c.latitude && record.city(saved)->longitude == c.longitude)
                    slot = saved;
            }
            EXPECT_TRUE(slot) << c.name;
            if (slot)
                slotNumbers.append(*slot);
        }
        return slotNumbers;
    }

    // The engine's times for the city chosen as the place (offset following its zone),
    // with the user's calculation settings, for the city's date at `instant`.
    PrayerDayTimes asThePlace(const CityRow &c, const QDateTime &instant)
    {
        SettingsStore place(tempPath(QStringLiteral("place-%1.sqlite").arg(++m_places)));
        place.setString("city_country", QString::fromUtf8(c.name));
        place.setString("code_country", QString::fromUtf8(c.country));
        place.setDouble("latitude", c.latitude);
        place.setDouble("longitude", c.longitude);
        place.setDouble("altitude", c.altitude);
        place.setString("time_zone", QString::fromUtf8(c.zone));
        place.setString("utc_Offset_auto", "ON");
        place.setDouble("utc_offset", LibcZone(c.zone).offsetHoursAt(instant));
        place.setString("method_calcul_used_db", methodOf(c));
        for (const char *key : {"al_asr_juristic_method_value", "fajr_ishaa_time_adjustments_value"})
            place.setString(key, store().string(key));
        for (const char *prayer : {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"}) {
            const QString key = QStringLiteral("times_adjustment_") + QLatin1String(prayer);
            place.setInt(key, store().intValue(key));
        }
        const QDate day = LibcZone(c.zone).wallClockAt(instant).date();
        return PrayerCalculation::compute(PrayerCalculation::storedInput(&place), day);
    }

    // The same computed at the offset the C library gives the city at noon of its day
    // (for days without a clock change).
    PrayerDayTimes atLibcOffset(const CityRow &c, const QDateTime &instant)
    {
        const LibcZone zone(c.zone);
        const QDate day = zone.wallClockAt(instant).date();
        const double offset = zone.offsetHoursAt(zone.instantOf(day, QTime(12, 0)));
        PrayerCalculationInput input = PrayerCalculation::storedInput(&store());
        input.zone.reset();
        input.isDstOffset = false;
        input.countryCode = QString::fromUtf8(c.country);
        input.cityName = QString::fromUtf8(c.name);
        input.latitude = c.latitude;
        input.longitude = c.longitude;
        input.altitude = c.altitude;
        input.methodCode = methodOf(c);
        return PrayerCalculation::computeAtOffset(input, day, offset);
    }

    WorldCityContext context()
    {
        WorldCityContext c;
        c.settings = PrayerCalculation::storedInput(&store());
        return c;
    }

    WorldCity cityOf(const CityRow &c)
    {
        WorldCity w;
        w.name = QString::fromUtf8(c.name);
        w.countryCode = QString::fromUtf8(c.country);
        w.latitude = c.latitude;
        w.longitude = c.longitude;
        w.altitude = c.altitude;
        w.utcOffset = LibcZone(c.zone).offsetHoursAt(clock().now());
        w.timeZone = QString::fromUtf8(c.zone);
        return w;
    }

    int m_places = 0;
};

void expectFiveTimes(const WorldCityCardState &card, const PrayerDayTimes &expected, const char *what)
{
    const std::array<QString, 5> five = {expected.fajr, expected.dhuhr, expected.asr, expected.maghrib,
                                         expected.ishaa};
    for (size_t i = 0; i < five.size(); ++i)
        EXPECT_EQ(card.times[i], five[i]) << what << ", prayer " << i;
}

// Every card's five times are its city's own, whether the user's offset follows Paris's
// zone (the first-open way), is set by hand, or the device sits in a third zone.
TEST_F(WorldCityZoneTest, EachCardShowsItsCitysOwnTimesWhateverTheUsersPlace)
{
    const PlaceMode modes[] = {
        {"zone followed, device in UTC", "ON", 1.0, false, "UTC"},
        {"zone followed, device in Tokyo", "ON", 1.0, false, "Asia/Tokyo"},
        {"zone followed, device in New York", "ON", 1.0, false, "America/New_York"},
        {"manual +1 with the summer-time switch", "OFF", 1.0, true, "UTC"},
        {"manual +1, device in Tokyo", "OFF", 1.0, false, "Asia/Tokyo"},
    };
    const QDateTime moments[] = {utc(2026, 3, 10, 12, 0), utc(2026, 7, 1, 6, 0), utc(2026, 12, 20, 23, 30)};
    const QList<int> slotNumbers = addCities();
    for (const PlaceMode &mode : modes) {
        for (const QDateTime &moment : moments) {
            SCOPED_TRACE(std::string(mode.label) + " at " + moment.toString(Qt::ISODate).toStdString());
            LibcZone::Scoped device(mode.deviceZone);
            const QTimeZone deviceZone(mode.deviceZone);
            clock().setTimeZone(deviceZone);
            clock().setNow(moment.toTimeZone(deviceZone));

            placeUserInParis(mode);
            WorldCityCardsModel cards(nullptr, &store());
            cards.setSlots(slotNumbers);
            ASSERT_EQ(cards.count(), kCityCount);
            for (int row = 0; row < kCityCount; ++row) {
                // As saved (the first-open Makkah keeps its own altitude).
                CityRow c = kCities[row];
                c.altitude = WorldCitySlots(&store()).city(slotNumbers[row])->altitude;
                const WorldCityCardState *card = cards.stateAt(row);
                ASSERT_TRUE(card);
                expectFiveTimes(*card, asThePlace(c, moment), c.name);
                expectFiveTimes(*card, atLibcOffset(c, moment), c.name);
                EXPECT_EQ(card->timeNow, LibcZone(c.zone).wallClockAt(moment).toString("HH:mm")) << c.name;
            }
        }
    }
}

// A countdown over a night's clock change is as long as the time really left, and the
// prayer's time on that day is read at the offset in force at the prayer.
TEST_F(WorldCityZoneTest, ACountdownAcrossAClockChangeCountsTheChange)
{
    struct Case { const CityRow *city; QDateTime now; const char *what; };
    const Case cases[] = {
        // 00:59 EST; clocks go to EDT at 02:00.
        {&kNewYork, utc(2026, 3, 8, 5, 59), "New York, into summer time"},
        // 00:59 EDT; clocks go back to EST at 02:00.
        {&kNewYork, utc(2026, 11, 1, 4, 59), "New York, out of summer time"},
        // 00:59 at +11; clocks go back half an hour at 02:00.
        {&kLordHowe, utc(2026, 4, 4, 13, 59), "Lord Howe, out of summer time"},
        // 00:59 at +10:30; clocks go forward half an hour at 02:00.
        {&kLordHowe, utc(2026, 10, 3, 14, 29), "Lord Howe, into summer time"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clock().setNow(c.now);
        placeUserInParis({"", "ON", 1.0, false, "UTC"});
        const LibcZone zone(c.city->zone);
        const QDate day = zone.wallClockAt(c.now).date();
        ASSERT_EQ(zone.wallClockAt(c.now).time(), QTime(0, 59));

        const WorldCityCardState card =
            WorldCitiesManager::cardState(0, cityOf(*c.city), QString::fromUtf8(c.city->zone), methodOf(*c.city), c.now, context());
        ASSERT_EQ(card.current, CityPrayer::Fajr);
        EXPECT_EQ(card.sign, "-");

        // Fajr read at the offset in force at Fajr: of the day's two offsets, the one the
        // C library gives the instant it names.
        PrayerCalculationInput input = context().settings;
        input.zone.reset();
        input.countryCode = QString::fromUtf8(c.city->country);
        input.cityName = QString::fromUtf8(c.city->name);
        input.latitude = c.city->latitude;
        input.longitude = c.city->longitude;
        input.altitude = c.city->altitude;
        input.methodCode = methodOf(*c.city);
        QString fajr;
        for (const double offset : {zone.offsetHoursAt(c.now), zone.offsetHoursAt(c.now.addDays(1))}) {
            const QString text = PrayerCalculation::computeAtOffset(input, day, offset).fajr;
            const QDateTime at = QDateTime(day, QTime::fromString(text, "HH:mm"), QTimeZone::utc())
                                     .addSecs(-qint64(offset * 3600));
            if (zone.offsetHoursAt(at) == offset)
                fajr = text;
        }
        EXPECT_EQ(card.times[0], fajr);

        const QDateTime fajrAt = zone.instantOf(day, QTime::fromString(card.times[0], "HH:mm"));
        EXPECT_EQ(card.prayerStart, fajrAt);
        EXPECT_EQ(WorldCitiesManager::countdownText(card, c.now), countdown(c.now.secsTo(fajrAt)));
    }
}

// The countdown runs to the prayer's start: 30 s before it shows 0:30, and at the
// prayer itself the count turns to the time since it.
TEST_F(WorldCityZoneTest, TheCountdownReachesZeroAtThePrayersStart)
{
    placeUserInParis({"", "ON", 1.0, false, "UTC"});
    const QList<int> slotNumbers = addCities();
    const LibcZone makkah(kMakkah.zone);
    const WorldCityCardState morning = WorldCitiesManager::cardState(
        0, cityOf(kMakkah), QString::fromUtf8(kMakkah.zone), methodOf(kMakkah), utc(2026, 3, 10, 7, 0), context());
    ASSERT_EQ(morning.current, CityPrayer::Dhuhr);
    const QDateTime dhuhr = makkah.instantOf(QDate(2026, 3, 10), QTime::fromString(morning.times[1], "HH:mm"));

    struct Step { qint64 offset; const char *sign; const char *text; };
    const Step steps[] = {
        {-90, "-", "1:30"}, {-62, "-", "1:02"}, {-30, "-", "0:30"}, {-1, "-", "0:01"},
        {0, "+", "00:00:00"}, {1, "+", "00:00:01"}, {64, "+", "00:01:04"},
    };
    // Through the cards' own one-second beat, which recomputes as each minute turns.
    clock().setNow(dhuhr.addSecs(steps[0].offset));
    WorldCityCardsModel cards(nullptr, &store());
    cards.setSlots({slotNumbers.first()});
    for (const Step &step : steps) {
        SCOPED_TRACE(step.offset);
        clock().setNow(dhuhr.addSecs(step.offset));
        cards.tick();
        ASSERT_EQ(cards.stateAt(0)->current, CityPrayer::Dhuhr);
        EXPECT_EQ(cards.stateAt(0)->sign, QString::fromLatin1(step.sign));
        EXPECT_EQ(cards.countdownAt(0), QString::fromLatin1(step.text));
    }
}

} // namespace
