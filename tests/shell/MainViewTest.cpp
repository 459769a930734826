#include "shell/MainViewViewModel.h"
#include "ShellAppFixture.h"
#include "shell/ToolbarBottomViewModel.h"

namespace {

using MainViewTest = ShellAppTest;

// The tab table: tag, screen, tab picture and the setting that hides the tab.
TEST_F(MainViewTest, TabTable)
{
    const struct
    {
        int tag;
        const char *screen;
        const char *icon;
        const char *hideKey;
    } expected[] = {
        {0, "RemainingPrayerTimeView", "clock.fill", "is_disabled_home"},
        {1, "PrayerTimesView", "text.justify", "is_disabled_prayer_list"},
        {2, "RemindersView", "alarm", "is_disabled_prayer_reminders"},
        {3, "WorldCitiesView", "network", "is_disabled_prayer_world_cities"},
        {4, "QiblaView", "safari", "is_disabled_prayer_world_qibla"},
    };
    ASSERT_EQ(MainViewViewModel::kTabs.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(MainViewViewModel::kTabs[i].tag, expected[i].tag);
        EXPECT_STREQ(MainViewViewModel::kTabs[i].screen, expected[i].screen);
        EXPECT_STREQ(MainViewViewModel::kTabs[i].icon, expected[i].icon);
        EXPECT_STREQ(MainViewViewModel::kTabs[i].hideKey, expected[i].hideKey);
    }
}

TEST_F(MainViewTest, HiddenTabsLeaveTheOthersInOrder)
{
    MainViewViewModel vm;
    EXPECT_EQ(vm.visibleTags(), (QList<int>{0, 1, 2, 3, 4}));

    store().setBool("is_disabled_prayer_reminders", true);
    processEvents();
    EXPECT_EQ(vm.tabsModel().tags(), (QList<int>{0, 1, 3, 4}));
    EXPECT_EQ(vm.tabsModel().data(vm.tabsModel().index(2), MainViewTabsModel::IconRole).toString(), "network");

    store().setBool("is_disabled_home", true);
    store().setBool("is_disabled_prayer_world_qibla", true);
    processEvents();
    EXPECT_EQ(vm.tabsModel().tags(), (QList<int>{1, 3}));

    store().setBool("is_disabled_prayer_reminders", false);
    processEvents();
    EXPECT_EQ(vm.tabsModel().tags(), (QList<int>{1, 2, 3}));
}

// Which content the main view shows for the notice and look-editor flags.
TEST_F(MainViewTest, NoticeShowsTheNextPrayerScreenAloneAndTheLookEditorHidesTheTabBar)
{
    struct Row
    {
        bool notice;
        bool lookEditor;
        bool alone;
        bool tabBar;
    };
    const Row rows[] = {
        {false, false, false, true},
        {true, false, true, false},
        {true, true, true, false},
        {false, true, false, false},
    };
    MainViewViewModel vm;
    for (const Row &row : rows) {
        store().setBool("show_important_notice", row.notice);
        store().setBool("look_cus_dis_home", row.lookEditor);
        processEvents();
        EXPECT_EQ(vm.nextPrayerAlone(), row.alone) << row.notice << row.lookEditor;
        EXPECT_EQ(vm.tabBarVisible(), row.tabBar) << row.notice << row.lookEditor;
    }
}

// Every showing applies the start-up settings (they close the menu and ask for
// re-arming) and selects the stored tab; returning to the main view reuses it.
TEST_F(MainViewTest, ReturningShowsTheSameMainViewOnTheStoredTab)
{
    store().setBool("first_open_app", true);
    store().setInt("first_open", 1);
    store().setInt("tag_view", 1);
    store().setBool("clicked_menu_bar", true);

    MainViewViewModel vm;
    vm.appear();
    EXPECT_TRUE(vm.shown());
    EXPECT_EQ(vm.selectedTab(), 1);
    EXPECT_EQ(vm.selectedRow(), 1);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_FALSE(store().boolValue("clicked_menu_bar"));
    // What is pending stays armed until the save replaces it.
    EXPECT_EQ(center().removeAllCount(), 0);

    // A list-editing screen closes: it writes the tab it belongs to and asks for the
    // main view.
    store().setInt("save_alarm_state", 0);
    store().setInt("tag_view", 3);
    MainViewPresenter::instance()->presentMainView();
    EXPECT_EQ(vm.appearances(), 2);
    EXPECT_EQ(vm.selectedTab(), 3);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(center().removeAllCount(), 0);
}

TEST_F(MainViewTest, FirstShowingWritesTheDefaultsThatPutUpTheNotice)
{
    store().setBool("first_open_app", true);
    MainViewViewModel vm;
    vm.appear();
    processEvents();
    EXPECT_EQ(store().intValue("first_open"), 1);
    EXPECT_TRUE(vm.nextPrayerAlone());
    EXPECT_EQ(vm.selectedTab(), 0);
}

// The toolbar of the list-editing screens highlights the list being edited; the other
// icons are faint, since the row takes no taps (at 0.6 they looked like working tabs).
TEST_F(MainViewTest, ToolbarHighlightsTheEditedList)
{
    const struct
    {
        const char *stored;
        bool reminders;
    } rows[] = {{"reminders", true}, {"worldCities", false}, {"", false}, {"anything", false}};
    for (const auto &row : rows) {
        store().setString("state_change_order", row.stored);
        ToolbarBottomViewModel vm;
        EXPECT_EQ(vm.colorInReminders(), "");
        vm.highlightCurrentList();
        EXPECT_EQ(vm.colorInReminders(), row.reminders ? "#2EB3E2" : "") << row.stored;
        EXPECT_EQ(vm.colorInWorldCities(), row.reminders ? "" : "#2EB3E2") << row.stored;
        EXPECT_DOUBLE_EQ(vm.opacityInReminders(), row.reminders ? 10.0 : vm.idleOpacity());
        EXPECT_DOUBLE_EQ(vm.opacityInWorldCities(), row.reminders ? vm.idleOpacity() : 10.0);
        EXPECT_LE(vm.idleOpacity(), 0.25);
    }
}

} // namespace
