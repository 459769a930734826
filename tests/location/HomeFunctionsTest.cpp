#include "LocationServicesFixture.h"

#include "engine/RearmRequest.h"
#include "location/HomeFunctions.h"

#include <limits>

namespace {

class HomeFunctionsTest : public LocationServicesTest
{
protected:
    HomeFunctions home() { return HomeFunctions(&store()); }
};

TEST_F(HomeFunctionsTest, ReArmRequest)
{
    notifications().add(NotificationRequest{u"a"_qs, u"Fajr"_qs, QString(), NotificationSound::defaultSound(),
                                            {2026, 3, 11, 5, 0}, false, QString()});
    settle();
    store().setInt(u"permission_auto_refresh_home_value"_qs, 7);
    home().deleteAllOldAlarms();
    home().deleteAllOldAlarms();
    EXPECT_EQ(store().intValue(u"permission_auto_refresh_home_value"_qs), 9);
    EXPECT_EQ(store().intValue(u"save_alarm_state"_qs), 1);
    // What is armed stays armed until the save replaces it.
    EXPECT_EQ(notifications().removeAllCount(), 0);
    EXPECT_EQ(notifications().pendingRequests().size(), 1);
    EXPECT_EQ(lines().count(u"Re-arm requested; what is armed stays until the save replaces it."_qs), 2);
}

// The home's refresh counter raised from what a damaged file may hold: at the largest value
// its reader takes it starts again at 0, a change all the same, where a raise by one
// overflowed (undefined, and a halt under the sanitizers).
TEST_F(HomeFunctionsTest, ARefreshCounterAtItsLargestStartsAgain)
{
    const QString counter = u"permission_auto_refresh_home_value"_qs;
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
    const struct
    {
        const char *name;
        qint64 stored;
        qint64 afterRequest;   // the re-arm request, which reads the stored number
        qint64 afterRefresh;   // the features' raise, which reads it as an int
    } rows[] = {
        {"small", 7, 8, 8},
        {"the largest int", intMax, intMax + 1, 0},
        {"past the largest int", qint64(1) << 40, (qint64(1) << 40) + 1, 0},
        {"the largest number stored", int64Max, 0, 0},
        {"negative", -5, -4, -4},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setInt(counter, row.stored);
        home().deleteAllOldAlarms();
        EXPECT_EQ(store().intValue(counter), row.afterRequest);
        store().setInt(counter, row.stored);
        RearmRequest::raiseRefreshCounter();
        EXPECT_EQ(store().intValue(counter), row.afterRefresh);
    }
}

// Friday is the weekday number, whatever language the device speaks and whatever day
// it is in UTC.
TEST_F(HomeFunctionsTest, FridayDhuhrIsJumuah)
{
    struct Case
    {
        const char *name;
        QDateTime utc;
        const char *zone;
        QLocale locale;
        const char *prayer;
        const char *shown;
    };
    const QLocale arabic(QLocale::Arabic, QLocale::SaudiArabia);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    const QDateTime fridayNoon(QDate(2026, 3, 13), QTime(12, 0), QTimeZone("UTC"));
    const QDateTime thursdayNight(QDate(2026, 3, 12), QTime(22, 30), QTimeZone("UTC"));
    const QList<Case> cases = {
        {"Friday, English", fridayNoon, "UTC", english, "Dhuhr", "Jumu'ah"},
        {"Friday, Arabic", fridayNoon, "Asia/Riyadh", arabic, "Dhuhr", "Jumu'ah"},
        {"Friday, Turkish", fridayNoon, "Europe/Istanbul", turkish, "Dhuhr", "Jumu'ah"},
        {"Friday already in Riyadh", thursdayNight, "Asia/Riyadh", arabic, "Dhuhr", "Jumu'ah"},
        {"still Thursday in New York", fridayNoon.addSecs(-14 * 3600), "America/New_York", english, "Dhuhr",
         "Dhuhr"},
        {"Thursday", fridayNoon.addDays(-1), "UTC", arabic, "Dhuhr", "Dhuhr"},
        {"Friday Asr", fridayNoon, "UTC", arabic, "Asr", "Asr"},
        {"Friday Fajr", fridayNoon, "UTC", english, "Fajr", "Fajr"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        clock().setNow(c.utc);
        clock().setTimeZone(QTimeZone(c.zone));
        clock().setLocale(c.locale);
        EXPECT_EQ(home().prayerDisplayName(QString::fromLatin1(c.prayer)), QString::fromLatin1(c.shown));
    }
}

// Haversine distance with the Earth radius 6371 km; the 15 km threshold.
TEST_F(HomeFunctionsTest, AMoveOfFifteenKilometresOrMoreIsFlagged)
{
    struct Case
    {
        double lat1, lon1, lat2, lon2;
        double km;
        bool useLocation;
        bool flagged;
    };
    const QList<Case> cases = {
        {0, 0, 0, 0.1349, 15.0002, false, true},
        {0, 0, 0, 0.1348, 14.98908, false, false},
        {0, 0, 0, 0.1349, 15.0002, true, false},
        {48.85341, 2.3488, 48.80359, 2.13424, 16.6544, false, true},
        {48.85341, 2.3488, 48.85341, 2.3488, 0.0, false, false},
        {0, 0, 0, 180, 20015.087, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lat2 << ", " << c.lon2 << " use location " << c.useLocation);
        store().setBool(u"i_use_location"_qs, c.useLocation);
        EXPECT_NEAR(HomeFunctions::distanceKm(c.lat1, c.lon1, c.lat2, c.lon2), c.km, 1e-3);
        EXPECT_EQ(home().checkLocationMoved(c.lat1, c.lon1, c.lat2, c.lon2), c.flagged);
        // The cover comes three seconds later, not at once.
        settle();
        EXPECT_FALSE(store().contains(u"is_time_calculation_progress"_qs));
    }
    EXPECT_FALSE(home().checkLocationMoved(NAN, 0, 0, 1));
}

TEST_F(HomeFunctionsTest, DefaultCalculationMethodOfThePlace)
{
    store().setString(u"code_country"_qs, u"FR"_qs);
    store().setString(u"city_country"_qs, u"paris"_qs);
    store().setInt(u"prayer_times_calculation_method_value_Integer"_qs, 13);
    store().setString(u"prayer_times_calculation_method"_qs, u"Czech Republic"_qs);

    for (const std::optional<int> off : {std::optional<int>(0), std::optional<int>()}) {
        if (off)
            store().setInt(u"default_settings_on_off"_qs, *off);
        EXPECT_EQ(home().saveDefaultCalculationMethod(), u"no save method"_qs);
        EXPECT_EQ(store().intValue(u"prayer_times_calculation_method_value_Integer"_qs), 13);
        EXPECT_EQ(store().string(u"prayer_times_calculation_method"_qs), u"Czech Republic"_qs);
    }

    store().setInt(u"default_settings_on_off"_qs, 1);
    EXPECT_EQ(home().saveDefaultCalculationMethod(), u"Save method"_qs);
    EXPECT_EQ(store().intValue(u"prayer_times_calculation_method_value_Integer"_qs), 16);
    EXPECT_EQ(store().string(u"prayer_times_calculation_method"_qs), u"France, Grand Mosque of Paris"_qs);

    // No place yet: the fallback method.
    store().remove(u"code_country"_qs);
    store().remove(u"city_country"_qs);
    home().saveDefaultCalculationMethod();
    EXPECT_EQ(store().intValue(u"prayer_times_calculation_method_value_Integer"_qs), 3);
    EXPECT_EQ(store().string(u"prayer_times_calculation_method"_qs), u" Umm al-Qura, Makkah"_qs);
}

// The default method of a place chosen from an Arabic or French search is that of its
// city, as in English: Makkah is Umm al-Qura, not its country's MWL.
TEST_F(HomeFunctionsTest, DefaultMethodWhateverTheLanguageOfThePlacesName)
{
    store().setInt(u"language_index"_qs, 1);
    store().setInt(u"default_settings_on_off"_qs, 1);
    store().setString(u"code_country"_qs, u"SA"_qs);
    store().setDouble(u"latitude"_qs, 21.42664);
    store().setDouble(u"longitude"_qs, 39.82563);
    for (const char *name : {"Makkah", "\u0645\u0643\u0629 \u0627\u0644\u0645\u0643\u0631\u0645\u0629", "La Mecque"}) {
        SCOPED_TRACE(name);
        store().setString(u"city_country"_qs, QString::fromUtf8(name));
        store().setInt(u"prayer_times_calculation_method_value_Integer"_qs, 2);
        EXPECT_EQ(home().saveDefaultCalculationMethod(), u"Save method"_qs);
        EXPECT_EQ(store().intValue(u"prayer_times_calculation_method_value_Integer"_qs), 3);
        EXPECT_EQ(store().string(u"prayer_times_calculation_method"_qs), u" Umm al-Qura, Makkah"_qs);
        EXPECT_EQ(store().string(u"city_country"_qs), QString::fromUtf8(name));
    }
}

TEST_F(HomeFunctionsTest, PreviousLocationIsKept)
{
    store().setDouble(u"latitude"_qs, 21.42664);
    store().setDouble(u"longitude"_qs, 39.82563);
    home().savePreviousLocation();
    EXPECT_EQ(store().doubleValue(u"passe_latitude"_qs), 21.42664);
    EXPECT_EQ(store().doubleValue(u"passe_longitude"_qs), 39.82563);
    EXPECT_EQ(store().kind(u"passe_latitude"_qs), SettingsStore::Kind::Double);
}

TEST_F(HomeFunctionsTest, SettingsPageThroughTheInstalledOpener)
{
    home().openAppSettings();
    EXPECT_FALSE(lines().join(u'\n').contains(u"Settings opened"_qs));
    int opened = 0;
    HomeFunctions::setAppSettingsOpener([&] { return ++opened > 0; });
    home().openAppSettings();
    HomeFunctions::setAppSettingsOpener({});
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(lines().contains(u"Settings opened: true"_qs));
}

} // namespace
