#include "engine/AlarmEntry.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "engine/PrayerCalculation.h"
#include "coordinators/SavePrayerTimes.h"
#include "SaveTestSupport.h"
#include "coordinators/StartupSettings.h"

// From a fresh store to a delivered athan: the start-up settings, one seven-day save on
// the desktop's notification centre (persisted requests, a fake desktop and player),
// then the clock at the prayer's minute.
namespace {

class EndToEndTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        m_centre = std::make_unique<LinuxNotificationCenter>(
            std::make_unique<NotificationStore>(tempPath("notifications.sqlite")), m_notifier, m_player);
        NotificationCenter::setCurrent(m_centre.get());
    }
    void TearDown() override
    {
        m_centre.reset();
        SaveTest::TearDown();
    }

    FakeDesktopNotifier m_notifier;
    FakeAudioPlayer m_player;
    std::unique_ptr<LinuxNotificationCenter> m_centre;
};

TEST_F(EndToEndTest, OneSaveThenThePrayerMinuteDeliversOneAthan)
{
    const QDate today(2026, 3, 10);
    setLocalNow(today, QTime(0, 30), "Asia/Riyadh");

    // A fresh store with a place chosen by hand, then the main view's first appearance.
    store().setString("city_country", "Makkah");
    store().setString("code_country", "SA");
    store().setDouble("latitude", 21.42664);
    store().setDouble("longitude", 39.82563);
    store().setDouble("altitude", 333.0);
    store().setDouble("utc_offset", 3.0);
    StartupSettings::applyStartupSettings();
    ASSERT_EQ(store().intValue("save_alarm_state"), 1);

    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    // 31 counted: 30 athans of five days and the notice, all in the future here.
    EXPECT_EQ(m_centre->pendingRequests().size(), 31);

    // The same store and settings compute today's Fajr.
    const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), today);
    const HourMinute fajr = clockTextParts(times.fajr);
    const QString clockText = QStringLiteral("%1:%2").arg(fajr.hour).arg(fajr.minute, 2, 10, QLatin1Char('0'));

    setLocalNow(today, QTime(fajr.hour, fajr.minute).addSecs(-60), "Asia/Riyadh");
    EXPECT_EQ(m_centre->deliverDue(), 0);

    setLocalNow(today, QTime(fajr.hour, fajr.minute, 5), "Asia/Riyadh");
    EXPECT_EQ(m_centre->deliverDue(), 1);
    ASSERT_EQ(m_notifier.shown().size(), 1);
    EXPECT_EQ(m_notifier.shown()[0].title, QStringLiteral("Tuvalek(%1)").arg(clockText));
    EXPECT_EQ(m_notifier.shown()[0].body, "Makkah | Athan of Fajr");
    EXPECT_EQ(m_player.played(), QStringList{"1_Athan Makkah.m4a"});

    // Delivered once: the same minute again delivers nothing.
    EXPECT_EQ(m_centre->deliverDue(), 0);
    EXPECT_EQ(m_centre->pendingRequests().size(), 30);
}

TEST_F(EndToEndTest, RefusedInTheApplicationArmsNothing)
{
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());
    m_centre->setUserDecision(false);
    store().setInt("save_alarm_state", 1);
    testing::internal::CaptureStdout();
    SavePrayerTimes().savePrayerTimesForDays(7);
    processEvents();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(m_centre->pendingRequests().isEmpty());
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
}

} // namespace
