#include "coordinators/HomeRefreshService.h"
#include "coordinators/RearmScheduler.h"

#include "SaveTestSupport.h"

#include <QSignalSpy>
#include <QTest>

// The prompt re-arm after a settings change: removal at once, one save per burst, run by
// the application's home refresh service when there is one.
namespace {

using RearmSchedulerTest = SaveTest;

TEST_F(RearmSchedulerTest, BurstRemovesAtOnceAndSavesOnceThroughTheHomeRefresh)
{
    storeMakkah(store());
    HomeRefreshService service(nullptr);
    HomeRefreshService::setInstance(&service);
    QSignalSpy saved(&service, &HomeRefreshService::weekSaved);
    QSignalSpy rearmed(&RearmScheduler::instance(), &RearmScheduler::rearmed);
    testing::internal::CaptureStdout();

    for (int i = 0; i < 3; ++i) {
        RearmScheduler::instance().request();
        EXPECT_EQ(center().removeAllCount(), i + 1);
        EXPECT_EQ(store().intValue("save_alarm_state"), 1);
        QTest::qWait(RearmScheduler::kDebounceMs / 4);
    }
    EXPECT_EQ(saved.count(), 0);
    QTest::qWait(RearmScheduler::kDebounceMs + 200);
    processEvents();
    testing::internal::GetCapturedStdout();

    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(rearmed.count(), 1);
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
    EXPECT_FALSE(store().string("prayer_time_fajr").isEmpty());
    EXPECT_FALSE(center().pendingRequests().isEmpty());
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 1);
    HomeRefreshService::setInstance(nullptr);
}

TEST_F(RearmSchedulerTest, QuittingRunsAWaitingSave)
{
    storeMakkah(store());
    testing::internal::CaptureStdout();
    RearmScheduler::instance().request();
    ASSERT_TRUE(RearmScheduler::instance().isPending());
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit");
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(RearmScheduler::instance().isPending());
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
}

} // namespace
