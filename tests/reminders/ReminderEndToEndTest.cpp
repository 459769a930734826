/*
 * Follows one reminder from the form to its delivery, with a real notification centre over a
 * temporary database and fakes in place of the desktop notifier and the audio player. The list's
 * week-save signal is wired to the home refresh service, whose pending save is flushed by hand.
 * The test then works out the due minute from the prayer calculation and moves the clock around it
 * to count deliveries.
 */
#include "engine/AlarmEntry.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "engine/PrayerCalculation.h"
#include "coordinators/HomeRefreshService.h"
#include "RemindersFixture.h"

// From the add form to a delivered reminder: the list's add action, the form's SAVE,
// the seven-day save the list runs afterwards, then the clock at the reminder's minute.
namespace {

class ReminderEndToEndTest : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        m_centre = std::make_unique<LinuxNotificationCenter>(
            std::make_unique<NotificationStore>(tempPath("notifications.sqlite")), m_notifier, m_player);
        // The user allowed notifications when the application asked.
        m_centre->setUserDecision(true);
        NotificationCenter::setCurrent(m_centre.get());
    }
    void TearDown() override
    {
        // The current centre is unset before it is destroyed, so that nothing reaches a dead
        // object through it.
        NotificationCenter::setCurrent(nullptr);
        m_centre.reset();
        SaveTest::TearDown();
    }

    // Both fakes are declared before the centre, which is built on them, so they outlive it.
    FakeDesktopNotifier m_notifier;
    FakeAudioPlayer m_player;
    std::unique_ptr<LinuxNotificationCenter> m_centre;
};

TEST_F(ReminderEndToEndTest, TenMinutesBeforeAsrEveryDayRingsOnce)
{
    const QDate today(2026, 3, 10);
    // Half past midnight lies before the day's prayers, so today's Asr reminder is still ahead.
    setLocalNow(today, QTime(0, 30), "Asia/Riyadh");
    storeMakkah(store());

    HomeRefreshService home(nullptr);
    RemindersViewModel list(&store(), m_centre.get());
    QObject::connect(&list, &RemindersViewModel::weekSaveRequested, &home, &HomeRefreshService::requestRefresh);
    list.appear();
    ASSERT_TRUE(list.isEmpty());
    list.addReminder();
    ASSERT_TRUE(list.addShown());
    {
        ReminderFormViewModel form(&store(), m_centre.get());
        form.appear();
        form.setName("Istighfar");
        // Index 3 is Asr, counting Fajr, Sunrise, Dhuhr, Asr from 0.
        form.toggleApplyTo(3);
        for (int d = 0; d < 7; ++d)
            form.toggleRepeatOn(d);
        // Unit and direction stay at the form's defaults, minutes and before.
        form.setEnterTime("10");
        ASSERT_TRUE(form.saveReminder());
    }
    list.coverClosed();
    processEvents();
    // The save follows 3 s later; it runs at once here.
    ASSERT_TRUE(home.isSaveScheduled());
    EXPECT_EQ(list.rowsModel().numbers(), QList<int>{1});
    home.flushPendingSave();
    processEvents();

    const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(), today);
    const HourMinute asr = clockTextParts(times.asr);
    // Ten minutes are 600 seconds: an Asr at 15:30 would make the reminder due at 15:20.
    const QTime due = QTime(asr.hour, asr.minute).addSecs(-10 * 60);

    setLocalNow(today, due.addSecs(-60), "Asia/Riyadh");
    // Whatever fell due up to a minute earlier is delivered and cleared here, so the counts below
    // belong to the reminder alone.
    m_centre->deliverDue();
    m_notifier.clear();
    m_player.clear();

    setLocalNow(today, due.addSecs(5), "Asia/Riyadh");
    EXPECT_EQ(m_centre->deliverDue(), 1);
    ASSERT_EQ(m_notifier.shown().size(), 1);
    EXPECT_EQ(m_notifier.shown()[0].title, "Istighfar");
    EXPECT_EQ(m_player.played(), QStringList{"10Alarm clock.m4a"});
    // A second pass at the same time finds nothing: a delivered reminder is not due again.
    EXPECT_EQ(m_centre->deliverDue(), 0);
}

} // namespace
