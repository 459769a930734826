#include "platform/DeviceLocationManager.h"
#include "settings/LanguageSettingsViewModel.h"
#include "shell/MainViewViewModel.h"
#include "shell/MenuBarViewModel.h"
#include "shell/MenuHostViewModel.h"
#include "ShellAppFixture.h"

namespace {

using SideMenuTest = ShellAppTest;

// The menu opens from a tab screen's button and closes on every host whenever anyone
// writes "clicked_menu_bar" false: the dim layer, a language choice, the start-up
// settings of the main view.
TEST_F(SideMenuTest, OpensAndClosesThroughClickedMenuBar)
{
    MenuHostViewModel nextPrayer;
    MenuHostViewModel prayerTimes;

    nextPrayer.openMenu();
    EXPECT_TRUE(nextPrayer.menuOpen());
    EXPECT_TRUE(store().boolValue("clicked_menu_bar"));

    MenuBarViewModel menu;
    menu.appear();
    EXPECT_TRUE(menu.onAppearMenuScreen());
    processEvents();
    EXPECT_TRUE(nextPrayer.menuOpen());

    // A tap outside the panel.
    menu.closeMenu();
    EXPECT_TRUE(nextPrayer.menuOpen());  // the change arrives after the tap's handler
    processEvents();
    EXPECT_FALSE(nextPrayer.menuOpen());
    EXPECT_FALSE(prayerTimes.menuOpen());

    // A language picked in the chooser that the menu opened.
    prayerTimes.openMenu();
    processEvents();
    LanguageSettingsViewModel chooser;
    chooser.choose(3);
    processEvents();
    EXPECT_FALSE(prayerTimes.menuOpen());

    // The main view shown again.
    prayerTimes.openMenu();
    processEvents();
    store().setInt("first_open", 1);
    MainViewViewModel mainView;
    mainView.appear();
    processEvents();
    EXPECT_FALSE(prayerTimes.menuOpen());
}

TEST_F(SideMenuTest, OpeningStopsTheSharedLocationUpdates)
{
    DeviceLocationManager *manager = sharedLocationDataManager().locationManager();
    auto &source = sharedPosition();
    manager->startUpdatingLocation();
    ASSERT_TRUE(source.isUpdating());

    MenuBarViewModel menu;
    menu.appear();
    EXPECT_FALSE(source.isUpdating());
}

// Colours by appearance, place icon and look (the dim layer is set only on a change of
// appearance while the menu is open).
TEST_F(SideMenuTest, ColoursFollowTheLook)
{
    struct Row
    {
        int darkLight;
        const char *imagePosition;
        int look;
        const char *text;
        const char *icon;
        const char *panel;
    };
    const Row rows[] = {
        {1, "location", 3, "#FFFFFF", "pin_white", "#144454"},
        {1, "location", 2, "#FFFFFF", "pin_white", "#144454"},
        {1, "baseline_push_pin", 1, "#FFFFFF", "baseline_white", "#181818"},
        {0, "location", 3, "#000000", "pin", "#dfdbd2"},
        {0, "location", 2, "#000000", "pin", "#ccdce7"},
        {0, "", 1, "#000000", "baseline_black", "#FFFFFF"},
        {5, "location", 0, "#000000", "pin", "#FFFFFF"},
    };
    for (const Row &row : rows) {
        const MenuBarViewModel::Colors colors =
            MenuBarViewModel::colorsFor(row.darkLight, row.imagePosition, row.look);
        EXPECT_EQ(colors.textColor, row.text);
        EXPECT_EQ(colors.imagePosition, row.icon);
        EXPECT_EQ(colors.backgroundColor, row.panel);
    }
}

TEST_F(SideMenuTest, SwitchingAppearanceWhileOpenRecoloursTheDimLayer)
{
    store().setInt("dark_light", 1);
    store().setInt("look_customization", 3);
    store().setString("image_position", "location");
    MenuBarViewModel menu;
    menu.appear();
    EXPECT_EQ(menu.backgroundColor(), "#144454");
    EXPECT_EQ(menu.imagePosition(), "pin_white");
    EXPECT_EQ(menu.backgroundZStack(), "");  // black at first

    store().setInt("dark_light", 0);
    processEvents();
    EXPECT_EQ(menu.textColor(), "#000000");
    EXPECT_EQ(menu.imagePosition(), "pin");
    EXPECT_EQ(menu.backgroundColor(), "#dfdbd2");
    EXPECT_EQ(menu.backgroundZStack(), "#000000");

    store().setInt("dark_light", 1);
    processEvents();
    EXPECT_EQ(menu.backgroundZStack(), "#FFFFFF");
}

// The look editor is drawn inside the menu until it writes "click_analog_clock" false;
// the main view gives its tabs back on the false "look_cus_dis_home".
TEST_F(SideMenuTest, LookEditorStaysInsideTheMenuUntilItIsLeft)
{
    MenuBarViewModel menu;
    menu.appear();
    menu.openLookCustomization();
    EXPECT_TRUE(menu.isClickedLookCustomization());
    EXPECT_TRUE(store().boolValue("click_analog_clock"));
    EXPECT_TRUE(store().boolValue("look_cus_dis_home"));

    store().setBool("click_analog_clock", false);
    store().setBool("look_cus_dis_home", false);
    processEvents();
    EXPECT_FALSE(menu.isClickedLookCustomization());
    EXPECT_TRUE(menu.onAppearMenuScreen());
}

TEST_F(SideMenuTest, PresentsOneScreenAtATimeAndStaysOpen)
{
    MenuBarViewModel menu;
    menu.appear();
    menu.present(MenuBarViewModel::About);
    EXPECT_EQ(menu.presented(), MenuBarViewModel::About);
    menu.dismissPresented();
    EXPECT_EQ(menu.presented(), MenuBarViewModel::None);
    EXPECT_TRUE(store().boolValue("clicked_menu_bar"));
}

TEST_F(SideMenuTest, LinksOpenTheirPages)
{
    MenuBarViewModel menu;
    menu.openAppStorePage();
    menu.openPrivacyPage();
    menu.openWebsite();
    const QList<QUrl> urls = opener().openedUrls();
    ASSERT_EQ(urls.size(), 3);
    for (const QUrl &url : urls) {
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), "https");
    }
    EXPECT_TRUE(urls.at(1).path().endsWith("tuvalekprivacy.html"));
}

} // namespace
