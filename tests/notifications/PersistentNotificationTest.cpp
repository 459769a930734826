#include "platform/FakeNotificationCenter.h"
#include "TuvalekTest.h"
#include "notifications/PersistentNotificationViewModel.h"

// The persistent-notification choice: stored only, marks from the stored timing.
namespace {

class PersistentNotificationTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
    }
    void TearDown() override
    {
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }
    FakeNotificationCenter m_center;
};

TEST_F(PersistentNotificationTest, MarksFromTheStoredChoice)
{
    const struct { int on; int minutes; bool shownOn; int row; } cases[] = {
        {-1, -1, false, 0}, {0, 45, false, 0}, {1, 0, true, 0},
        {1, 30, true, 1},   {1, 45, true, 2},  {1, 15, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.minutes);
        store().remove("persistent_notification");
        store().remove("persistent_notification_with_time");
        if (c.on >= 0)
            store().setBool("persistent_notification", c.on == 1);
        if (c.minutes >= 0)
            store().setInt("persistent_notification_with_time", c.minutes);
        PersistentNotificationViewModel vm;
        EXPECT_TRUE(vm.turnedOn()) << "on, first row, until shown";
        vm.appear();
        EXPECT_EQ(vm.turnedOn(), c.shownOn);
        EXPECT_EQ(vm.selectedIndex(), c.row);
    }
    EXPECT_EQ(store().intValue("persistent_notification_with_time"), 15) << "kept until a row is tapped";
}

TEST_F(PersistentNotificationTest, TapsStoreOnlyTheChoice)
{
    store().setBool("persistent_notification", true);
    PersistentNotificationViewModel vm;
    vm.appear();
    vm.choose(2);
    EXPECT_EQ(store().intValue("persistent_notification_with_time"), 45);
    EXPECT_EQ(vm.selectedIndex(), 2);

    vm.setTurnedOn(false);
    EXPECT_FALSE(store().boolValue("persistent_notification"));
    EXPECT_EQ(store().intValue("persistent_notification_with_time"), 45);
    vm.setTurnedOn(true);
    EXPECT_TRUE(store().boolValue("persistent_notification"));
    EXPECT_EQ(vm.selectedIndex(), 2);
    processEvents();
    // Nothing is armed or removed for it.
    EXPECT_EQ(m_center.removeAllCount(), 0);
    EXPECT_FALSE(store().contains("save_alarm_state"));
}

} // namespace
