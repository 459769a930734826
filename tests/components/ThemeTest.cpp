/*
 * Checks how two stored numbers, "dark_light" and "look_customization", become the application's
 * colours and image names. The first test calls the static palette() with fixed pairs and needs no
 * stored settings. The second builds a Theme, writes the settings behind its back and expects the
 * object to signal the change and answer with the new look.
 */
#include "components/Theme.h"

#include "TuvalekTest.h"

#include <QSignalSpy>

namespace {

using ThemeTest = TuvalekTest;

// The palette of each pair of "dark_light" and "look_customization": every screen takes
// these colours, so one row here is one look of the whole application.
TEST_F(ThemeTest, PaletteOfEachLook)
{
    struct Row
    {
        qint64 darkLight;
        qint64 look;
        const char *background;
        const char *card;
        const char *deep;
        const char *menu;
        const char *text;
    };
    // The rows also pin the fallbacks: in light mode looks 0 and 7 give the colours of look 1, and
    // a "dark_light" of 2 gives the light palette, as {2, 2} equals {0, 2}. In dark mode looks 2
    // and 3 share their colours.
    const Row rows[] = {
        {0, 1, "#EFEFEF", "#FFFFFF", "#EFEFEF", "#FFFFFF", "#000000"},
        {0, 0, "#EFEFEF", "#FFFFFF", "#EFEFEF", "#FFFFFF", "#000000"},
        {0, 2, "#ccdce7", "#FFFFFF", "#ccdce7", "#ccdce7", "#000000"},
        {0, 3, "#dfdbd2", "#FFFFFF", "#dfdbd2", "#dfdbd2", "#000000"},
        {0, 7, "#EFEFEF", "#FFFFFF", "#EFEFEF", "#FFFFFF", "#000000"},
        {1, 1, "#494747", "#363636", "#181818", "#181818", "#FFFFFF"},
        {1, 2, "#144454", "#265262", "#144454", "#144454", "#FFFFFF"},
        {1, 3, "#144454", "#265262", "#144454", "#144454", "#FFFFFF"},
        {2, 2, "#ccdce7", "#FFFFFF", "#ccdce7", "#ccdce7", "#000000"},
    };
    for (const Row &row : rows) {
        const Theme::Palette p = Theme::palette(row.darkLight, row.look);
        const std::string at = std::to_string(row.darkLight) + "/" + std::to_string(row.look);
        EXPECT_EQ(p.backgroundColor, QLatin1String(row.background)) << at;
        EXPECT_EQ(p.cardColor, QLatin1String(row.card)) << at;
        EXPECT_EQ(p.deepBackgroundColor, QLatin1String(row.deep)) << at;
        EXPECT_EQ(p.menuBackgroundColor, QLatin1String(row.menu)) << at;
        EXPECT_EQ(p.textColor, QLatin1String(row.text)) << at;
    }
}

// The singleton follows the settings as they change, whoever writes them.
TEST_F(ThemeTest, FollowsTheSettings)
{
    Theme theme;
    QSignalSpy changed(&theme, &Theme::changed);
    // Nothing has been written yet, so these are the defaults: look 1, which has no background
    // image.
    EXPECT_EQ(theme.look(), 1);
    EXPECT_EQ(theme.backgroundImage(), QString());
    store().setInt("dark_light", 1);
    store().setInt("look_customization", 3);
    processEvents();
    // One signal for each of the two writes at least; further ones are allowed.
    EXPECT_GE(changed.count(), 2);
    EXPECT_TRUE(theme.dark());
    // The pair is now 1/3, so this is the background of the {1, 3} row above; only the image name
    // tells that look apart here.
    EXPECT_EQ(theme.backgroundColor(), QStringLiteral("#144454"));
    EXPECT_EQ(theme.backgroundImage(), QStringLiteral("home_fragment_dark_2"));
    EXPECT_EQ(theme.closeImage(), QStringLiteral("close_white"));
}

} // namespace
