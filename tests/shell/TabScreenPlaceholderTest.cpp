#include "ShellAppFixture.h"
#include "shell/TabScreenPlaceholderViewModel.h"
#include "coordinators/HomeRefreshService.h"
#include "platform/WidgetCenter.h"

// Until the home screens arrive, the next-prayer tab's stand-in asks the home refresh
// service for a refresh each time it comes on screen; the other tabs leave it alone.
namespace {

class TabScreenPlaceholderTest : public ShellAppTest
{
protected:
    void SetUp() override
    {
        ShellAppTest::SetUp();
        WidgetCenter::setCurrent(&m_widgets);
    }
    void TearDown() override
    {
        WidgetCenter::setCurrent(nullptr);
        ShellAppTest::TearDown();
    }

    FakeWidgetCenter m_widgets;
};

TEST_F(TabScreenPlaceholderTest, OnlyTheNextPrayerTabAsksForARefresh)
{
    store().setDouble("latitude", 48.85341);
    store().setDouble("longitude", 2.3488);
    store().setDouble("utc_offset", 1.0);
    store().setString("time_zone", "Europe/Paris");
    HomeRefreshService home(nullptr);
    HomeRefreshService::setInstance(&home);
    for (int tag : {1, 2, 3, 4}) {
        TabScreenPlaceholderViewModel vm;
        vm.setTag(tag);
        vm.appear();
        EXPECT_FALSE(home.isSaveScheduled()) << tag;
    }
    EXPECT_FALSE(store().contains("prayer_time_fajr"));

    TabScreenPlaceholderViewModel vm;
    vm.setTag(0);
    vm.appear();
    EXPECT_TRUE(home.isSaveScheduled());
    EXPECT_TRUE(store().contains("prayer_time_fajr"));
    HomeRefreshService::setInstance(nullptr);
}

} // namespace
