/*
 * Checks what a world city's card shows at a given moment: its local clock, the hour difference
 * from the user, the prayer it names, the count to or from that prayer, and the prayer times. The
 * small parts are tested first, on hand-made times and states, and then cardState, which joins
 * them for one city. Each moment is passed in as a UTC date and time, so no result depends on when
 * the tests run. The card tests share a fixture that fixes the time format and builds the user's
 * side of the comparison: stored calculation settings, UTC offset and language.
 */
#include "TuvalekTest.h"
#include "engine/PrayerCalculation.h"
#include "world_cities/DifferenceUTCWorldCities.h"
#include "world_cities/WorldCitiesManager.h"

#include <QTimeZone>

namespace {

// The braces fill the result by position, so the arguments must keep this order, with sunrise
// second. Sunrise is needed here although the card's own list of times leaves it out.
PrayerDayTimes day(const char *fajr, const char *sunrise, const char *dhuhr, const char *asr,
                   const char *maghrib, const char *ishaa)
{
    return {fajr, sunrise, dhuhr, asr, maghrib, ishaa};
}

// The city's timeZone stays unset because the card tests pass the zone to cardState separately;
// fixedOffset is what remains when that zone can't be used.
WorldCity city(const char *name, double latitude, double longitude, double fixedOffset = 0.0)
{
    WorldCity c;
    c.name = QString::fromUtf8(name);
    c.countryCode = QStringLiteral("XX");
    c.latitude = latitude;
    c.longitude = longitude;
    c.utcOffset = fixedOffset;
    return c;
}

// The zone is given explicitly because a QDateTime built without one takes the machine's local
// time, which would shift every expected clock.
QDateTime utcAt(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc());
}

} // namespace

TEST(DifferenceUTCWorldCitiesTest, WordsAndNumberInEveryLanguage)
{
    // A zero difference gives a key and an empty number. Language 1 has whole phrases for some
    // hours ahead, such as 2 and 24, but gets the plain key for 26 ahead and for 2 behind.
    struct Case { qint64 hours; int language; const char *text; const char *number; };
    const Case cases[] = {
        {3, 2, "HOURS_AHEAD", "3"},   {-3, 2, "HOURS_BEHIND", "3"}, {-1, 3, "HOUR_BEHIND", "1"},
        {1, 5, "HOUR_AHEAD", "1"},    {0, 4, "SAME_HOUR", ""},      {0, 1, "SAME_HOUR", ""},
        {2, 1, "سابق بساعتين", "2"}, {24, 1, "سابق بأربعة وعشرون ساعات", "24"},
        {26, 1, "HOURS_AHEAD", "26"}, {-2, 1, "HOURS_BEHIND", "2"},
    };
    for (const Case &c : cases) {
        // A new object for each case, since hoursNumber is a member filled by hoursDifferenceText:
        // it must be read after the call, and a number from an earlier case can't pass for this
        // one.
        DifferenceUTCWorldCities words;
        EXPECT_EQ(words.hoursDifferenceText(c.hours, c.language), QString::fromUtf8(c.text)) << c.hours;
        EXPECT_EQ(words.hoursNumber, QString::fromUtf8(c.number)) << c.hours;
    }
    EXPECT_TRUE(DifferenceUTCWorldCities::isKey("HOURS_BEHIND"));
    EXPECT_FALSE(DifferenceUTCWorldCities::isKey(QString::fromUtf8("سابق بساعتين")));
}

TEST(WorldCitiesManagerTest, TheNamedPrayerFollowsFortyMinuteWindows)
{
    // A prayer keeps its name through the fortieth minute after its start: Dhuhr at 12:30 is still
    // named at 13:10, and Asr takes over at 13:11. Ishaa has no such end and holds until midnight,
    // when Fajr is named again.
    const PrayerDayTimes t = day("05:00", "06:30", "12:30", "15:45", "18:20", "19:50");
    struct Case { const char *now; CityPrayer expected; };
    const Case cases[] = {
        {"00:00", CityPrayer::Fajr},  {"05:40", CityPrayer::Fajr},
        // After Fajr's window the card names Dhuhr, across sunrise.
        {"05:41", CityPrayer::Dhuhr}, {"06:30", CityPrayer::Dhuhr}, {"07:11", CityPrayer::Dhuhr},
        {"13:10", CityPrayer::Dhuhr}, {"13:11", CityPrayer::Asr},   {"16:25", CityPrayer::Asr},
        {"16:26", CityPrayer::Maghrib}, {"19:00", CityPrayer::Maghrib},
        {"19:01", CityPrayer::Ishaa}, {"23:59", CityPrayer::Ishaa},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WorldCitiesManager::nextPrayerOfCity(*WorldCitiesManager::minutesOfDay(c.now), t), c.expected) << c.now;
    // The hour may have one digit: 5 * 60 + 7 = 307. Text with an AM or PM marker gives no value,
    // so the result may be dereferenced only for 24-hour text.
    EXPECT_EQ(WorldCitiesManager::minutesOfDay("5:07"), 307);
    EXPECT_EQ(WorldCitiesManager::minutesOfDay("05:12 PM"), std::nullopt);
}

TEST(WorldCitiesManagerTest, CountdownAndElapsedTexts)
{
    // Only the start and the sign are set here. With "-" the text is start minus now and drops an
    // hour of zero, so one minute is "1:00"; with "+" it is now minus start, always with two-digit
    // hours. A negative elapsed time is held at zero.
    WorldCityCardState s;
    s.prayerStart = utcAt(2026, 3, 10, 13, 5);
    s.sign = "-";
    // Counting down to the prayer's start.
    EXPECT_EQ(WorldCitiesManager::countdownText(s, utcAt(2026, 3, 10, 11, 50, 20)), "1:14:40");
    EXPECT_EQ(WorldCitiesManager::countdownText(s, utcAt(2026, 3, 10, 13, 4, 0)), "1:00");
    s.sign = "+";
    // Since the prayer, from now and the prayer's time.
    EXPECT_EQ(WorldCitiesManager::countdownText(s, utcAt(2026, 3, 10, 13, 20, 7)), "00:15:07");
    EXPECT_EQ(WorldCitiesManager::countdownText(s, utcAt(2026, 3, 10, 14, 20, 0)), "01:15:00");
    EXPECT_EQ(WorldCitiesManager::elapsedTimeText(-5), "00:00:00");
}

class WorldCityCardTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        // Written after the base set-up, so nothing done there can replace it.
        suite().setString("widgets_time_format", "TIME_24");
    }

    // With the default offset of 0 the hour difference equals the city's own UTC offset. The
    // settings are read from the store again at each call.
    WorldCityContext context(double userOffset = 0.0, int language = 2)
    {
        WorldCityContext c;
        c.settings = PrayerCalculation::storedInput(&store());
        c.userOffsetHours = userOffset;
        c.languageIndex = language;
        return c;
    }
};

// A city's clock, its hour difference and its times follow its own zone on each day,
// daylight saving and fractional offsets included.
TEST_F(WorldCityCardTest, ClockAndTimesFollowTheCitysZoneAcrossItsClockChanges)
{
    struct Case {
        const char *zone; double lat; double lon; QDateTime now; const char *clock; double offset; const char *hoursMsg; const char *hours;
    };
    const Case cases[] = {
        // Sydney leaves summer time on 5 April 2026 (+11 -> +10).
        {"Australia/Sydney", -33.86785, 151.20732, utcAt(2026, 4, 4, 2, 0), "13:00", 11.0, "HOURS_AHEAD", "11"},
        {"Australia/Sydney", -33.86785, 151.20732, utcAt(2026, 4, 6, 2, 0), "12:00", 10.0, "HOURS_AHEAD", "10"},
        // New York enters summer time on 8 March 2026 (-5 -> -4).
        {"America/New_York", 40.71427, -74.00597, utcAt(2026, 3, 7, 17, 0), "12:00", -5.0, "HOURS_BEHIND", "5"},
        {"America/New_York", 40.71427, -74.00597, utcAt(2026, 3, 9, 17, 0), "13:00", -4.0, "HOURS_BEHIND", "4"},
        // Kathmandu +5:45: the clock keeps its quarter hour, the difference is 5 hours.
        {"Asia/Kathmandu", 27.70169, 85.3206, utcAt(2026, 3, 10, 12, 0), "17:45", 5.75, "HOURS_AHEAD", "5"},
        // Adelaide +10:30 in summer, +9:30 in winter.
        {"Australia/Adelaide", -34.92866, 138.59863, utcAt(2026, 1, 10, 12, 0), "22:30", 10.5, "HOURS_AHEAD", "10"},
        {"Australia/Adelaide", -34.92866, 138.59863, utcAt(2026, 7, 10, 12, 0), "21:30", 9.5, "HOURS_AHEAD", "9"},
    };
    for (const Case &c : cases) {
        // The stored offset of 3 matches no row's expected offset, so a card that used it instead
        // of the zone would fail.
        const WorldCity w = city(c.zone, c.lat, c.lon, 3.0);
        const WorldCityCardState s = WorldCitiesManager::cardState(0, w, c.zone, "mwl", c.now, context());
        EXPECT_EQ(s.timeNow, c.clock) << c.zone;
        EXPECT_DOUBLE_EQ(s.cityOffsetHours, c.offset) << c.zone;
        EXPECT_EQ(s.hoursNumberMsg, c.hoursMsg) << c.zone;
        EXPECT_EQ(s.hoursNumber, c.hours) << c.zone;

        // The five times are the library's for the city's coordinates, its local date
        // and its zone's offset that day.
        PrayerCalculationInput input = context().settings;
        input.countryCode = w.countryCode;
        input.cityName = w.name;
        input.latitude = c.lat;
        input.longitude = c.lon;
        input.utcOffset = c.offset;
        // At that fixed offset, whatever zone the user's own clock follows.
        input.zone.reset();
        input.methodCode = "mwl";
        // The times depend on the calendar day in the city, so the UTC moment is shifted by the
        // offset before its date is taken: 5.75 * 3600 = 20700 seconds for Kathmandu.
        const QDate localDate = c.now.addSecs(qint64(c.offset * 3600)).date();
        const PrayerDayTimes expected = PrayerCalculation::compute(input, localDate);
        // The card's list has no sunrise, so index 1 is Dhuhr and index 2 is Asr.
        EXPECT_EQ(s.times[0], expected.fajr) << c.zone;
        EXPECT_EQ(s.times[2], expected.asr) << c.zone;
        EXPECT_EQ(s.times[4], expected.ishaa) << c.zone;
    }
}

TEST_F(WorldCityCardTest, AnUnknownZoneFallsBackToTheStoredOffset)
{
    // 12:00 UTC plus 5:30 gives 17:30. Against a user at +1 the difference is 4.5 hours, of which
    // the whole 4 are shown.
    const WorldCity w = city("Somewhere", 10.0, 20.0, 5.5);
    const WorldCityCardState s = WorldCitiesManager::cardState(0, w, "Not/AZone", "", utcAt(2026, 3, 10, 12, 0), context(1.0));
    EXPECT_EQ(s.timeNow, "17:30");
    EXPECT_EQ(s.hoursNumber, "4");
    EXPECT_EQ(s.hoursNumberMsg, "HOURS_AHEAD");
}

TEST_F(WorldCityCardTest, SignAndPrayerAtEachMomentOfTheCitysDay)
{
    // Makkah, whose zone has no clock change: the named prayer counts down before its
    // minute and up from it, and between Fajr and sunrise the card already names Dhuhr.
    const WorldCity w = city("Makkah", 21.42664, 39.82563);
    const WorldCityCardState noon = WorldCitiesManager::cardState(0, w, "Asia/Riyadh", "makkah", utcAt(2026, 3, 10, 8, 0), context(3.0));
    // An assertion that stops the test, because the moment computed below from times[1] makes
    // sense only if Dhuhr is the prayer named.
    ASSERT_EQ(noon.current, CityPrayer::Dhuhr);
    EXPECT_EQ(noon.sign, "-");
    EXPECT_EQ(noon.hoursNumberMsg, "SAME_HOUR");
    EXPECT_EQ(noon.hoursNumber, "");

    const int dhuhr = *WorldCitiesManager::minutesOfDay(noon.times[1]);
    // Dhuhr is in minutes of Makkah's day, so three hours are taken off to reach UTC. If it were
    // 12:30, or 750 minutes, then 760 * 60 - 10800 = 34800 seconds, which is 09:40 UTC and 12:40
    // in Makkah, well inside the forty minutes.
    const QDateTime tenAfter = utcAt(2026, 3, 10, 0, 0).addSecs((dhuhr + 10) * 60 - 3 * 3600);
    const WorldCityCardState after = WorldCitiesManager::cardState(0, w, "Asia/Riyadh", "makkah", tenAfter, context(3.0));
    EXPECT_EQ(after.current, CityPrayer::Dhuhr);
    EXPECT_EQ(after.sign, "+");
    EXPECT_EQ(WorldCitiesManager::countdownText(after, tenAfter.addSecs(7)), "00:10:07");

    // Shortly after sunrise: Dhuhr, not nothing.
    const WorldCityCardState morning = WorldCitiesManager::cardState(0, w, "Asia/Riyadh", "makkah", utcAt(2026, 3, 10, 4, 0), context(3.0));
    EXPECT_EQ(morning.current, CityPrayer::Dhuhr);
    EXPECT_EQ(morning.prayerNow, "Dhuhr");

    // Late evening: Ishaa counts up until midnight.
    const WorldCityCardState late = WorldCitiesManager::cardState(0, w, "Asia/Riyadh", "makkah", utcAt(2026, 3, 10, 20, 30), context(3.0));
    // 20:30 UTC is 23:30 in Makkah, still the same local day.
    EXPECT_EQ(late.current, CityPrayer::Ishaa);
    EXPECT_EQ(late.sign, "+");
}

TEST_F(WorldCityCardTest, TwelveHourTimesKeepTheirMarker)
{
    const struct { int language; const char *morning; const char *evening; } rows[] = {
        {2, " AM", " PM"},
        {1, " \u0635", " \u0645"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        WorldCityContext twelveHour = context(3.0, row.language);
        // The flag in the context decides the card's format here, although the fixture stored a
        // 24-hour setting.
        twelveHour.twelveHour = true;
        const WorldCity w = city("Makkah", 21.42664, 39.82563);
        const WorldCityCardState s = WorldCitiesManager::cardState(0, w, "Asia/Riyadh", "makkah", utcAt(2026, 3, 10, 14, 0), twelveHour);
        EXPECT_TRUE(s.times[0].endsWith(QString::fromUtf8(row.morning))) << s.times[0].toStdString();
        EXPECT_TRUE(s.times[3].endsWith(QString::fromUtf8(row.evening))) << s.times[3].toStdString();
        // 14:00 UTC is 17:00 in Makkah; the twelve-hour clock has no leading zero.
        EXPECT_EQ(s.timeNowFormat, "5:00" + QString::fromUtf8(row.evening));
    }
}

TEST_F(WorldCityCardTest, AlQudsIsShownWithItsEnglishName)
{
    const WorldCityCardState s = WorldCitiesManager::cardState(2, city("Al Quds", 31.76904, 35.21633), "Asia/Jerusalem", "", utcAt(2026, 3, 10, 12, 0), context());
    EXPECT_EQ(s.cityName, "Al Quds (Jerusalem)");
}

TEST_F(WorldCityCardTest, ArabicPhrasesCarryTheirNumberAndKeysShowIt)
{
    const WorldCity w = city("Tokyo", 35.6895, 139.69171);
    // Tokyo is nine hours ahead of a user at 0, and the phrase already says nine, so the separate
    // number must stay hidden or it would appear twice.
    const WorldCityCardState ahead = WorldCitiesManager::cardState(0, w, "Asia/Tokyo", "", utcAt(2026, 3, 10, 12, 0), context(0.0, 1));
    EXPECT_EQ(ahead.hoursNumberMsg, QString::fromUtf8("سابق بتسعة ساعات"));
    EXPECT_FALSE(ahead.showHoursNumber);
    const WorldCity ny = city("New York", 40.71427, -74.00597);
    // New York is already on summer time on 10 March, hence 4 and not 5. Language 1 gets only a
    // key here, so the number has to be shown beside it.
    const WorldCityCardState behind = WorldCitiesManager::cardState(0, ny, "America/New_York", "", utcAt(2026, 3, 10, 12, 0), context(0.0, 1));
    EXPECT_EQ(behind.hoursNumberMsg, "HOURS_BEHIND");
    EXPECT_EQ(behind.hoursNumber, "4");
    EXPECT_TRUE(behind.showHoursNumber);
}
