#include "FaultyFileSystem.h"
#include "KeyRecorder.h"
#include "LibcZone.h"
#include "SearchedCity.h"
#include "TuvalekTest.h"
#include "clock/AnalogClockViewModel.h"
#include "clock/LookCustomizationCompViewModel.h"

#include "coordinators/HomeRefreshService.h"
#include "location/ButtonLocationManuallyAndAutomaticallyViewModel.h"
#include "location/HomeFunctions.h"
#include "location/StoredPlace.h"
#include "platform/DesktopAppearance.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "platform/RuntimeFolder.h"
#include "screens/next_prayer/AthanPlayback.h"
#include "screens/next_prayer/NextPrayerState.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "screens/next_prayer/TimesCalculationProgressViewModel.h"
#include "screens/next_prayer/TimerViewModel.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"
#include "settings/AppPermissionsViewModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <limits>
#include <optional>
#include <tuple>

using Alert = RemainingPrayerTimeViewModel::AlertKind;
using Prompt = RemainingPrayerTimeViewModel::PromptKind;

namespace {

const PrayerDayTimes kDay{"05:12", "06:40", "12:30", "15:50", "18:20", "19:45"};

QDateTime at(int hour, int minute, int second = 0, QDate date = QDate(2026, 3, 10))
{
    return QDateTime(date, QTime(hour, minute, second), QTimeZone("UTC"));
}

struct StateRow
{
    QDateTime now;
    const char *name;
    const char *sign;
    const char *remaining;
    int elapsedSeconds;
};

TEST(NextPrayerStateTest, AcrossEveryPrayerBoundaryAndMidnight)
{
    const QDate friday(2026, 3, 13);
    const StateRow rows[] = {
        {at(0, 0), "Fajr", "-", "5:12", 0},
        {at(5, 11, 30), "Fajr", "-", "0:1", 0},
        {at(5, 12), "Fajr", "+", "0", 0},
        {at(5, 30, 15), "Fajr", "+", "18", 18 * 60 + 15},
        {at(5, 52), "Fajr", "+", "40", 40 * 60},
        {at(5, 53), "Sunrise", "-", "0:47", 0},
        {at(7, 20), "Sunrise", "+", "40", 40 * 60},
        {at(7, 21), "Dhuhr", "-", "5:9", 0},
        {at(12, 29, 59), "Dhuhr", "-", "0:1", 0},
        {at(12, 30), "Dhuhr", "+", "0", 0},
        {at(12, 30, 0, friday), "Jumu'ah", "+", "0", 0},
        {at(11, 0, 0, friday), "Jumu'ah", "-", "1:30", 0},
        {at(13, 11), "Asr", "-", "2:39", 0},
        {at(16, 31), "Maghrib", "-", "1:49", 0},
        {at(19, 0), "Maghrib", "+", "40", 40 * 60},
        {at(19, 1), "Ishaa", "-", "0:44", 0},
        {at(22, 10), "Ishaa", "+", "145", 145 * 60},
        {at(23, 59, 59), "Ishaa", "+", "254", 254 * 60 + 59},
        {at(0, 0, 0, QDate(2026, 3, 11)), "Fajr", "-", "5:12", 0},
    };
    for (const StateRow &row : rows) {
        SCOPED_TRACE(row.now.toString(Qt::ISODate).toStdString());
        const NextPrayerState s = NextPrayerState::at(row.now, kDay);
        EXPECT_EQ(s.displayName, QString::fromUtf8(row.name));
        EXPECT_EQ(s.sign, QString::fromLatin1(row.sign));
        EXPECT_EQ(s.remaining, QString::fromLatin1(row.remaining));
        EXPECT_EQ(s.elapsedSeconds, row.elapsedSeconds);
    }
}

TEST(NextPrayerStateTest, ElapsedText)
{
    EXPECT_EQ(NextPrayerState::elapsedText(125 * 60 + 7), QStringLiteral("02:05:07"));
    EXPECT_EQ(NextPrayerState::elapsedText(0), QStringLiteral("00:00:00"));
}

class RemainingPrayerTimeTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        // The process keeps the minute's athan; tests run one after another in one
        // process play the same minutes anew.
        AthanPlayback::forgetPlayedAthans();
        AudioPlayer::setCurrent(&player);
        NotificationCenter::setCurrent(&center);
        DesktopAppearance::setCurrent(&appearance);
        center.setUserDecision(true);
        HomeFunctions::setAppSettingsOpener([this] {
            ++settingsOpened;
            return true;
        });
        const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                              "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
        const auto texts = kDay.inOrder();
        for (int i = 0; i < 6; ++i)
            store().setString(QString::fromLatin1(keys[i]), texts[i]);
        store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
        store().setString(QStringLiteral("city_country"), QStringLiteral("London"));
        store().setDouble(QStringLiteral("latitude"), 51.50853);
        store().setDouble(QStringLiteral("longitude"), -0.12574);
        store().setBool(QStringLiteral("network_device"), true);
        setLocation(DeviceLocationManager::Authorization::AuthorizedWhenInUse);
    }

    void TearDown() override
    {
        HomeFunctions::setAppSettingsOpener({});
        DesktopAppearance::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        AudioPlayer::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    void setLocation(DeviceLocationManager::Authorization status)
    {
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey), int(status));
    }

    // The screen shown at `now`, its first events delivered.
    std::unique_ptr<RemainingPrayerTimeViewModel> shownAt(const QDateTime &now)
    {
        clock().setNow(now);
        auto model = std::make_unique<RemainingPrayerTimeViewModel>();
        model->setShown(true);
        processEvents();
        return model;
    }

    FakeAudioPlayer player;
    FakeNotificationCenter center;
    FakeDesktopAppearance appearance;
    int settingsOpened = 0;
};

TEST_F(RemainingPrayerTimeTest, MakingTheScreenStartsNothingAndWritesNothing)
{
    KeyRecorder written(store());
    RemainingPrayerTimeViewModel model;
    processEvents();
    EXPECT_FALSE(model.timerActive());
    EXPECT_TRUE(written.keys().isEmpty());
}

TEST_F(RemainingPrayerTimeTest, ShowsTheNextPrayerAndCountsDown)
{
    store().setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
    auto model = shownAt(at(10, 0));
    EXPECT_TRUE(model->onAppearHome());
    EXPECT_EQ(model->prayerName(), QStringLiteral("Dhuhr"));
    EXPECT_EQ(model->sign(), QStringLiteral("-"));
    EXPECT_EQ(model->remainingPrayerString(), QStringLiteral("2:30"));
    EXPECT_EQ(model->prayerTimeText(), QStringLiteral("12:30 PM"));
    EXPECT_TRUE(model->timerActive());
    EXPECT_EQ(model->timerInterval(), 1000);

    clock().setNow(at(12, 29, 50));
    model->secondTick();
    EXPECT_EQ(model->remainingPrayerString(), QStringLiteral("0:1"));
    EXPECT_EQ(model->colorLeftTime(), QStringLiteral("#DC143C"));
}

// The next prayer's time is written as every home text is, in the language's form, and
// follows a new choice of format at once, without waiting for the suite's copy that the
// next save writes for the widget.
TEST_F(RemainingPrayerTimeTest, PrayerTimeTextFollowsTheChosenFormatInEachLanguage)
{
    const struct { int language; const char *format; const char *fajr; const char *asr; } rows[] = {
        {1, "TIME_12", "5:12 \u0635", "3:50 \u0645"},
        {1, "TIME_24", "05:12", "15:50"},
        {2, "TIME_12", "5:12 AM", "3:50 PM"},
        {2, "TIME_24", "05:12", "15:50"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.language << " " << row.format);
        store().setInt(QStringLiteral("language_index"), row.language);
        store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(row.format));
        // The widget's copies still say the other form and language.
        suite().setString(QStringLiteral("widgets_time_format"),
                          QByteArray(row.format) == "TIME_12" ? QStringLiteral("TIME_24") : QStringLiteral("TIME_12"));
        suite().setInt(QStringLiteral("widgets_language_index"), row.language == 1 ? 2 : 1);
        auto model = shownAt(at(3, 0));
        EXPECT_EQ(model->prayerName(), QStringLiteral("Fajr"));
        EXPECT_EQ(model->prayerTimeText(), QString::fromUtf8(row.fajr));
        clock().setNow(at(14, 0));
        model->secondTick();
        processEvents();
        EXPECT_EQ(model->prayerName(), QStringLiteral("Asr"));
        EXPECT_EQ(model->prayerTimeText(), QString::fromUtf8(row.asr));

        // The other form chosen while the screen is shown.
        const bool twelve = QByteArray(row.format) == "TIME_12";
        store().setString(QStringLiteral("time_format_value"), twelve ? QStringLiteral("TIME_24") : QStringLiteral("TIME_12"));
        processEvents();
        const QString suffix = row.language == 1 ? QStringLiteral(" \u0645") : QStringLiteral(" PM");
        EXPECT_EQ(model->prayerTimeText(), twelve ? QStringLiteral("15:50") : QStringLiteral("3:50") + suffix);
    }
}

TEST_F(RemainingPrayerTimeTest, CountsUpFromThePrayersTime)
{
    auto model = shownAt(at(5, 15, 20));
    EXPECT_EQ(model->sign(), QStringLiteral("+"));
    EXPECT_EQ(model->elapsedText(), QStringLiteral("00:03:20"));
    clock().setNow(at(5, 15, 21));
    model->secondTick();
    EXPECT_EQ(model->elapsedText(), QStringLiteral("00:03:21"));
    // A tick that comes late does not drift: the count is the prayer's, not the ticks'.
    clock().setNow(at(5, 16, 0));
    model->secondTick();
    EXPECT_EQ(model->elapsedText(), QStringLiteral("00:04:00"));
}

TEST_F(RemainingPrayerTimeTest, IshaaThenTheNextDaysFajrAfterMidnight)
{
    auto model = shownAt(at(23, 59, 59));
    EXPECT_EQ(model->prayerName(), QStringLiteral("Ishaa"));
    EXPECT_EQ(model->elapsedText(), QStringLiteral("04:14:59"));
    clock().setNow(at(0, 0, 0, QDate(2026, 3, 11)));
    model->secondTick();
    EXPECT_EQ(model->prayerName(), QStringLiteral("Fajr"));
    EXPECT_EQ(model->sign(), QStringLiteral("-"));
    EXPECT_EQ(model->remainingPrayerString(), QStringLiteral("5:12"));
}

// The athan's notification and the home tab both reach the prayer's minute: the athan
// sounds once, whether the companion delivered it before the application opened or the
// application's own centre did, and also when the tab is made again in that minute (a
// language change replaces the window's content).
TEST_F(RemainingPrayerTimeTest, AthanAlreadySoundedByItsNotificationIsNotPlayedAgain)
{
    store().setString(QStringLiteral("fajr_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_fajr"), QStringLiteral("1_Athan Makkah.m4a"));
    const QString file = tempPath(QStringLiteral("notifications.sqlite"));
    FakeDesktopNotifier appNotifier;
    FakeDesktopNotifier companionNotifier;
    FakeAudioPlayer companionPlayer;
    LinuxNotificationCenter app(std::make_unique<NotificationStore>(file), appNotifier, player);
    LinuxNotificationCenter companion(std::make_unique<NotificationStore>(file), companionNotifier, companionPlayer,
                                      LinuxNotificationCenter::Role::Companion);
    // The user allowed notifications when the application asked.
    app.setUserDecision(true);
    NotificationCenter::setCurrent(&app);
    const auto armFajr = [&](const QDate &date) {
        NotificationRequest r;
        r.identifier = NotificationCenter::newIdentifier();
        r.title = QStringLiteral("Tuvalek(5:12)");
        r.body = QStringLiteral("London | Athan of Fajr");
        r.sound = NotificationSound::named(QStringLiteral("1_Athan Makkah.m4a"));
        r.trigger = {date.year(), date.month(), date.day(), 5, 12};
        r.slot = NotificationSlot::athan(0);
        clock().setNow(QDateTime(date, QTime(5, 0), QTimeZone("UTC")));
        app.add(r);
        processEvents();
    };

    // The companion delivered at 05:12:00; the application opens at 05:12:20.
    armFajr(QDate(2026, 3, 10));
    clock().setNow(at(5, 12, 0));
    ASSERT_EQ(companion.deliverDue(), 1);
    EXPECT_EQ(companionPlayer.played(), QStringList{"1_Athan Makkah.m4a"});
    auto opened = shownAt(at(5, 12, 20));
    opened->secondTick();
    EXPECT_EQ(opened->alertKind(), Alert::Athan);
    EXPECT_TRUE(player.requested().isEmpty());
    opened.reset();

    // Next day, open: the application's notification at 05:12:00.034, the tab's tick at
    // .058, then the tab made again at 05:12:07.
    armFajr(QDate(2026, 3, 11));
    auto model = shownAt(at(5, 11, 59, QDate(2026, 3, 11)));
    clock().setNow(at(5, 12, 0, QDate(2026, 3, 11)));
    EXPECT_EQ(app.deliverDue(), 1);
    model->secondTick();
    EXPECT_EQ(model->alertKind(), Alert::Athan);
    auto remade = shownAt(at(5, 12, 7, QDate(2026, 3, 11)));
    remade->secondTick();
    EXPECT_EQ(player.requested(), QStringList{"1_Athan Makkah.m4a"});
    model.reset();
    remade.reset();
    NotificationCenter::setCurrent(&center);
}

TEST_F(RemainingPrayerTimeTest, TheAthanStopsByItselfAndLeavesOtherAlertsAlone)
{
    store().setString(QStringLiteral("ishaa_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_ishaa"), QStringLiteral("1_Athan Makkah.m4a"));
    auto model = shownAt(at(19, 44, 59));
    clock().setNow(at(19, 45, 0));
    model->secondTick();
    ASSERT_EQ(model->alertKind(), Alert::Athan);
    EXPECT_EQ(model->alertTitle(), QStringLiteral("ATHAN_ISHAA"));
    EXPECT_EQ(model->alertButton0(), QStringLiteral("STOPPING_ATHAN"));
    EXPECT_EQ(model->alertButton1(), QStringLiteral("ATHAN_CONTINUES"));
    ASSERT_TRUE(model->athanStopScheduled());
    model->stopAthan();  // what the 31 s timer does
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(model->alertKind(), Alert::None);
    EXPECT_FALSE(model->athanStopScheduled());
}

TEST_F(RemainingPrayerTimeTest, NoAthanOutsideThePrayerMinute)
{
    store().setString(QStringLiteral("fajr_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_fajr"), QStringLiteral("1_Athan Makkah.m4a"));
    auto model = shownAt(at(5, 11, 59));
    clock().setNow(at(5, 13, 0));
    model->secondTick();
    EXPECT_EQ(model->alertKind(), Alert::None);
    EXPECT_TRUE(player.requested().isEmpty());
}

// The day's times stored days ago for a place that is no longer there (coordinates a
// damage took, or that no longer read, or a place to be chosen again) are no prayer: the
// open tab, shown or hidden, neither raises the athan alert nor sounds the athan at their
// minutes, and its hidden wake does not come at them. Dhuhr at 12:30.
TEST_F(RemainingPrayerTimeTest, NoAthanForAPlaceThatIsNotThere)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> lose;
    } rows[] = {
        {"the coordinates gone",
         [](SettingsStore &s) {
             s.remove(QStringLiteral("latitude"));
             s.remove(QStringLiteral("longitude"));
         }},
        {"a latitude beyond the pole", [](SettingsStore &s) { s.setDouble(QStringLiteral("latitude"), 95.5); }},
        {"to be chosen again, the record in part",
         [](SettingsStore &s) { s.setBool(QStringLiteral("place_to_choose_again"), true); }},
    };
    store().setString(QStringLiteral("dhuhr_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_dhuhr"), QStringLiteral("1_Athan Makkah.m4a"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        AthanPlayback::forgetPlayedAthans();
        row.lose(store());
        for (const bool shown : {true, false}) {
            SCOPED_TRACE(shown ? "shown" : "hidden");
            auto model = shownAt(at(12, 29, 30));
            if (!shown) {
                model->setShown(false);
                processEvents();
                EXPECT_GT(model->timerInterval(), 60 * 1000) << "no wake at a stored minute";
            }
            clock().setNow(at(12, 30, 0));
            if (shown)
                model->secondTick();
            else
                model->timerFired();
            EXPECT_EQ(model->alertKind(), Alert::None);
            EXPECT_EQ(model->prayerName(), QString());
            model->setShown(false);
        }
        EXPECT_TRUE(player.requested().isEmpty());
        store().setDouble(QStringLiteral("latitude"), 51.50853);
        store().setDouble(QStringLiteral("longitude"), -0.12574);
        store().remove(QStringLiteral("place_to_choose_again"));
    }
}

TEST_F(RemainingPrayerTimeTest, StopOnTheAthanAlertStopsTheAthanEvenWithNotificationsRefused)
{
    store().setBool(QStringLiteral("notification_permission_denied"), true);
    store().setBool(QStringLiteral("location_permission_denied"), true);
    store().setString(QStringLiteral("asr_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_asr"), QStringLiteral("1_Athan Makkah.m4a"));
    auto model = shownAt(at(15, 49, 59));
    clock().setNow(at(15, 50, 0));
    model->secondTick();
    ASSERT_EQ(model->alertKind(), Alert::Athan);
    ASSERT_TRUE(player.isPlaying());
    model->alertPrimaryAction();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(settingsOpened, 0);
    EXPECT_EQ(model->alertKind(), Alert::None);
}

TEST_F(RemainingPrayerTimeTest, TheAthanPlaysWhileTheTabIsHidden)
{
    store().setString(QStringLiteral("maghrib_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_maghrib"), QStringLiteral("1_Athan Makkah.m4a"));
    auto model = shownAt(at(18, 0, 0));
    model->setShown(false);
    processEvents();
    // Asleep until the next prayer's minute, not ticking every second.
    EXPECT_TRUE(model->timerActive());
    EXPECT_GE(model->timerInterval(), 20 * 60 * 1000);
    EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), 0);
    clock().setNow(at(18, 20, 0));
    model->timerFired();
    EXPECT_EQ(model->alertKind(), Alert::Athan);
    EXPECT_EQ(player.requested(), QStringList{QStringLiteral("1_Athan Makkah.m4a")});
    // Asleep again until Ishaa.
    EXPECT_GE(model->timerInterval(), 80 * 60 * 1000);
}

// A language change makes the window's content anew, and with it the home tab. Within the
// prayer's minute the new tab does not bring back an alert the user closed (with
// "Continue", "Stop" or Escape); an alert still open comes back, being the same alert.
// Either way the athan sounds once and ends 31 s after it began, not 31 s after the new
// tab was made.
TEST_F(RemainingPrayerTimeTest, AnAthanAlertClosedStaysClosedWhenTheTabIsMadeAgain)
{
    store().setString(QStringLiteral("maghrib_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_maghrib"), QStringLiteral("1_Athan Makkah.m4a"));
    using Model = RemainingPrayerTimeViewModel;
    const struct
    {
        const char *closedBy;
        std::function<void(Model &)> close;
        Alert afterRemake;
        bool playing;
    } rows[] = {
        {"Continue", [](Model &m) { m.alertSecondaryAction(); }, Alert::None, true},
        {"Stop", [](Model &m) { m.alertPrimaryAction(); }, Alert::None, false},
        {"Escape", [](Model &m) { m.dismissAlert(); }, Alert::None, true},
        {"still open", [](Model &) {}, Alert::Athan, true},
    };
    // Days of their own: the athan of Maghrib on the 10th is also the one of the hidden
    // tab's test, and a sounded athan is remembered for the life of the process.
    int day = 12;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.closedBy);
        player.clear();
        const QDate date(2026, 3, day++);
        auto first = shownAt(at(18, 19, 59, date));
        clock().setNow(at(18, 20, 0, date));
        first->secondTick();
        ASSERT_EQ(first->alertKind(), Alert::Athan);
        ASSERT_EQ(first->alertTitle(), QStringLiteral("ATHAN_MAGHRIB"));
        clock().setNow(at(18, 20, 5, date));
        row.close(*first);
        first.reset();

        auto remade = shownAt(at(18, 20, 12, date));
        remade->secondTick();
        EXPECT_EQ(remade->alertKind(), row.afterRemake);
        EXPECT_EQ(player.requested(), QStringList{QStringLiteral("1_Athan Makkah.m4a")});
        EXPECT_EQ(player.isPlaying(), row.playing);
        EXPECT_EQ(remade->athanStopScheduled(), row.playing);
        clock().setNow(at(18, 20, 40, date));
        remade->secondTick();
        EXPECT_EQ(remade->alertKind(), row.afterRemake);
        remade->setShown(false);
    }
}

// Made again after the athan's 31 s, in the same minute: the athan the gone tab left
// playing ends at once and its alert does not come back.
TEST_F(RemainingPrayerTimeTest, AnAthanLeftPlayingPastItsEndStopsWhenTheTabIsMadeAgain)
{
    store().setString(QStringLiteral("maghrib_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_maghrib"), QStringLiteral("1_Athan Makkah.m4a"));
    auto first = shownAt(at(18, 20, 0));
    first->secondTick();
    ASSERT_TRUE(player.isPlaying());
    first.reset();
    auto remade = shownAt(at(18, 20, 45));
    remade->secondTick();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(remade->alertKind(), Alert::None);
    EXPECT_EQ(player.requested().size(), 1);
}

struct PermissionRow
{
    const char *placeMode;
    DeviceLocationManager::Authorization status;
    int autoLocation;
    Alert alert;
    bool deniedStored;
};

TEST_F(RemainingPrayerTimeTest, LocationPermissionOnAppearance)
{
    using A = DeviceLocationManager::Authorization;
    const PermissionRow rows[] = {
        {"Automatically", A::Denied, 0, Alert::LocationRefused, true},
        {"Automatically", A::Restricted, 0, Alert::LocationRefused, true},
        {"Automatically", A::Denied, 1, Alert::None, false},
        {"Manually", A::Denied, 0, Alert::None, false},
        {"Automatically", A::AuthorizedWhenInUse, 0, Alert::None, false},
    };
    for (const PermissionRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.placeMode << " " << int(row.status) << " " << row.autoLocation);
        store().remove(QStringLiteral("location_permission_denied"));
        store().setString(QStringLiteral("location_automatically_manually"), QString::fromLatin1(row.placeMode));
        store().setInt(QStringLiteral("permission_auto_location"), row.autoLocation);
        setLocation(row.status);
        auto model = shownAt(at(10, 0));
        EXPECT_EQ(model->alertKind(), row.alert);
        EXPECT_EQ(store().boolValue(QStringLiteral("location_permission_denied")), row.deniedStored);
        if (row.alert == Alert::LocationRefused) {
            EXPECT_EQ(store().string(QStringLiteral("msg_location_red_not")),
                      QStringLiteral("location_permission_denied"));
            EXPECT_EQ(model->alertTitle(), QStringLiteral("LOCATION_PERMISSION"));
            EXPECT_EQ(model->alertButton0(), QStringLiteral("LOCATION_BTN_FIRST"));
        }
    }
}

TEST_F(RemainingPrayerTimeTest, LocationRefusedButtonsOpenSettingsOrTheManualPlace)
{
    store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Automatically"));
    setLocation(DeviceLocationManager::Authorization::Denied);
    auto model = shownAt(at(10, 0));
    ASSERT_EQ(model->alertKind(), Alert::LocationRefused);
    model->alertPrimaryAction();
    EXPECT_EQ(settingsOpened, 1);
    EXPECT_FALSE(model->manualLocationShown());

    auto again = shownAt(at(10, 0));
    ASSERT_EQ(again->alertKind(), Alert::LocationRefused);
    again->alertSecondaryAction();
    EXPECT_EQ(again->alertKind(), Alert::None);
    EXPECT_TRUE(again->manualLocationShown());
    EXPECT_EQ(settingsOpened, 1);
}

TEST_F(RemainingPrayerTimeTest, GrantingLocationWhileShownClearsTheRefusalAndRefreshes)
{
    store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Automatically"));
    setLocation(DeviceLocationManager::Authorization::Denied);
    auto model = shownAt(at(10, 0));
    ASSERT_TRUE(store().boolValue(QStringLiteral("location_permission_denied")));
    model->alertSecondaryAction();
    setLocation(DeviceLocationManager::Authorization::AuthorizedWhenInUse);
    const qint64 counter = store().intValue(QStringLiteral("permission_auto_refresh_home_value"));
    for (int i = 0; i < RemainingPrayerTimeViewModel::kPermissionTickSeconds; ++i)
        model->secondTick();
    EXPECT_FALSE(store().boolValue(QStringLiteral("location_permission_denied")));
    EXPECT_EQ(store().string(QStringLiteral("msg_location_red_not")), QStringLiteral("not"));
    EXPECT_GT(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), counter);
}

TEST_F(RemainingPrayerTimeTest, NotificationsAskedWithOurOwnQuestion)
{
    FakeNotificationCenter fresh;
    NotificationCenter::setCurrent(&fresh);
    store().setBool(QStringLiteral("location_permission_denied"), false);
    auto model = shownAt(at(10, 0));
    ASSERT_EQ(model->promptKind(), Prompt::NotificationPrompt);
    model->answerPrompt(false);
    processEvents();
    EXPECT_EQ(model->promptKind(), Prompt::NoPrompt);
    EXPECT_TRUE(store().boolValue(QStringLiteral("notification_permission_denied")));
    // The refusal is shown at the next permission check, and its first button opens the settings.
    for (int i = 0; i < RemainingPrayerTimeViewModel::kPermissionTickSeconds; ++i)
        model->secondTick();
    processEvents();
    ASSERT_EQ(model->alertKind(), Alert::NotificationsRefused);
    EXPECT_EQ(model->alertMessage(), QStringLiteral("NOTIFICATION_DENIED"));
    model->alertPrimaryAction();
    EXPECT_EQ(settingsOpened, 1);
    NotificationCenter::setCurrent(&center);
}

// A data folder that is read-only or full: the answer the user gave stays given. It was
// kept before the folder could no longer be written, or it is given now and kept where it
// can be; either way neither this start nor the next asks again.
TEST_F(RemainingPrayerTimeTest, AnAnswerGivenIsNotAskedAgainWhenTheStoreCannotBeWritten)
{
    using Fault = FaultyFileSystem::Fault;
    // What stands where the file should be: the store, a damaged file that cannot be moved
    // aside, a folder.
    enum class Found { Store, DamagedFile, Folder };
    struct Case
    {
        const char *name;
        Fault fault;
        bool answeredBefore;
        Found found = Found::Store;
    } cases[] = {
        {"read-only folder, answered before", Fault::ReadOnlyFolder, true},
        {"full disk, answered before", Fault::DiskFull, true},
        {"read-only folder, answered now", Fault::ReadOnlyFolder, false},
        {"full disk, answered now", Fault::DiskFull, false},
        {"damaged file in a read-only folder, answered now", Fault::ReadOnlyFolder, false, Found::DamagedFile},
        {"a folder in place of the file, answered now", Fault::None, false, Found::Folder},
    };
    store().setBool(QStringLiteral("location_permission_denied"), false);
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir = tempPath(QStringLiteral("data%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString file = dir + QStringLiteral("/notifications.sqlite");
        if (c.found == Found::Store) {
            NotificationStore setup(file);
            if (c.answeredBefore)
                setup.setAuthorization(AuthorizationStatus::Authorized);
        } else if (c.found == Found::DamagedFile) {
            QFile damaged(file);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(4096, 'x'));
        } else {
            ASSERT_TRUE(QDir().mkpath(file));
        }
        FaultyFileSystem files(dir);
        files.setFault(c.fault);
        FakeDesktopNotifier notifier;
        for (int start = 0; start < 2; ++start) {
            SCOPED_TRACE(start == 0 ? "this start" : "the next start");
            LinuxNotificationCenter app(std::make_unique<NotificationStore>(file), notifier, player);
            NotificationCenter::setCurrent(&app);
            auto model = shownAt(at(10, 0));
            if (c.found != Found::Store) {
                ASSERT_EQ(app.store().access(), NotificationStore::Access::Memory);
            }
            if (!c.answeredBefore && start == 0) {
                ASSERT_EQ(model->promptKind(), Prompt::NotificationPrompt);
                model->answerPrompt(true);
                processEvents();
                // Beside the claims, in the runtime folder.
                if (c.found != Found::Store) {
                    EXPECT_TRUE(QFileInfo::exists(RuntimeFolder::fileFor(file, QStringLiteral("claims.sqlite"))));
                }
            }
            for (int i = 0; i < 2 * RemainingPrayerTimeViewModel::kPermissionTickSeconds; ++i)
                model->secondTick();
            processEvents();
            EXPECT_EQ(model->promptKind(), Prompt::NoPrompt);
            EXPECT_EQ(app.authorizationStatus(), AuthorizationStatus::Authorized);
            model.reset();
            NotificationCenter::setCurrent(&center);
        }
    }
}

// The refusal is told once: not again at each showing of the tab, each closed sheet
// (the permission check) or start, but again after notifications were allowed and then
// refused once more.
TEST_F(RemainingPrayerTimeTest, TheRefusalAlertComesOncePerRefusal)
{
    center.setUserDecision(false);
    store().setBool(QStringLiteral("location_permission_denied"), false);
    store().setBool(QStringLiteral("notification_permission_denied"), true);
    auto model = shownAt(at(10, 0));
    ASSERT_EQ(model->alertKind(), Alert::NotificationsRefused);
    model->alertSecondaryAction();
    EXPECT_EQ(model->alertKind(), Alert::None);
    const auto expectNoAlert = [&](const char *when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(model->alertKind(), Alert::None);
    };
    for (int round = 0; round < 3; ++round) {
        model->setShown(false);
        model->setShown(true);
        processEvents();
        expectNoAlert("tab shown again");
        for (int i = 0; i < RemainingPrayerTimeViewModel::kPermissionTickSeconds; ++i)
            model->secondTick();
        processEvents();
        expectNoAlert("permission check");
    }
    model.reset();
    model = shownAt(at(10, 5));
    expectNoAlert("next start");

    // Allowed, then refused again: told once more. (Each check's answer arrives queued.)
    const auto runChecks = [&](int count) {
        for (int i = 0; i < count * RemainingPrayerTimeViewModel::kPermissionTickSeconds; ++i) {
            model->secondTick();
            processEvents();
        }
    };
    center.setUserDecision(true);
    runChecks(2);
    EXPECT_FALSE(store().boolValue(QStringLiteral("notification_permission_denied")));
    expectNoAlert("allowed");
    center.setUserDecision(false);
    runChecks(2);
    EXPECT_EQ(model->alertKind(), Alert::NotificationsRefused);
    model->alertSecondaryAction();
    runChecks(2);
    expectNoAlert("second refusal told");
}

TEST_F(RemainingPrayerTimeTest, NotificationsGrantedWithOurOwnQuestion)
{
    FakeNotificationCenter fresh;
    NotificationCenter::setCurrent(&fresh);
    auto model = shownAt(at(10, 0));
    ASSERT_EQ(model->promptKind(), Prompt::NotificationPrompt);
    model->answerPrompt(true);
    processEvents();
    EXPECT_FALSE(store().boolValue(QStringLiteral("notification_permission_denied")));
    EXPECT_EQ(fresh.authorizationStatus(), AuthorizationStatus::Authorized);
    EXPECT_EQ(model->alertKind(), Alert::None);
    NotificationCenter::setCurrent(&center);
}

TEST_F(RemainingPrayerTimeTest, TheNoticeDimsAndHoldsThePermissionQuestions)
{
    FakeNotificationCenter fresh;
    NotificationCenter::setCurrent(&fresh);
    store().setBool(QStringLiteral("show_important_notice"), true);
    store().setBool(QStringLiteral("location_permission_denied"), true);
    store().setBool(QStringLiteral("notification_permission_denied"), true);
    auto model = shownAt(at(10, 0));
    EXPECT_TRUE(model->noticeShown());
    EXPECT_DOUBLE_EQ(model->opacityHome(), 0.3);
    EXPECT_EQ(model->promptKind(), Prompt::NoPrompt);
    EXPECT_EQ(model->alertKind(), Alert::None);
    store().setBool(QStringLiteral("show_important_notice"), false);
    processEvents();
    EXPECT_FALSE(model->noticeShown());
    EXPECT_DOUBLE_EQ(model->opacityHome(), 1.0);
    NotificationCenter::setCurrent(&center);
}

TEST_F(RemainingPrayerTimeTest, HidingStopsTheTickAndResetsTheCounter)
{
    auto model = shownAt(at(10, 0));
    model->setShown(false);
    processEvents();
    EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), 0);
    EXPECT_GT(model->timerInterval(), 1000);
    model.reset();
    processEvents();
}

TEST_F(RemainingPrayerTimeTest, AppearingAsksForTheHomeRefreshAndTheMinuteRunsTheScheduledDarkMode)
{
    auto model = shownAt(at(10, 0));
    EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), 1);
    store().setBool(QStringLiteral("is_turn_on_now_dark_mode"), true);
    for (int i = 0; i < RemainingPrayerTimeViewModel::kRefreshTickSeconds; ++i)
        model->secondTick();
    // The refresh itself is the service's, once a minute: the tab does not ask again.
    EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), 1);
    EXPECT_EQ(store().intValue(QStringLiteral("dark_light")), 1);
    EXPECT_EQ(model->textColor(), QStringLiteral("#FFFFFF"));
}

TEST_F(RemainingPrayerTimeTest, ShowsWhatTheHomeRefreshServiceStored)
{
    HomeRefreshService service(nullptr);
    HomeRefreshService::setInstance(&service);
    auto model = shownAt(at(10, 0));
    EXPECT_EQ(model->remainingPrayerString(), QStringLiteral("2:30"));
    store().setString(QStringLiteral("prayer_time_dhuhr"), QStringLiteral("12:31"));
    emit service.refreshed();
    EXPECT_EQ(model->remainingPrayerString(), QStringLiteral("2:31"));
    model.reset();
    HomeRefreshService::setInstance(nullptr);
}

// The countdown runs to the prayer's start, so that 0:00 and the athan come together:
// 30 s before Asr it shows 0:30, and at Asr itself the time since it starts at 00:00:00.
TEST_F(RemainingPrayerTimeTest, TheCountdownReachesZeroAsThePrayerBegins)
{
    struct Step { QDateTime now; const char *sign; const char *text; };
    const Step steps[] = {
        {at(15, 48, 30), "-", "1:30"}, {at(15, 48, 58), "-", "1:02"}, {at(15, 49, 30), "-", "0:30"},
        {at(15, 49, 56), "-", "0:04"}, {at(15, 49, 59), "-", "0:01"},
        {at(15, 50, 0), "+", "00:00:00"}, {at(15, 50, 1), "+", "00:00:01"},
    };
    auto model = shownAt(steps[0].now);
    TimerViewModel countdown;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.now.toString(Qt::ISODate).toStdString());
        clock().setNow(step.now);
        model->secondTick();
        ASSERT_EQ(model->prayerName(), QStringLiteral("Asr"));
        ASSERT_EQ(model->sign(), QString::fromLatin1(step.sign));
        if (model->sign() == QLatin1String("-")) {
            countdown.setDateString(model->remainingPrayerString());
            countdown.evaluate();
            EXPECT_EQ(countdown.text(), QString::fromLatin1(step.text));
            EXPECT_EQ(countdown.target(), at(15, 50, 0));
        } else {
            EXPECT_EQ(model->elapsedText(), QString::fromLatin1(step.text));
        }
    }
}

// A place whose offset follows its zone, the night its clocks change: the time left to
// Fajr is the real one (the C library says when Fajr comes), whatever the device's zone.
TEST_F(RemainingPrayerTimeTest, TheTimeLeftAcrossAClockChangeCountsTheChange)
{
    struct Case { const char *zone; QDateTime now; const char *fajr; const char *deviceZone; };
    const Case cases[] = {
        // 00:59 EST, Fajr 06:04 EDT: 4 h 5 min, not 5 h 5 min.
        {"America/New_York", at(5, 59, 0, QDate(2026, 3, 8)), "06:04", "UTC"},
        {"America/New_York", at(5, 59, 0, QDate(2026, 3, 8)), "06:04", "Asia/Tokyo"},
        {"America/New_York", at(4, 59, 0, QDate(2026, 11, 1)), "05:41", "Europe/Paris"},
        // Lord Howe Island turns its clocks by half an hour.
        {"Australia/Lord_Howe", at(13, 59, 0, QDate(2026, 4, 4)), "05:21", "UTC"},
        {"Australia/Lord_Howe", at(14, 29, 0, QDate(2026, 10, 3)), "04:37", "Asia/Tokyo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.deviceZone);
        LibcZone::Scoped device(c.deviceZone);
        clock().setTimeZone(QTimeZone(c.deviceZone));
        const LibcZone zone(c.zone);
        const QDate day = zone.wallClockAt(c.now).date();
        store().setString(QStringLiteral("time_zone"), QString::fromLatin1(c.zone));
        store().setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
        store().setDouble(QStringLiteral("utc_offset"), zone.offsetHoursAt(c.now));
        store().setString(QStringLiteral("prayer_time_fajr"), QString::fromLatin1(c.fajr));

        auto model = shownAt(c.now.toTimeZone(QTimeZone(c.deviceZone)));
        ASSERT_EQ(model->prayerName(), QStringLiteral("Fajr"));
        ASSERT_EQ(model->sign(), QStringLiteral("-"));
        const qint64 left = c.now.secsTo(zone.instantOf(day, QTime::fromString(c.fajr, "HH:mm"))) / 60;
        EXPECT_EQ(model->remainingPrayerString(), QStringLiteral("%1:%2").arg(left / 60).arg(left % 60));
        model->setShown(false);
    }
}

TEST_F(RemainingPrayerTimeTest, AutomaticDarkModeFollowsTheDesktop)
{
    store().setBool(QStringLiteral("auto_mode"), true);
    auto model = shownAt(at(10, 0));
    appearance.setPrefersDark(true);
    model->secondTick();
    EXPECT_EQ(store().intValue(QStringLiteral("dark_light")), 1);
    EXPECT_EQ(model->textColor(), QStringLiteral("#FFFFFF"));
    appearance.setPrefersDark(false);
    model->secondTick();
    EXPECT_EQ(store().intValue(QStringLiteral("dark_light")), 0);
}

TEST_F(RemainingPrayerTimeTest, ClockTapStoresTheSnapshotAndOpensTheEditor)
{
    auto model = shownAt(at(10, 0));
    model->clockTapped();
    EXPECT_TRUE(model->lookEditorShown());
    EXPECT_EQ(store().string(QStringLiteral("auto_refresh_prayer_now_cus_look")), QStringLiteral("Dhuhr"));
    EXPECT_EQ(store().string(QStringLiteral("auto_refresh_prayer_time_cus_look")), QStringLiteral("12:30"));
    EXPECT_EQ(store().intValue(QStringLiteral("auto_refresh_sign_cus_look")), 2);
    EXPECT_EQ(store().string(QStringLiteral("auto_refresh_prayer_sign_cus_look")), QStringLiteral("-"));
    EXPECT_EQ(store().string(QStringLiteral("remaining_prayer_string_cus_look")), QStringLiteral("2:30"));
    EXPECT_TRUE(store().boolValue(QStringLiteral("click_analog_clock")));
    EXPECT_TRUE(store().boolValue(QStringLiteral("look_cus_dis_home")));
    EXPECT_FALSE(store().boolValue(QStringLiteral("open_app_save_prayer_times")));
    store().setBool(QStringLiteral("click_analog_clock"), false);
    processEvents();
    EXPECT_FALSE(model->lookEditorShown());
}

// The look editor's card shows the next prayer's time as home shows it, in the form and
// language chosen when the card is shown: the clock tap keeps the time in one form, so a
// later change of form or language, without a new tap, reaches the card too.
TEST_F(RemainingPrayerTimeTest, LookEditorCardShowsThePrayerTimeAsHomeDoes)
{
    const struct { int language; const char *format; const char *shown; } rows[] = {
        {2, "TIME_12", "6:20 PM"},
        {2, "TIME_24", "18:20"},
        {1, "TIME_12", "6:20 \u0645"},
        {1, "TIME_24", "18:20"},
        {3, "TIME_12", "6:20 PM"},
    };
    for (const auto &tapped : rows) {
        store().setInt(QStringLiteral("language_index"), tapped.language);
        store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(tapped.format));
        auto model = shownAt(at(17, 0));
        EXPECT_EQ(model->prayerTimeText(), QString::fromUtf8(tapped.shown));
        model->clockTapped();
        EXPECT_EQ(store().string(QStringLiteral("auto_refresh_prayer_time_cus_look")), QStringLiteral("18:20"));
        for (const auto &later : rows) {
            SCOPED_TRACE(testing::Message() << "tapped in " << tapped.language << " " << tapped.format << ", shown in "
                                            << later.language << " " << later.format);
            store().setInt(QStringLiteral("language_index"), later.language);
            store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(later.format));
            LookCustomizationCompViewModel card;
            card.setKindBackground(1);
            card.setShown(true);
            EXPECT_EQ(card.prayerTime(), QString::fromUtf8(later.shown));
        }
        store().setBool(QStringLiteral("click_analog_clock"), false);
        model->setShown(false);
        processEvents();
    }
}

struct PlaceRow
{
    const char *mode;
    bool network;
    bool locationDenied;
    const char *message;
    int autoLocation;
};

TEST_F(RemainingPrayerTimeTest, PlaceLineStateByModeNetworkAndPermission)
{
    const PlaceRow rows[] = {
        {"Manually", true, false, "not", 0},
        {"Automatically", false, false, "red", 1},
        {"Automatically", true, true, "location_permission_denied", 0},
        {"Automatically", true, false, "not", 1},
    };
    for (const PlaceRow &row : rows) {
        SCOPED_TRACE(testing::Message() << row.mode << " " << row.network << " " << row.locationDenied);
        store().setString(QStringLiteral("location_automatically_manually"), QString::fromLatin1(row.mode));
        store().setBool(QStringLiteral("network_device"), row.network);
        store().setInt(QStringLiteral("permission_auto_location"), 0);
        setLocation(row.locationDenied ? DeviceLocationManager::Authorization::Denied
                                       : DeviceLocationManager::Authorization::AuthorizedWhenInUse);
        auto model = shownAt(at(10, 0));
        EXPECT_EQ(store().string(QStringLiteral("msg_location_red_not")), QString::fromLatin1(row.message));
        EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_location")), row.autoLocation);
        EXPECT_EQ(model->placeText(), QStringLiteral("London"));
    }
}

class TimesCalculationProgressTest : public TuvalekTest
{
};

TEST_F(TimesCalculationProgressTest, FillsInThreeTicksThenClosesTheCover)
{
    store().setBool(QStringLiteral("is_time_calculation_progress"), true);
    TimesCalculationProgressViewModel cover;
    EXPECT_FALSE(cover.timerActive());
    cover.setShown(true);
    EXPECT_TRUE(cover.timerActive());
    int finished = 0;
    QObject::connect(&cover, &TimesCalculationProgressViewModel::finished, [&finished] { ++finished; });
    const double steps[] = {33.5, 67.0, 100.5};
    for (double step : steps) {
        EXPECT_TRUE(store().boolValue(QStringLiteral("is_time_calculation_progress")));
        cover.advance();
        EXPECT_DOUBLE_EQ(cover.amount(), step);
    }
    EXPECT_DOUBLE_EQ(cover.progress(), 100.0);
    EXPECT_FALSE(store().boolValue(QStringLiteral("is_time_calculation_progress")));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(cover.timerActive());
    // A new showing starts from nothing.
    cover.setShown(false);
    cover.setShown(true);
    EXPECT_DOUBLE_EQ(cover.amount(), 0);
}

TEST_F(RemainingPrayerTimeTest, TheCoverFollowsItsSetting)
{
    auto model = shownAt(at(10, 0));
    EXPECT_FALSE(model->progressCoverShown());
    store().setBool(QStringLiteral("is_time_calculation_progress"), true);
    processEvents();
    EXPECT_TRUE(model->progressCoverShown());
    store().setBool(QStringLiteral("is_time_calculation_progress"), false);
    processEvents();
    EXPECT_FALSE(model->progressCoverShown());
}

} // namespace

namespace {

class RemainingPrayerTimeEmptyTest : public TuvalekTest
{
};

// The location screen closed on the first run, the device in Paris at 22:30: the home
// clock shows 22:30, and no prayer is counted down, whatever times are stored: nothing is
// computed for no place (times stored before it was lost belong to no day of it). A place
// stored with offset 0 is at UTC, in Paris too: its times are counted from UTC's 21:30.
TEST_F(RemainingPrayerTimeEmptyTest, BeforeAnyPlaceTheClockAndTheCountdownAreTheDevices)
{
    struct Case { const char *what; bool placeAtUtc; double hourAngle; const char *prayer; const char *sign;
                  const char *remaining; };
    const Case cases[] = {
        // 22:30, and no prayer.
        {"no place", false, 315.0, "", "", ""},
        // 21:30: Ishaa (22:00) is half an hour ahead.
        {"Accra", true, 285.0, "Ishaa", "-", "0:30"},
    };
    const PrayerDayTimes day{"06:12", "07:40", "12:40", "15:30", "18:00", "22:00"};
    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    for (int i = 0; i < 6; ++i)
        store().setString(QString::fromLatin1(keys[i]), day.inOrder()[i]);
    LibcZone::Scoped paris("Europe/Paris");
    const QTimeZone zone("Europe/Paris");
    clock().setTimeZone(zone);
    clock().setNow(QDateTime(QDate(2026, 1, 15), QTime(21, 30), QTimeZone::utc()).toTimeZone(zone));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        store().remove(QStringLiteral("utc_offset"));
        if (c.placeAtUtc) {
            store().setString(QStringLiteral("city_country"), QStringLiteral("Accra"));
            store().setDouble(QStringLiteral("latitude"), 5.55602);
            store().setDouble(QStringLiteral("longitude"), -0.1969);
            store().setDouble(QStringLiteral("utc_offset"), 0.0);
            store().setString(QStringLiteral("time_zone"), QStringLiteral("Africa/Accra"));
        }
        AnalogClockViewModel clockHands;
        EXPECT_DOUBLE_EQ(clockHands.hourAngle(), c.hourAngle);
        EXPECT_DOUBLE_EQ(clockHands.minuteAngle(), 180.0);
        RemainingPrayerTimeViewModel model;
        model.setShown(true);
        processEvents();
        EXPECT_EQ(model.prayerName(), QString::fromLatin1(c.prayer));
        EXPECT_EQ(model.sign(), QString::fromLatin1(c.sign));
        EXPECT_EQ(model.remainingPrayerString(), QString::fromLatin1(c.remaining));
        model.setShown(false);
    }
}

TEST_F(RemainingPrayerTimeEmptyTest, NoPrayerIsShownBeforeTheFirstComputation)
{
    RemainingPrayerTimeViewModel model;
    model.setShown(true);
    processEvents();
    EXPECT_EQ(model.prayerName(), QString());
    EXPECT_EQ(model.sign(), QString());
    model.secondTick();
    EXPECT_EQ(model.alertKind(), Alert::None);
    model.setShown(false);
}

} // namespace

namespace {

class RemainingPrayerTimePlaceTest : public TuvalekTest
{
};

// The first place, after the notice, when the device will not give it: offline, or with
// nobody having answered whether its position may be used (the location screen asks).
TEST_F(RemainingPrayerTimePlaceTest, NoCityNoNetworkAfterTheNoticeOpensTheManualPlace)
{
    const struct
    {
        bool network;
        bool positionAnswered;
        bool opens;
    } rows[] = {{false, true, true}, {true, true, false}, {true, false, true}};
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "network " << row.network << ", answered " << row.positionAnswered);
        const QString key = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
        if (row.positionAnswered)
            store().setInt(key, int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        else
            store().remove(key);
        store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
        store().remove(QStringLiteral("city_country"));
        store().setBool(QStringLiteral("done_important_notice"), true);
        store().setBool(QStringLiteral("permission_to_go_manually_location"), true);
        store().setBool(QStringLiteral("network_device"), row.network);
        RemainingPrayerTimeViewModel model;
        model.setShown(true);
        for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
            model.secondTick();
        EXPECT_EQ(model.manualLocationShown(), row.opens);
        model.closeManualLocation();
        // Once a city is known the flags are cleared.
        store().setString(QStringLiteral("city_country"), QStringLiteral("Paris"));
        for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
            model.secondTick();
        EXPECT_EQ(model.placeText(), QStringLiteral("Paris"));
        EXPECT_FALSE(store().boolValue(QStringLiteral("done_important_notice")));
        EXPECT_FALSE(store().boolValue(QStringLiteral("permission_to_go_manually_location")));
        model.setShown(false);
    }
}

// The user taps the place line in the moment before the tab would open the location
// screen for the first place by itself: one location screen, not a second one over it,
// whose leaving after the city is picked showed the first again instead of the question
// that follows the first place. Closed without a place, the tab opens it again.
TEST_F(RemainingPrayerTimePlaceTest, APlaceLineTappedFirstIsTheOnlyLocationScreen)
{
    store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
    store().setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Automatically"));
    store().remove(QStringLiteral("city_country"));
    store().setBool(QStringLiteral("done_important_notice"), true);
    store().setBool(QStringLiteral("permission_to_go_manually_location"), true);
    store().setBool(QStringLiteral("network_device"), true);
    RemainingPrayerTimeViewModel model;
    model.setShown(true);
    model.setPlaceLineLocationShown(true);
    for (int i = 0; i < 2 * RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
        model.secondTick();
    EXPECT_FALSE(model.manualLocationShown());

    model.setPlaceLineLocationShown(false);
    for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
        model.secondTick();
    EXPECT_TRUE(model.manualLocationShown());
    model.setShown(false);
}

} // namespace

namespace {

class RemainingPrayerTimeUnreadablePlaceTest : public TuvalekTest
{
};

// A place a damaged store left unreadable is no place: the tab opens the location
// screen, as at first run (the screen says why), once for each showing. Before, the tab
// stayed empty and said nothing.
TEST_F(RemainingPrayerTimeUnreadablePlaceTest, TheLocationScreenOpensOncePerShowing)
{
    const struct
    {
        const char *name;
        std::function<void(SettingsStore &)> store;
        bool opens;
    } rows[] = {
        {"NaN latitude", [](SettingsStore &s) { s.setDouble("latitude", std::numeric_limits<double>::quiet_NaN()); }, true},
        {"text latitude", [](SettingsStore &s) { s.setString("latitude", "north"); }, true},
        {"latitude 91", [](SettingsStore &s) { s.setDouble("latitude", 91.0); }, true},
        {"longitude -181", [](SettingsStore &s) { s.setDouble("longitude", -181.0); }, true},
        {"Paris", [](SettingsStore &) {}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        store().setString("location_automatically_manually", "Manually");
        store().setString("city_country", "Paris");
        store().setDouble("latitude", 48.85341);
        store().setDouble("longitude", 2.3488);
        row.store(store());

        RemainingPrayerTimeViewModel model;
        model.setShown(true);
        processEvents();
        EXPECT_EQ(model.manualLocationShown(), row.opens);

        // Closed without a new place: not again while the tab stays shown...
        model.closeManualLocation();
        store().setInt("permission_auto_refresh_home_value", 7);
        processEvents();
        for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
            model.secondTick();
        EXPECT_FALSE(model.manualLocationShown());
        // ...but at its next showing.
        model.setShown(false);
        processEvents();
        model.setShown(true);
        processEvents();
        EXPECT_EQ(model.manualLocationShown(), row.opens);
        model.setShown(false);
    }
}

// A damage that took the coordinates and spared the city's name and the day's times: the
// tab (and the prayer times tab's place line) names no place and shows no prayer while the
// place is to be chosen again (nothing is computed without it, so those times would be
// shown for days they do not belong to), and both come back once a place is chosen.
TEST_F(RemainingPrayerTimeUnreadablePlaceTest, APlaceADamageTookShowsNoNameAndNoPrayerUntilOneIsChosen)
{
    const PrayerDayTimes day{"06:12", "07:40", "12:40", "15:30", "18:00", "22:00"};
    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    for (int i = 0; i < 6; ++i)
        store().setString(QString::fromLatin1(keys[i]), day.inOrder()[i]);
    store().setString("location_automatically_manually", "Manually");
    store().setString("city_country", "Paris");
    store().setBool("place_to_choose_again", true);
    clock().setNow(QDateTime(QDate(2026, 1, 15), QTime(21, 30), QTimeZone::utc()));

    RemainingPrayerTimeViewModel model;
    EXPECT_EQ(model.placeText(), QString());
    model.setShown(true);
    processEvents();
    for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
        model.secondTick();
    EXPECT_EQ(model.placeText(), QString());
    EXPECT_EQ(model.prayerName(), QString());
    EXPECT_EQ(model.sign(), QString());
    {
        PrayerTimesViewModel list;
        list.appear();
        EXPECT_EQ(list.placeText(), QString()) << "the prayer times tab's place line";
        list.disappear();
    }

    const Cities paris = searchedCity("Paris", "FR", 48.85341, 2.3488);
    StoredPlace().saveChosenCity(paris, false);
    store().setInt("permission_auto_refresh_home_value", 3);
    processEvents();
    for (int i = 0; i < RemainingPrayerTimeViewModel::kCityTickSeconds; ++i)
        model.secondTick();
    EXPECT_EQ(model.placeText(), QStringLiteral("Paris"));
    EXPECT_EQ(model.prayerName(), QStringLiteral("Ishaa"));
    model.setShown(false);
}

} // namespace

#include "coordinators/StartupSettings.h"

namespace {

// A first run as the application leaves it: the first-open defaults written, the device's
// position allowed (a desktop grants it when first asked), notifications not yet decided.
class FirstRunQuestionTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        // As the desktop's centre: nothing is decided but by the question's answer.
        center.setWaitsForTheUser(true);
        NotificationCenter::setCurrent(&center);
        StartupSettings::writeFirstOpenDefaults(store());
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                              "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
        const auto texts = kDay.inOrder();
        for (int i = 0; i < 6; ++i)
            store().setString(QString::fromLatin1(keys[i]), texts[i]);
        clock().setNow(at(10, 0));
    }

    void TearDown() override
    {
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    // What the notice's proceed button writes.
    void acceptNotice()
    {
        store().setBool("show_important_notice", false);
        store().setBool("open_app_save_prayer_times", true);
        store().setBool("done_important_notice", true);
    }
    // What the location screen writes for a city chosen from the search.
    void chooseParis()
    {
        store().setString("city_country", "Paris");
        store().setDouble("latitude", 48.85341);
        store().setDouble("longitude", 2.3488);
        store().setString("location_automatically_manually", "Manually");
        store().setBool("permission_to_go_manually_location", false);
        store().setBool("is_time_calculation_progress", true);
    }
    // The first place chosen by hand and the recomputation cover gone: the notification
    // question is due.
    void firstPlaceSettled()
    {
        acceptNotice();
        chooseParis();
        store().setBool("is_time_calculation_progress", false);
        store().setBool("done_important_notice", false);
    }
    static void runSeconds(RemainingPrayerTimeViewModel &model, int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            model.secondTick();
            processEvents();
        }
    }

    FakeNotificationCenter center;
};

// The running application's notification centre (its decision and requests kept in
// memory) and home refresh service, installed while it lives; `previous` centre after.
struct InstalledDesktop
{
    explicit InstalledDesktop(NotificationCenter &previous)
        : previous(previous)
    {
        NotificationCenter::setCurrent(&centre);
        HomeRefreshService::setInstance(&service);
    }
    ~InstalledDesktop()
    {
        HomeRefreshService::setInstance(nullptr);
        NotificationCenter::setCurrent(&previous);
    }
    NotificationCenter &previous;
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    LinuxNotificationCenter centre{std::make_unique<NotificationStore>(QString()), notifier, player};
    HomeRefreshService service{nullptr};
};

enum class FirstRunState {
    NoticeShown,
    NoPlaceOffline,
    NoPlaceOnline,
    NoPlaceOnlinePositionUnanswered,
    CityNamedWithoutPlace,
    PlaceChosenUnderCover,
    PlaceChosen,
    PlaceUnreadable,
};

struct FirstRunRow
{
    const char *name;
    FirstRunState state;
    bool question;
    bool locationScreen;
};

class FirstRunQuestionByState : public FirstRunQuestionTest, public testing::WithParamInterface<FirstRunRow>
{
};
INSTANTIATE_TEST_SUITE_P(
    States, FirstRunQuestionByState,
    testing::Values(FirstRunRow{"NoticeShown", FirstRunState::NoticeShown, false, false},
                    FirstRunRow{"NoPlaceOffline", FirstRunState::NoPlaceOffline, false, true},
                    FirstRunRow{"NoPlaceOnline", FirstRunState::NoPlaceOnline, false, false},
                    FirstRunRow{"NoPlaceOnlinePositionUnanswered", FirstRunState::NoPlaceOnlinePositionUnanswered,
                                false, true},
                    FirstRunRow{"CityNamedWithoutPlace", FirstRunState::CityNamedWithoutPlace, false, false},
                    FirstRunRow{"PlaceChosenUnderCover", FirstRunState::PlaceChosenUnderCover, false, false},
                    FirstRunRow{"PlaceChosen", FirstRunState::PlaceChosen, true, false},
                    FirstRunRow{"PlaceUnreadable", FirstRunState::PlaceUnreadable, false, true}),
    [](const testing::TestParamInfo<FirstRunRow> &info) { return std::string(info.param.name); });

// The notification question comes only when nothing is about to open over the home tab:
// not under the notice, not while the first place is still to be chosen (the location
// screen opens for it when the device cannot find it, or to ask whether its position may
// be used: after a quit at that question, it comes again), not under the location screen
// or the recomputation cover.
TEST_P(FirstRunQuestionByState, TheNotificationQuestionWaitsForThePlaceAndAClearTab)
{
    const FirstRunRow &row = GetParam();
    using S = FirstRunState;
    if (row.state != S::NoticeShown)
        acceptNotice();
    switch (row.state) {
    case S::NoticeShown:
    case S::NoPlaceOffline:
        break;
    case S::NoPlaceOnline:
        store().setBool("network_device", true);
        break;
    case S::NoPlaceOnlinePositionUnanswered:
        store().setBool("network_device", true);
        store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        break;
    case S::CityNamedWithoutPlace:
        store().setBool("network_device", true);
        store().setString("city_country", "London");
        break;
    case S::PlaceChosenUnderCover:
        chooseParis();
        break;
    case S::PlaceChosen:
        chooseParis();
        store().setBool("is_time_calculation_progress", false);
        break;
    case S::PlaceUnreadable:
        chooseParis();
        store().setBool("is_time_calculation_progress", false);
        store().setString("latitude", "north");
        break;
    }
    RemainingPrayerTimeViewModel model;
    model.setShown(true);
    processEvents();
    runSeconds(model, RemainingPrayerTimeViewModel::kPermissionTickSeconds);
    EXPECT_EQ(model.promptKind() == Prompt::NotificationPrompt, row.question);
    EXPECT_EQ(model.manualLocationShown(), row.locationScreen);
    model.setShown(false);
    processEvents();
}

class FirstRunAnswer : public FirstRunQuestionTest, public testing::WithParamInterface<bool>
{
};
INSTANTIATE_TEST_SUITE_P(Answers, FirstRunAnswer, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "Allow" : "DontAllow");
                         });

// The whole first run in order: the notice, the location screen that opens because the
// device cannot find the place, the city chosen, the recomputation cover, and only then
// the question, whose answer is kept and not asked for again.
TEST_P(FirstRunAnswer, TheQuestionComesAfterTheFirstPlaceAndItsAnswerIsKept)
{
    const bool allow = GetParam();
    auto notice = std::make_unique<RemainingPrayerTimeViewModel>();
    notice->setShown(true);
    processEvents();
    EXPECT_EQ(notice->promptKind(), Prompt::NoPrompt);
    acceptNotice();
    processEvents();
    EXPECT_EQ(notice->promptKind(), Prompt::NoPrompt);
    // The main view shows its tabs: a new home tab.
    notice.reset();
    RemainingPrayerTimeViewModel home;
    home.setShown(true);
    processEvents();
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);
    runSeconds(home, RemainingPrayerTimeViewModel::kCityTickSeconds);
    ASSERT_TRUE(home.manualLocationShown());
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);

    chooseParis();
    home.closeManualLocation();
    processEvents();
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt) << "under the recomputation cover";
    runSeconds(home, 3);
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt) << "under the recomputation cover";
    store().setBool("is_time_calculation_progress", false);
    processEvents();
    ASSERT_EQ(home.promptKind(), Prompt::NotificationPrompt);
    EXPECT_FALSE(home.manualLocationShown());

    home.answerPrompt(allow);
    processEvents();
    EXPECT_EQ(center.authorizationStatus(), allow ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
    runSeconds(home, 2 * RemainingPrayerTimeViewModel::kPermissionTickSeconds);
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);
    EXPECT_EQ(store().boolValue("notification_permission_denied"), !allow);
    home.setShown(false);
    home.setShown(true);
    processEvents();
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);
    home.setShown(false);
    processEvents();
}

enum class FirstPosition { Allowed, Refused, Unanswered };
enum class RefusalButton { None, NotNow, Settings };

struct FirstRunPath
{
    const char *name;
    // The answer to the location screen's question for the position.
    FirstPosition position;
    // The button that answers the refusal's alert, which comes once the screen is closed.
    RefusalButton button;
    bool screenClosedFirst;  // the location screen closed with its cross before a city is picked
};

class FirstRunPaths : public FirstRunQuestionTest,
                      public testing::WithParamInterface<std::tuple<FirstRunPath, bool>>
{
};
INSTANTIATE_TEST_SUITE_P(
    Paths, FirstRunPaths,
    testing::Combine(
        testing::Values(
            FirstRunPath{"PositionAllowed", FirstPosition::Allowed, RefusalButton::None, false},
            FirstRunPath{"PositionAllowedScreenClosed", FirstPosition::Allowed, RefusalButton::None, true},
            FirstRunPath{"PositionRefused", FirstPosition::Refused, RefusalButton::None, false},
            FirstRunPath{"PositionRefusedNotNowScreenClosed", FirstPosition::Refused, RefusalButton::NotNow, true},
            FirstRunPath{"PositionRefusedSettingsScreenClosed", FirstPosition::Refused, RefusalButton::Settings, true},
            FirstRunPath{"PositionUnanswered", FirstPosition::Unanswered, RefusalButton::None, false},
            FirstRunPath{"PositionUnansweredScreenClosed", FirstPosition::Unanswered, RefusalButton::None, true}),
        testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<FirstRunPath, bool>> &info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Allow" : "DontAllow");
    });

// Whatever the first run's path, the notification question comes once the first place is
// chosen and nothing lies over the tab, and nothing else decides notifications: the
// seven-day save that runs for the new place waits for the answer and arms the week once
// it is given. Before, the save's own request recorded "allowed" first, and the question
// never came. The home tab never asks for the position: the location screen does (its
// answer is recorded here as the screen records it).
TEST_P(FirstRunPaths, TheQuestionComesAndOnlyItsAnswerDecides)
{
    const auto &[path, allow] = GetParam();
    int settingsOpened = 0;
    HomeFunctions::setAppSettingsOpener([&] {
        ++settingsOpened;
        return true;
    });
    InstalledDesktop installed(center);
    LinuxNotificationCenter &desktop = installed.centre;
    const QString key = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
    store().remove(key);

    auto notice = std::make_unique<RemainingPrayerTimeViewModel>();
    notice->setShown(true);
    processEvents();
    acceptNotice();
    processEvents();
    // The main view makes a new tab once the notice is accepted; left on the notice's tab,
    // the question is never answered.
    std::unique_ptr<RemainingPrayerTimeViewModel> tab;
    if (path.position == FirstPosition::Unanswered) {
        tab = std::move(notice);
    } else {
        notice.reset();
        tab = std::make_unique<RemainingPrayerTimeViewModel>();
        tab->setShown(true);
        processEvents();
    }
    RemainingPrayerTimeViewModel &home = *tab;
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);
    EXPECT_EQ(home.alertKind(), Alert::None);
    runSeconds(home, RemainingPrayerTimeViewModel::kCityTickSeconds);
    ASSERT_TRUE(home.manualLocationShown());
    EXPECT_FALSE(store().contains(key)) << "nothing decided before the location screen's question";
    if (path.position != FirstPosition::Unanswered) {
        store().setInt(key, int(path.position == FirstPosition::Allowed
                                    ? DeviceLocationManager::Authorization::AuthorizedWhenInUse
                                    : DeviceLocationManager::Authorization::Denied));
        processEvents();
    }
    if (path.screenClosedFirst) {
        home.closeManualLocation();
        processEvents();
        EXPECT_EQ(home.promptKind(), Prompt::NoPrompt) << "before the first place";
        if (path.position == FirstPosition::Refused) {
            ASSERT_EQ(home.alertKind(), Alert::LocationRefused);
            if (path.button == RefusalButton::NotNow)
                home.alertSecondaryAction();
            else
                home.alertPrimaryAction();
            processEvents();
        }
        runSeconds(home, RemainingPrayerTimeViewModel::kCityTickSeconds);
        ASSERT_TRUE(home.manualLocationShown()) << "the location screen comes back for the place";
    }
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);

    chooseParis();
    home.closeManualLocation();
    processEvents();
    EXPECT_EQ(home.alertKind(), Alert::None) << "no refusal over a place chosen by hand";
    // The save the new place asks for runs under the recomputation cover.
    store().setInt("save_alarm_state", 1);
    installed.service.saveWeek();
    processEvents();
    EXPECT_EQ(desktop.authorizationStatus(), AuthorizationStatus::NotDetermined);
    EXPECT_GT(desktop.waitingForDecision(), 0) << "the seven-day save waits for the answer";
    EXPECT_TRUE(desktop.pendingRequests().isEmpty());
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt) << "under the recomputation cover";
    store().setBool("is_time_calculation_progress", false);
    processEvents();
    ASSERT_EQ(home.promptKind(), Prompt::NotificationPrompt);
    EXPECT_FALSE(home.manualLocationShown());
    runSeconds(home, RemainingPrayerTimeViewModel::kPermissionTickSeconds);
    EXPECT_EQ(home.promptKind(), Prompt::NotificationPrompt);
    EXPECT_EQ(desktop.authorizationStatus(), AuthorizationStatus::NotDetermined);

    home.answerPrompt(allow);
    processEvents();
    EXPECT_EQ(desktop.authorizationStatus(), allow ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied);
    EXPECT_EQ(desktop.waitingForDecision(), 0);
    EXPECT_EQ(store().boolValue("notification_permission_denied"), !allow);
    EXPECT_EQ(desktop.pendingRequests().isEmpty(), !allow) << "the week is armed once allowed";
    runSeconds(home, 2 * RemainingPrayerTimeViewModel::kPermissionTickSeconds);
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt) << "asked once";
    EXPECT_EQ(settingsOpened, path.button == RefusalButton::Settings ? 1 : 0);

    home.setShown(false);
    processEvents();
    tab.reset();
    HomeFunctions::setAppSettingsOpener({});
}

// Closed at the question: nothing is decided and nothing armed, and the next start asks
// again; the answer given then arms the week. Before, the first start's save recorded
// "allowed" for good.
TEST_F(FirstRunQuestionTest, QuitAtTheQuestionAsksAgainAtTheNextStart)
{
    firstPlaceSettled();
    const QString file = tempPath(QStringLiteral("notifications.sqlite"));
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "next start");
        LinuxNotificationCenter desktop(std::make_unique<NotificationStore>(file), notifier, player);
        NotificationCenter::setCurrent(&desktop);
        HomeRefreshService service(nullptr);
        HomeRefreshService::setInstance(&service);
        store().setInt("save_alarm_state", 1);  // as every start writes it
        {
            RemainingPrayerTimeViewModel home;
            home.setShown(true);
            processEvents();
            service.saveWeek();
            processEvents();
            ASSERT_EQ(home.promptKind(), Prompt::NotificationPrompt);
            EXPECT_EQ(desktop.authorizationStatus(), AuthorizationStatus::NotDetermined);
            EXPECT_TRUE(desktop.pendingRequests().isEmpty());
            if (start == 1) {
                home.answerPrompt(true);
                processEvents();
                EXPECT_EQ(desktop.authorizationStatus(), AuthorizationStatus::Authorized);
                EXPECT_FALSE(desktop.pendingRequests().isEmpty());
            }
            home.setShown(false);
            processEvents();
        }
        HomeRefreshService::setInstance(nullptr);
        NotificationCenter::setCurrent(&center);
    }
}

// The home tab after the notice, online, with no place yet and the first-open defaults
// as they stand ("location_permission_denied" true): while the position question waits
// for its answer (after a quit at it, the next start shows the tab until the location
// screen asks again) the place line points to the city search, not that access was
// refused, and shows no spinner, as nothing is looked up before the answer. A refusal
// given is told, on the line and by its alert. Before, the first-open default was read
// as a refusal.
TEST_F(FirstRunQuestionTest, ThePlaceLineTellsARefusalOnlyOnceOneIsGiven)
{
    using A = DeviceLocationManager::Authorization;
    using Line = ButtonLocationManuallyAndAutomaticallyViewModel;
    const struct
    {
        const char *name;
        std::optional<A> decision;
        bool told;
    } rows[] = {
        {"not answered", std::nullopt, false},
        {"refused", A::Denied, true},
        {"allowed", A::AuthorizedWhenInUse, false},
    };
    const QString key = QString::fromLatin1(DeviceLocationManager::kAuthorizationKey);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        StartupSettings::writeFirstOpenDefaults(store());
        ASSERT_TRUE(store().boolValue("location_permission_denied"));
        acceptNotice();
        store().setBool("network_device", true);
        store().remove("msg_location_red_not");
        if (row.decision)
            store().setInt(key, int(*row.decision));
        else
            store().remove(key);

        RemainingPrayerTimeViewModel home;
        Line line;
        const auto followHome = [&] {
            line.setYourPositionCity(home.placeText());
            line.setCheckMsgLocation(store().string("msg_location_red_not"));
        };
        home.setShown(true);
        processEvents();
        for (int second = 0; second <= RemainingPrayerTimeViewModel::kCityTickSeconds; ++second) {
            SCOPED_TRACE(testing::Message() << second << " s");
            followHome();
            EXPECT_EQ(line.label() == Line::AccessDenied, row.told);
            EXPECT_EQ(line.note() == QLatin1String("LOCATION_DENIED"), row.told);
            if (!row.decision) {
                EXPECT_EQ(line.label(), Line::NoPlace) << "nothing is looked up before the question is answered";
            }
            EXPECT_EQ(home.alertKind(), row.told ? Alert::LocationRefused : Alert::None);
            runSeconds(home, 1);
        }
        if (!row.decision) {
            EXPECT_TRUE(home.manualLocationShown()) << "the location screen asks again";
        }
        // Nothing is decided for the user, and the stored default stays as it was.
        EXPECT_EQ(store().contains(key), row.decision.has_value());
        EXPECT_EQ(store().boolValue("location_permission_denied"), row.decision != A::AuthorizedWhenInUse);
        home.setShown(false);
        processEvents();
    }
}

// Once asked, a question stays on top until it is answered: a location screen that would
// open (a place a damaged store left unreadable, found by the next refresh) waits for the
// answer, then opens.
TEST_F(FirstRunQuestionTest, NoLocationScreenOpensOverAQuestion)
{
    firstPlaceSettled();
    RemainingPrayerTimeViewModel home;
    home.setShown(true);
    processEvents();
    ASSERT_EQ(home.promptKind(), Prompt::NotificationPrompt);

    store().setString("latitude", "north");
    store().setInt("permission_auto_refresh_home_value", 9);
    processEvents();
    runSeconds(home, RemainingPrayerTimeViewModel::kCityTickSeconds);
    EXPECT_FALSE(home.manualLocationShown());
    EXPECT_EQ(home.promptKind(), Prompt::NotificationPrompt);

    home.answerPrompt(true);
    processEvents();
    EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);
    EXPECT_TRUE(home.manualLocationShown());
    EXPECT_EQ(center.authorizationStatus(), AuthorizationStatus::Authorized);
    home.setShown(false);
    processEvents();
}

// The position refused on the application's page of its permissions, the location screen
// open across a permission check, then a city picked by hand: the alert that says the
// position is refused goes with the place that followed the device, the notification
// question comes on its own, and its answer opens no location screen. Before, the alert
// stayed over the new place, hid the question, and its "Not now" followed by "Allow"
// opened the empty location screen again.
TEST_F(FirstRunQuestionTest, ACityPickedByHandTakesTheLocationAlertAway)
{
    acceptNotice();
    AppPermissionsViewModel page;
    page.setPositionAllowed(false);
    processEvents();
    RemainingPrayerTimeViewModel home;
    home.setShown(true);
    processEvents();
    ASSERT_EQ(home.alertKind(), Alert::LocationRefused);
    home.alertSecondaryAction();
    processEvents();
    ASSERT_TRUE(home.manualLocationShown());
    runSeconds(home, RemainingPrayerTimeViewModel::kPermissionTickSeconds);
    ASSERT_TRUE(home.manualLocationShown());

    chooseParis();
    home.closeManualLocation();
    processEvents();
    store().setBool("is_time_calculation_progress", false);
    processEvents();
    EXPECT_EQ(home.alertKind(), Alert::None);
    ASSERT_EQ(home.promptKind(), Prompt::NotificationPrompt);
    home.answerPrompt(true);
    processEvents();
    EXPECT_EQ(center.authorizationStatus(), AuthorizationStatus::Authorized);
    runSeconds(home, 2 * RemainingPrayerTimeViewModel::kPermissionTickSeconds);
    EXPECT_FALSE(home.manualLocationShown()) << "no location screen opens unasked";
    EXPECT_EQ(home.alertKind(), Alert::None);
    EXPECT_EQ(store().string("city_country"), QStringLiteral("Paris"));
    home.setShown(false);
    processEvents();
}

// Notifications allowed on the application's page of its permissions while the question
// waits: the question ends, and a click on its "Don't allow" that comes after changes
// nothing; the week the page armed stays armed and allowed. Before, the question came
// back and its answer replaced the choice just made, so the armed week rang nothing.
TEST_F(FirstRunQuestionTest, AChoiceMadeOnThePermissionsPageEndsTheWaitingQuestion)
{
    InstalledDesktop installed(center);
    LinuxNotificationCenter &desktop = installed.centre;
    firstPlaceSettled();
    {
        RemainingPrayerTimeViewModel home;
        home.setShown(true);
        processEvents();
        ASSERT_EQ(home.promptKind(), Prompt::NotificationPrompt);

        AppPermissionsViewModel page;
        page.setNotificationsAllowed(true);
        installed.service.saveWeek();
        processEvents();
        ASSERT_EQ(desktop.authorizationStatus(), AuthorizationStatus::Authorized);
        const qsizetype armed = desktop.pendingRequests().size();
        ASSERT_GT(armed, 0);
        EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);

        home.answerPrompt(false);
        processEvents();
        runSeconds(home, 2 * RemainingPrayerTimeViewModel::kPermissionTickSeconds);
        EXPECT_EQ(home.promptKind(), Prompt::NoPrompt);
        EXPECT_EQ(desktop.authorizationStatus(), AuthorizationStatus::Authorized);
        EXPECT_FALSE(store().boolValue("notification_permission_denied"));
        EXPECT_EQ(desktop.pendingRequests().size(), armed);
        home.setShown(false);
        processEvents();
    }
}

} // namespace
