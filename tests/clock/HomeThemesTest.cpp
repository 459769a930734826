#include "TuvalekTest.h"

#include "clock/HomeThemes.h"

namespace {

class HomeThemesTest : public TuvalekTest
{
protected:
    HomeThemes load(int look, int darkLight, const QString &face, int group)
    {
        store().setInt(QStringLiteral("look_customization"), look);
        store().setInt(QStringLiteral("dark_light"), darkLight);
        store().setString(QStringLiteral("choose_clock"), face);
        store().setInt(QStringLiteral("tab_num_bottom_clock"), group);
        store().setString(QStringLiteral("select_clock_image_background"), QStringLiteral("clock_bg_9"));
        store().setString(QStringLiteral("select_second_indicator_style"), QStringLiteral("yellowWithoutCirlce"));
        HomeThemes theme;
        theme.loadHomeTheme();
        return theme;
    }
};

struct LookRow
{
    int look;
    bool dark;
    const char *text, *prayerName, *menu, *background, *image, *hour, *minute, *arc1, *arc2;
};

TEST_F(HomeThemesTest, EachLookInLightAndDarkGivesItsColoursAndBackground)
{
    const LookRow rows[] = {
        {1, false, "#000000", "#174A5D", "#000000", "#FFFFFF", "", "#000000", "#808080", "#bae7f6", "#2EB3E2"},
        // Look 2 draws dark hands on its light dial too.
        {2, false, "#000000", "#174A5D", "#000000", "", "home_fragment_3", "#000000", "#808080", "#ffba66", "#FF8C00"},
        {3, false, "#000000", "#174A5D", "#000000", "", "home_fragment_2", "#000000", "#808080", "#FFA07A", "#FF0000"},
        {1, true, "#FFFFFF", "#FFFFFF", "#FFFFFF", "#181818", "", "#FFFFFF", "#FFFFFF", "#6da2b3", "#0f596e"},
        {2, true, "#FFFFFF", "#FFFFFF", "#FFFFFF", "", "home_fragment_dark_3", "#FFFFFF", "#FFFFFF", "#ffba66", "#FF8C00"},
        {3, true, "#FFFFFF", "#FFFFFF", "#FFFFFF", "", "home_fragment_dark_2", "#FFFFFF", "#FFFFFF", "#FFA07A", "#FF0000"},
    };
    for (const LookRow &row : rows) {
        SCOPED_TRACE(testing::Message() << "look " << row.look << (row.dark ? " dark" : " light"));
        const HomeThemes theme = load(row.look, row.dark ? 1 : 0, QStringLiteral("1_1"), 1);
        EXPECT_EQ(theme.valueLooklookCustomizationSend, row.look);
        EXPECT_EQ(theme.textColor, QString::fromLatin1(row.text));
        EXPECT_EQ(theme.colorPrayerName, QString::fromLatin1(row.prayerName));
        EXPECT_EQ(theme.menuBarColor, QString::fromLatin1(row.menu));
        EXPECT_EQ(theme.backgroundColor, QString::fromLatin1(row.background));
        EXPECT_EQ(theme.backgroundImage, QString::fromLatin1(row.image));
        EXPECT_EQ(theme.hourIndicatorColor, QString::fromLatin1(row.hour));
        EXPECT_EQ(theme.minuteIndicatorColor, QString::fromLatin1(row.minute));
        EXPECT_EQ(theme.clock_rotation1, QString::fromLatin1(row.arc1));
        EXPECT_EQ(theme.clock_rotation2, QString::fromLatin1(row.arc2));
    }
}

TEST_F(HomeThemesTest, LightLooksTakeTheChosenDialAndSecondHand)
{
    for (int look = 1; look <= 3; ++look) {
        const HomeThemes theme = load(look, 0, QStringLiteral("2_3"), 3);
        EXPECT_EQ(theme.clockImageBackground, QStringLiteral("clock_bg_9"));
        EXPECT_EQ(theme.secondIndicatorStyle, QStringLiteral("yellowWithoutCirlce"));
    }
    store().remove(QStringLiteral("select_clock_image_background"));
    HomeThemes theme;
    store().remove(QStringLiteral("select_second_indicator_style"));
    theme.loadHomeTheme();
    EXPECT_EQ(theme.clockImageBackground, QString());
    EXPECT_EQ(theme.secondIndicatorStyle, QString());
}

struct FaceRow
{
    const char *face;
    int group;
    const char *dial;
    const char *style;
};

TEST_F(HomeThemesTest, DarkLooksTakeTheDialOfTheFaceAndGroup)
{
    const FaceRow rows[] = {
        {"1_1", 1, "clock_bg_dark_7", "orangeWithoutCirlce"}, {"1_1", 2, "clock_bg_dark_2", "orangeWithoutCirlce"},
        {"1_1", 3, "clock_bg_dark_4", "goldenrodWithoutCirlce"},
        {"2_2", 1, "clock_bg_dark_1", "orangeWithCirlce"},     {"1_2", 2, "clock_bg_6", "whiteWithoutCirlce"},
        {"3_2", 3, "clock_bg_dark_9", "orangeWithoutCirlce"},
        {"1_3", 1, "clock_bg_dark_3", "#2EB3E2"},              {"2_3", 2, "clock_bg_dark_2", "#2EB3E2"},
        {"2_3", 3, "clock_bg_dark_10", "redWithoutCirlce"},
        {"1_4", 1, "clock_bg_8", "#2EB3E2"},                   {"3_4", 2, "clock_bg_8", "#2EB3E2"},
        {"2_4", 3, "clock_bg_dark_7", "goldenrodWithoutCirlce"},
        // Not a face code: the blue default whatever the group.
        {"", 1, "clock_bg_dark_2", "#2EB3E2"},                 {"4_1", 3, "clock_bg_dark_2", "#2EB3E2"},
        {"1_5", 2, "clock_bg_dark_2", "#2EB3E2"},              {"1-1", 0, "clock_bg_dark_2", "#2EB3E2"},
        {"1_10", 1, "clock_bg_dark_2", "#2EB3E2"},
    };
    for (int look = 1; look <= 3; ++look) {
        for (const FaceRow &row : rows) {
            SCOPED_TRACE(testing::Message() << "look " << look << " face " << row.face << " group " << row.group);
            const HomeThemes theme = load(look, 1, QString::fromLatin1(row.face), row.group);
            EXPECT_EQ(theme.clockImageBackground, QString::fromLatin1(row.dial));
            EXPECT_EQ(theme.secondIndicatorStyle, QString::fromLatin1(row.style));
        }
    }
}

TEST_F(HomeThemesTest, AGroupOutsideOneToThreeKeepsTheDialOfTheLastLoad)
{
    HomeThemes theme;
    store().setInt(QStringLiteral("dark_light"), 1);
    store().setInt(QStringLiteral("look_customization"), 1);
    store().setString(QStringLiteral("choose_clock"), QStringLiteral("2_3"));
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 3);
    theme.loadHomeTheme();
    EXPECT_EQ(theme.clockImageBackground, QStringLiteral("clock_bg_dark_10"));
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 0);
    theme.loadHomeTheme();
    EXPECT_EQ(theme.clockImageBackground, QStringLiteral("clock_bg_dark_10"));
    EXPECT_EQ(theme.secondIndicatorStyle, QStringLiteral("redWithoutCirlce"));
}

TEST_F(HomeThemesTest, ALookOutsideOneToThreeWritesOnlyTheTextColours)
{
    HomeThemes theme;
    store().setInt(QStringLiteral("look_customization"), 2);
    theme.loadHomeTheme();
    for (int look : {0, 4}) {
        for (int dark : {0, 1}) {
            store().setInt(QStringLiteral("look_customization"), look);
            store().setInt(QStringLiteral("dark_light"), dark);
            const QString text = theme.loadHomeTheme();
            EXPECT_EQ(text, dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"));
            EXPECT_EQ(theme.backgroundImage, QStringLiteral("home_fragment_3"));
            EXPECT_EQ(theme.clock_rotation1, QStringLiteral("#ffba66"));
        }
    }
}

TEST_F(HomeThemesTest, AnyDarkLightOtherThanOneIsLight)
{
    for (int value : {0, 2, -1}) {
        const HomeThemes theme = load(1, value, QStringLiteral("1_1"), 1);
        EXPECT_EQ(theme.backgroundColor, QStringLiteral("#FFFFFF")) << value;
    }
}

TEST_F(HomeThemesTest, TheScheduledDarkModeRunsBeforeTheLookIsRead)
{
    store().setBool(QStringLiteral("show_ui_dark_mode"), true);
    store().setBool(QStringLiteral("is_turn_on_now_dark_mode"), true);
    store().setInt(QStringLiteral("dark_light"), 0);
    HomeThemes theme;
    EXPECT_EQ(theme.loadHomeTheme(), QStringLiteral("#FFFFFF"));
}

struct CountdownRow
{
    const char *remaining;
    const char *sign;
    bool crimson;
};

TEST(CountdownColorTest, CrimsonCloseToAPrayer)
{
    const CountdownRow rows[] = {
        {"0:25", "-", true},  {"0:30", "-", true},  {"0:31", "-", false}, {"0:5", "-", true},
        {"0:31", "+", true},  {"0:39", "+", true},  {"0:40", "+", false}, {"1:05", "-", false},
        {"1:5", "-", false},  {"10:5", "-", false}, {"10:05", "-", false}, {"12:00", "-", false},
        // The home tab's elapsed minutes have no colon.
        {"5", "+", true},     {"39", "+", true},    {"59", "+", false},   {"125", "+", false},
        {"", "-", true},      {"0:-5", "-", false}, {"0:5", "", false},   {"0:5", "*", false},
        {"x:5", "-", true},   {"0:xx", "-", true},
    };
    const QString normal = QStringLiteral("#123456");
    for (const CountdownRow &row : rows) {
        const QString colour = HomeThemes::countdownColor(QString::fromLatin1(row.remaining),
                                                          QString::fromLatin1(row.sign), normal);
        EXPECT_EQ(colour, row.crimson ? QStringLiteral("#DC143C") : normal)
            << '"' << row.remaining << "\" " << row.sign;
    }
}

} // namespace
