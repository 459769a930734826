#include "CapturedLog.h"
#include "coordinators/HomeRefreshService.h"
#include "coordinators/StartupSettings.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "engine/SettingsManager.h"
#include "engine/hijri/HijriDates.h"
#include "hijri/TodayHijriDate.h"
#include "location/CalculationSettingsReset.h"
#include "location/Cities.h"
#include "location/RecentLocations.h"
#include "location/StoredPlace.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/PositionSource.h"
#include "platform/WidgetCenter.h"

#include "Settle.h"
#include "TuvalekTest.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>

// The home refresh service is what keeps today's times stored and the coming days'
// notifications armed, whichever screen is showing.
namespace {

class HomeRefreshServiceTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
        WidgetCenter::setCurrent(&m_widgets);
    }
    void TearDown() override
    {
        processEvents();
        WidgetCenter::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    FakeNotificationCenter &center() { return m_center; }

    void storePlace(const char *city, const char *code, double latitude, double longitude, double offset,
                    const char *zone)
    {
        store().setString("city_country", city);
        store().setString("code_country", code);
        store().setDouble("latitude", latitude);
        store().setDouble("longitude", longitude);
        store().setDouble("altitude", 0.0);
        store().setDouble("utc_offset", offset);
        store().setString("time_zone", zone);
        store().setString("utc_Offset_auto", "ON");
    }

    // Runs the delayed step, keeping its printed lines out of the test's output.
    void saveWeek(HomeRefreshService &service)
    {
        captureLog();
        service.saveWeek();
        processEvents();
        capturedLog();
    }

    // Runs the event loop until `done` holds, within the bound a loaded machine meets.
    template <typename Predicate>
    static bool waitFor(Predicate done)
    {
        return Settle::until(done);
    }

    FakeNotificationCenter m_center;
    FakeWidgetCenter m_widgets;
};

TEST_F(HomeRefreshServiceTest, StartStoresTodaysTimesAndArmsTheComingDays)
{
    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setInt("save_alarm_state", 1);

    HomeRefreshService service(nullptr);
    QSignalSpy refreshed(&service, &HomeRefreshService::refreshed);
    QSignalSpy saved(&service, &HomeRefreshService::weekSaved);
    service.start();
    EXPECT_TRUE(service.isRunning());
    EXPECT_EQ(refreshed.count(), 1);
    const QRegularExpression clockText(QStringLiteral("^\\d\\d:\\d\\d$"));
    for (const char *key : {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr", "prayer_time_asr",
                            "prayer_time_maghrib", "prayer_time_ishaa"})
        EXPECT_TRUE(clockText.match(store().string(key)).hasMatch()) << key << " " << store().string(key).toStdString();
    // Paris on 10 March 2026: solar noon falls near 13:01 at UTC+1.
    EXPECT_TRUE(store().string("prayer_time_dhuhr").startsWith("13:0")) << store().string("prayer_time_dhuhr").toStdString();
    ASSERT_TRUE(service.isSaveScheduled());
    EXPECT_EQ(saved.count(), 0);

    captureLog();
    service.flushPendingSave();
    processEvents();
    capturedLog();
    EXPECT_FALSE(service.isSaveScheduled());
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    const QList<NotificationRequest> armed = center().pendingRequests();
    ASSERT_EQ(armed.size(), 7 * 6 + 1);  // seven days of athans and the notice
    EXPECT_TRUE(armed.first().body.startsWith("Paris")) << armed.first().body.toStdString();
    EXPECT_EQ(armed.first().trigger.year, 2026);
    EXPECT_EQ(armed.first().trigger.month, 3);
    EXPECT_EQ(armed.first().trigger.day, 10);
    // Today's stored Fajr is the one just armed for today, computed with the place's method.
    const NotificationDateComponents fajr = armed.first().trigger;
    EXPECT_EQ(store().string("prayer_time_fajr").toStdString(),
              QStringLiteral("%1:%2")
                  .arg(fajr.hour, 2, 10, QLatin1Char('0'))
                  .arg(fajr.minute, 2, 10, QLatin1Char('0'))
                  .toStdString());
    EXPECT_EQ(m_widgets.reloadAllCount(), 1);
    EXPECT_EQ(m_widgets.reloadedKinds(), QStringList{WidgetCenter::widgetKind()});

    // Nothing asked for and the saved days still ahead: a later save arms nothing more.
    center().clearRecords();
    saveWeek(service);
    EXPECT_TRUE(center().addedRequests().isEmpty());
    service.stop();
    EXPECT_FALSE(service.isRunning());
}

// Refreshes one after another (a burst of changes, each raising the counter) do not put
// the save off: it runs at most its delay after the first of them.
//
// A save put off by a refresh would come no sooner than its delay after that refresh (a
// coarse timer fires up to 5 % early), so while the burst's refreshes keep coming closer
// together than that, such a save never comes. The times are measured rather than taken
// for granted: the save must come while the refresh before it is less than that long
// past. A burst in which the test itself was held back that long between two refreshes
// (a machine busy enough to stall it for seconds) cannot tell the two apart, and is
// tried again.
TEST_F(HomeRefreshServiceTest, BurstOfRefreshesDoesNotPutTheSaveOff)
{
    constexpr qint64 kPutOffAtLeastMs = HomeRefreshService::kSaveDelayMs * 95 / 100;
    constexpr int kBursts = 3;
    storePlace("Makkah", "SA", 21.42664, 39.82563, 3.0, "Asia/Riyadh");
    QList<qint64> stalls;
    for (int burstTry = 0; burstTry < kBursts; ++burstTry) {
        SCOPED_TRACE(testing::Message() << "burst " << burstTry);
        store().setInt("save_alarm_state", 1);
        HomeRefreshService service(nullptr);
        QElapsedTimer clock;
        clock.start();
        // Read as they come, not after the pause in which they came.
        QList<qint64> refreshes;
        qint64 savedAt = -1;
        QObject::connect(&service, &HomeRefreshService::refreshed, [&] { refreshes.append(clock.elapsed()); });
        QObject::connect(&service, &HomeRefreshService::weekSaved, [&] {
            if (savedAt < 0)
                savedAt = clock.elapsed();
        });
        captureLog();
        service.start();
        // Refreshes every sixth of the delay until the save comes; a save put off by each
        // of them would never come, and the burst goes on as long as a wait of the tests
        // may take on a loaded machine.
        while (savedAt < 0 && clock.elapsed() < Settle::kMsecs) {
            QTest::qWait(HomeRefreshService::kSaveDelayMs / 6);
            if (savedAt < 0)
                service.requestRefresh();
        }
        capturedLog();
        service.stop();
        ASSERT_FALSE(refreshes.isEmpty());
        ASSERT_GE(savedAt, 0) << "no save within " << clock.elapsed() << " ms of " << refreshes.size()
                              << " refreshes, each within " << HomeRefreshService::kSaveDelayMs / 6
                              << " ms and the event loop's delay of the one before";
        EXPECT_EQ(store().intValue("save_alarm_state"), 0);
        // The largest gap in the burst up to the save, the last one ending at the save.
        qint64 largestGap = savedAt - refreshes.last();
        for (qsizetype i = 1; i < refreshes.size(); ++i)
            largestGap = std::max(largestGap, refreshes[i] - refreshes[i - 1]);
        if (largestGap < kPutOffAtLeastMs)
            return;
        stalls.append(largestGap);
    }
    FAIL() << "in each of " << kBursts << " bursts the test was held back between two refreshes for as long as "
           << "a put-off save waits (ms): " << testing::PrintToString(std::vector<qint64>(stalls.cbegin(), stalls.cend()));
}

// Before any place is stored, athans computed for latitude and longitude 0 would ring at
// the wrong minutes: nothing is armed and the re-arm request waits for the place.
TEST_F(HomeRefreshServiceTest, NothingIsArmedBeforeAPlaceIsStored)
{
    store().setInt("save_alarm_state", 1);
    HomeRefreshService service(nullptr);
    QSignalSpy refreshed(&service, &HomeRefreshService::refreshed);
    service.start();
    service.requestRefresh();
    EXPECT_FALSE(service.isSaveScheduled());
    saveWeek(service);
    EXPECT_EQ(refreshed.count(), 0);
    EXPECT_FALSE(store().contains("prayer_time_fajr"));
    EXPECT_TRUE(center().addedRequests().isEmpty());
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);

    // A city chosen on the location screen.
    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setBool("permission_by_Location", true);
    ASSERT_TRUE(waitFor([&] { return service.isSaveScheduled(); }));
    saveWeek(service);
    EXPECT_EQ(center().pendingRequests().size(), 7 * 6 + 1);
}

// A change of place and a re-arm request both reach the service through the settings it
// watches, whichever screen wrote them.
TEST_F(HomeRefreshServiceTest, PlaceChangeAndRearmRequestRefresh)
{
    storePlace("Makkah", "SA", 21.42664, 39.82563, 3.0, "Asia/Riyadh");
    HomeRefreshService service(nullptr);
    service.start();
    saveWeek(service);
    const QString makkahFajr = store().string("prayer_time_fajr");
    ASSERT_FALSE(service.isSaveScheduled());

    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    store().setBool("permission_by_Location", true);
    ASSERT_TRUE(waitFor([&] { return service.isSaveScheduled(); }));
    EXPECT_FALSE(store().boolValue("permission_by_Location"));
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 1);
    EXPECT_NE(store().string("prayer_time_fajr"), makkahFajr);

    saveWeek(service);
    ASSERT_FALSE(service.isSaveScheduled());
    store().setInt("permission_auto_refresh_home_value", 5);
    EXPECT_TRUE(waitFor([&] { return service.isSaveScheduled(); }));

    // Stopped, it follows the settings no more.
    saveWeek(service);
    service.stop();
    store().setInt("permission_auto_refresh_home_value", 6);
    processEvents();
    EXPECT_FALSE(service.isSaveScheduled());
}

// A new place is computed with its own calculation method from the first moment, whichever
// way it was chosen: the method is stored in the same step as the place, and the home's
// first refresh after the pick stores the new place's times with it. Before, the place
// was written without its method, and for the three seconds until the seven-day save chose
// it the home computed and stored today's times with the place's before (on a first run,
// the library's default). A method chosen by hand stays until the user answers the reset
// question, and a reset gives the place's own at once. The shipped cities database.
// 14 December 2026 at 16:45 in Paris, whose zone the device is on, unless a row says.
TEST_F(HomeRefreshServiceTest, ANewPlaceIsComputedWithItsOwnMethodFromTheFirstRefresh)
{
    enum class Before { FirstRun, Paris, Jakarta };
    enum class Way { Search, Recent, Position };
    enum class Answer { None, Keep, Reset };
    const struct
    {
        const char *name;
        Before before;
        const char *byHand; // a method chosen by hand before the pick
        Way way;
        const char *city;   // the place chosen
        Answer answer;
        const char *expected;
        // When the pick is made, UTC, and the chosen place's day of December then; the
        // user's Hijri correction.
        QTime at = QTime(15, 45);
        int day = 14;
        int hijriCorrection = 0;
    } cases[] = {
        {"first run, a city found in the search", Before::FirstRun, nullptr, Way::Search, "Paris", Answer::None, "paris"},
        {"first run, the place found by position", Before::FirstRun, nullptr, Way::Position, "Paris", Answer::None, "paris"},
        {"Paris, then Makkah from the search", Before::Paris, nullptr, Way::Search, "Makkah", Answer::None, "makkah"},
        {"Jakarta, then Paris from the recent places", Before::Jakarta, nullptr, Way::Recent, "Paris", Answer::None, "paris"},
        {"Jakarta, then Paris found by position", Before::Jakarta, nullptr, Way::Position, "Paris", Answer::None, "paris"},
        {"a method chosen by hand, kept", Before::Paris, "isna", Way::Search, "Makkah", Answer::Keep, "isna"},
        {"a method chosen by hand, reset", Before::Paris, "isna", Way::Search, "Makkah", Answer::Reset, "makkah"},
        {"a method chosen by hand, reset from the recent places", Before::Jakarta, "isna", Way::Recent, "Paris", Answer::Reset, "paris"},
        // 21:30 in Paris, already 15 December in Jakarta; a Hijri correction set.
        {"Paris, then Jakarta a day ahead", Before::Paris, nullptr, Way::Search, "Jakarta", Answer::None, "indonesia",
         QTime(20, 30), 15, 1},
    };
    struct Row
    {
        const char *city;
        const char *code;
        double latitude;
        double longitude;
        const char *zone;
        const char *method; // the place's own, as the database gives it
    };
    const auto rowOf = [](const char *city) {
        return QByteArray(city) == "Paris"    ? Row{"Paris", "FR", 48.85341, 2.3488, "Europe/Paris", "paris"}
               : QByteArray(city) == "Makkah" ? Row{"Makkah", "SA", 21.42664, 39.82563, "Asia/Riyadh", "makkah"}
                                              : Row{"Jakarta", "ID", -6.21462, 106.84513, "Asia/Jakarta", "indonesia"};
    };
    const QStringList timeKeys = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr", "prayer_time_asr",
                                  "prayer_time_maghrib", "prayer_time_ishaa"};
    const auto storedTimes = [&] {
        QStringList times;
        for (const QString &key : timeKeys)
            times << store().string(key);
        return times;
    };
    // Today's times of the stored place with `method`, as the home stores them.
    const auto timesWith = [&](const QString &method) {
        PrayerCalculationInput input = PrayerCalculation::storedInput(&store());
        input.methodCode = method;
        const std::array<QString, 6> times =
            PrayerCalculation::compute(input, EffectiveOffset::placeNow(&store()).date()).inOrder();
        return QStringList(times.cbegin(), times.cend());
    };

    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString &key : store().keys())
            store().remove(key);
        clock().setNow(QDateTime(QDate(2026, 12, 14), c.at, QTimeZone("UTC")));
        clock().setTimeZone(QTimeZone("Europe/Paris"));
        StartupSettings::writeFirstOpenDefaults(store());
        store().setInt("value_day_hijri", c.hijriCorrection);
        if (c.before != Before::FirstRun) {
            // The place before the pick (the recent row's first), with its own method as the
            // last save stored it.
            for (const char *city : {c.city, c.before == Before::Paris ? "Paris" : "Jakarta"}) {
                const Row before = rowOf(city);
                storePlace(before.city, before.code, before.latitude, before.longitude, 0.0, before.zone);
                store().setString("method_calcul_used_db", before.method);
                if (c.way == Way::Recent && city == c.city)
                    RecentLocations(&store()).fileCurrentPlace();
            }
        }
        if (c.byHand) {
            int index = 0;
            while (SettingsManager::calculationMethodCode(index) != QLatin1String(c.byHand))
                ++index;
            store().setInt("default_settings_on_off", 0);
            store().setInt("prayer_times_calculation_method_value_Integer", index);
            store().setString("method_calcul_used_db", c.byHand);
            store().setBool("permission_alert_setting_parameters", true);
        }
        const QString methodBefore = store().string("method_calcul_used_db");

        HomeRefreshService service(nullptr);
        QSignalSpy refreshed(&service, &HomeRefreshService::refreshed);
        service.start();
        processEvents();
        refreshed.clear();

        const Row chosen = rowOf(c.city);
        PlaceChange change = PlaceChange::Refused;
        FakePositionSource *source = nullptr;
        auto positionSource = std::make_unique<FakePositionSource>();
        source = positionSource.get();
        DeviceLocationManager manager(nullptr, std::move(positionSource));
        switch (c.way) {
        case Way::Search: {
            Cities city;
            city.city_name = chosen.city;
            city.country_code = chosen.code;
            city.latitude = chosen.latitude;
            city.longitude = chosen.longitude;
            change = StoredPlace(&store()).saveChosenCity(city, c.before != Before::FirstRun);
            break;
        }
        case Way::Recent:
            change = RecentLocations(&store()).restoreRecentLocation(0);
            break;
        case Way::Position:
            source->setLastKnownPosition(PositionFix{chosen.latitude, chosen.longitude, 35.0, {}});
            manager.setUserAuthorization(DeviceLocationManager::Authorization::AuthorizedWhenInUse);
            change = StoredPlace(&store()).saveAutomaticLocation(
                {chosen.latitude, chosen.longitude, 35.0, chosen.city, "France", false}, manager);
            break;
        }
        ASSERT_EQ(change, c.answer == Answer::None ? PlaceChange::Finished : PlaceChange::AwaitingResetAnswer);
        // Written with the place, before anything could compute with it.
        EXPECT_EQ(store().string("method_calcul_used_db"),
                  QString::fromLatin1(c.answer == Answer::None ? c.expected : c.byHand));
        if (c.answer == Answer::Keep)
            CalculationSettingsReset(&store()).keepCalculationSettings(false);
        else if (c.answer == Answer::Reset)
            CalculationSettingsReset(&store()).resetCalculationSettings(false);
        EXPECT_EQ(store().string("method_calcul_used_db"), QString::fromLatin1(c.expected));

        // The table shows the fault only where the method before computes other times.
        if (methodBefore != QLatin1String(c.expected)) {
            ASSERT_NE(timesWith(methodBefore), timesWith(c.expected));
        }
        ASSERT_TRUE(waitFor([&] { return !refreshed.isEmpty(); }));
        EXPECT_EQ(storedTimes(), timesWith(c.expected));
        EXPECT_EQ(EffectiveOffset::placeNow(&store()).date(), QDate(2026, 12, c.day));
        EXPECT_EQ(store().string("city_country"), QString::fromLatin1(c.city));
        service.stop();
        processEvents();
    }
}

// Left open past the place's midnight, the service stores the new day's Hijri texts even
// though the device, in another zone, is still on the day before; and not again on that
// day. The place's day in each row begins at 21:00 UTC on 15 March 2026 (Monday 16 March
// at the place).
TEST_F(HomeRefreshServiceTest, HijriTextsTurnAtThePlacesMidnight)
{
    struct Row { const char *what; const char *deviceZone; int correction; QDateTime midnightUtc; };
    const QDateTime makkahMidnight(QDate(2026, 3, 15), QTime(21, 0), QTimeZone("UTC"));
    const Row rows[] = {
        {"device UTC", "UTC", 0, makkahMidnight},
        {"device UTC, a correction of +1", "UTC", 1, makkahMidnight},
        {"device in New York", "America/New_York", -1, makkahMidnight},
    };
    auto texts = [this] {
        return store().string("day_hijri_number_prayer_list") + "/" + store().string("month_hijri_number_prayer_list")
               + "/" + store().string("year_hijri_number_list");
    };
    auto hijriOf = [](const QDate &date, int correction) {
        const QDateTime noon(date.addDays(correction), QTime(12, 0), QTimeZone("UTC"));
        return DateExt::hijriDateText(noon, "dd") + "/" + DateExt::hijriDateText(noon, "M") + "/"
               + DateExt::hijriDateText(noon, "yyyy");
    };
    storePlace("Makkah", "SA", 21.42664, 39.82563, 3.0, "Asia/Riyadh");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        store().setInt("value_day_hijri", row.correction);
        clock().setTimeZone(QTimeZone(row.deviceZone));
        clock().setNow(row.midnightUtc.addSecs(-5 * 60));
        TodayHijriDate::saveTodayHijriDate();  // the start-up's texts
        ASSERT_EQ(texts(), hijriOf(QDate(2026, 3, 15), row.correction));
        HomeRefreshService service(nullptr);
        service.start();
        saveWeek(service);

        clock().setNow(row.midnightUtc.addSecs(30));
        ASSERT_EQ(clock().now().date(), QDate(2026, 3, 15));  // the device's date
        service.requestRefresh();
        EXPECT_EQ(texts(), hijriOf(QDate(2026, 3, 16), row.correction));

        // Written once a day: a text written since (the correction panel's) stays.
        store().setString("day_hijri_number_prayer_list", "05");
        clock().setNow(row.midnightUtc.addSecs(3 * 3600));
        service.requestRefresh();
        EXPECT_EQ(store().string("day_hijri_number_prayer_list"), "05");
        saveWeek(service);
        service.stop();
    }
}

TEST_F(HomeRefreshServiceTest, InstalledInstanceIsTheSharedOne)
{
    EXPECT_EQ(HomeRefreshService::instance(), nullptr);
    {
        HomeRefreshService service(nullptr);
        HomeRefreshService::setInstance(&service);
        EXPECT_EQ(HomeRefreshService::instance(), &service);
    }
    // Gone with its object: no dangling instance.
    EXPECT_EQ(HomeRefreshService::instance(), nullptr);
}

// Screens reach the application's instance as the HomeRefreshService singleton.
TEST_F(HomeRefreshServiceTest, QmlSingletonIsTheInstalledInstance)
{
    storePlace("Paris", "FR", 48.85341, 2.3488, 1.0, "Europe/Paris");
    HomeRefreshService service(nullptr);
    HomeRefreshService::setInstance(&service);
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        engine.rootContext()->setContextProperty(QStringLiteral("probe"), &service);
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport Tuvalek\n"
                          "QtObject { property bool running: HomeRefreshService.running\n"
                          "           property bool same: HomeRefreshService === probe\n"
                          "           Component.onCompleted: HomeRefreshService.requestRefresh() }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << component.errorString().toStdString();
        EXPECT_FALSE(object->property("running").toBool());
        EXPECT_TRUE(object->property("same").toBool());
        EXPECT_TRUE(service.isSaveScheduled());
    }
    // The engine did not take the application's instance with it.
    EXPECT_EQ(HomeRefreshService::instance(), &service);
    HomeRefreshService::setInstance(nullptr);
}

} // namespace
