/*
 * Checks the path of a language choice from the stored number to the window. The chooser writes
 * "language_index" and its companion flags at once; the manager and the window's content follow
 * once events are processed, so the tests call processEvents() between a change and the checks on
 * the window. The manager is one shared instance, while each test builds its own app, chooser or
 * frame over the fixture's stores. The remaining tests cover which row is marked, the row names
 * and the colours of the settings screens.
 */
#include "components/LanguageManager.h"
#include "settings/LanguageSettingsViewModel.h"
#include "settings/SettingsFrame.h"
#include "ShellAppFixture.h"
#include "shell/TuvalekApp.h"

#include <QSignalSpy>

namespace {

class LanguageSwitchTest : public ShellAppTest
{
protected:
    // The manager outlives the test, so a language left by one test, such as right-to-left Arabic,
    // would carry over into the next. Language 2 (English) is put back before the base fixture is
    // taken down.
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        ShellAppTest::TearDown();
    }
};

// A tap stores the language for the application and the widget, marks the first-launch
// choice as made, closes the side menu and the chooser; the window then changes its
// language and direction and starts its content again.
TEST_F(LanguageSwitchTest, ChoosingWritesBothStoresAndMirrorsTheWindow)
{
    // Starting from English, left to right, makes the later choice of 1 change both the content
    // branch and the direction.
    store().setInt("language_index", 2);
    LanguageManager::instance()->followStoredLanguage();
    TuvalekApp app;
    ASSERT_EQ(app.contentBranch(), 2);
    ASSERT_FALSE(LanguageManager::instance()->rightToLeft());

    // Both flags are raised first, so finding them false afterwards proves that choose() cleared
    // them.
    store().setBool("clicked_menu_bar", true);
    store().setBool("show_language_settings", true);
    LanguageSettingsViewModel chooser;
    QSignalSpy dismissed(&chooser, &LanguageSettingsViewModel::dismissRequested);
    chooser.choose(1);

    EXPECT_EQ(store().intValue("language_index"), 1);
    EXPECT_EQ(suite().intValue("widgets_language_index"), 1);
    EXPECT_EQ(chooser.selectedIndex(), 1);
    EXPECT_FALSE(store().boolValue("clicked_menu_bar"));
    EXPECT_FALSE(store().boolValue("show_language_settings"));
    EXPECT_TRUE(store().boolValue("first_open_app"));
    EXPECT_EQ(dismissed.count(), 1);
    // The scheduled notification texts are in the old language: re-armed.
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(center().removeAllCount(), 0);  // the save replaces what is armed

    // The stores were checked before this call; the window's own change is checked only after
    // events have run.
    processEvents();
    EXPECT_TRUE(LanguageManager::instance()->rightToLeft());
    EXPECT_EQ(LanguageManager::instance()->localeName().left(2), "ar");
    EXPECT_EQ(app.contentBranch(), 1);
    EXPECT_EQ(app.contentGeneration(), 1);

    chooser.choose(3);
    processEvents();
    EXPECT_FALSE(LanguageManager::instance()->rightToLeft());
    EXPECT_EQ(LanguageManager::instance()->localeName().left(2), "fr");
    EXPECT_EQ(app.contentGeneration(), 2);
}

// The window's content is replaced only when the language really changes: every value
// outside 1 to 5 is the same "system language" content.
TEST_F(LanguageSwitchTest, ContentIsReplacedOnlyForAnotherLanguage)
{
    TuvalekApp app;
    EXPECT_EQ(app.contentBranch(), 0);
    // One app lives through all the steps, so the generation adds up: 6 and -1 both stay on branch
    // 0 and leave it at 0, the first 4 makes it 1, the repeated 4 changes nothing, 5 makes it 2,
    // and 0 returns to branch 0 as the third change.
    const struct
    {
        qint64 stored;
        int branch;
        int generation;
    } steps[] = {{6, 0, 0}, {-1, 0, 0}, {4, 4, 1}, {4, 4, 1}, {5, 5, 2}, {0, 0, 3}};
    for (const auto &step : steps) {
        store().setInt("language_index", step.stored);
        processEvents();
        EXPECT_EQ(app.contentBranch(), step.branch) << step.stored;
        EXPECT_EQ(app.contentGeneration(), step.generation) << step.stored;
    }
}

TEST_F(LanguageSwitchTest, MarksTheStoredLanguageExceptOnTheFirstLaunch)
{
    // A stored value from 1 to 5 marks its own row; anything else falls back to row 2, even though
    // the window treats such values as branch 0.
    const struct
    {
        qint64 stored;
        int marked;
    } rows[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0, 2}, {7, 2}, {-3, 2}};
    for (const auto &row : rows) {
        store().setInt("language_index", row.stored);
        LanguageSettingsViewModel chooser;
        chooser.appear();
        EXPECT_EQ(chooser.selectedIndex(), row.marked) << row.stored;
    }

    // The store still holds -3 from the last row, which marked 2 above; with this flag raised, the
    // same value marks nothing, shown as 0.
    store().setBool("show_language_settings", true);
    LanguageSettingsViewModel firstLaunch;
    firstLaunch.appear();
    EXPECT_EQ(firstLaunch.selectedIndex(), 0);
    EXPECT_TRUE(firstLaunch.showLanguageSettings());
}

TEST_F(LanguageSwitchTest, RowsAreEachLanguagesOwnName)
{
    const QStringList labels{"عربية", "English", "Français", "Bahasa Indonesia", "Türkçe"};
    // This has to stop the test on a mismatch, because the loop below reads five rows by position.
    ASSERT_EQ(LanguageSettingsViewModel::kRows.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(QString::fromUtf8(LanguageSettingsViewModel::kRows[i].label), labels.at(int(i)));
        // Row numbers start at 1, which leaves 0 free to mean that no row is marked.
        EXPECT_EQ(LanguageSettingsViewModel::kRows[i].index, int(i) + 1);
    }
}

// The settings screens' palette, with the language screen's darker plain background.
TEST_F(LanguageSwitchTest, SettingsPalette)
{
    using F = SettingsFrame;
    // In the dark, looks 2 and 3 share one background, while in the light each has its own. The
    // variant matters for the plain dark look: Standard gives "#494747" and Language "#181818". A
    // "dark_light" of 2 takes the light colours.
    const struct
    {
        int darkLight;
        int look;
        F::Variant variant;
        const char *background;
        const char *card;
        const char *text;
    } rows[] = {
        {1, 2, F::Standard, "#144454", "#265262", "#FFFFFF"},
        {1, 3, F::Standard, "#144454", "#265262", "#FFFFFF"},
        {1, 1, F::Standard, "#494747", "#363636", "#FFFFFF"},
        {1, 4, F::Language, "#181818", "#363636", "#FFFFFF"},
        {1, 3, F::Language, "#144454", "#265262", "#FFFFFF"},
        {0, 2, F::Standard, "#ccdce7", "#FFFFFF", "#000000"},
        {0, 3, F::Language, "#dfdbd2", "#FFFFFF", "#000000"},
        {2, 0, F::Standard, "#EFEFEF", "#FFFFFF", "#000000"},
    };
    for (const auto &row : rows) {
        const F::Palette p = F::palette(row.darkLight, row.look, row.variant);
        EXPECT_EQ(p.backgroundColor, row.background) << row.darkLight << "/" << row.look;
        EXPECT_EQ(p.backgroundColorCard, row.card) << row.darkLight << "/" << row.look;
        EXPECT_EQ(p.textColor, row.text) << row.darkLight << "/" << row.look;
    }

    // Dark is stored before the frame is built, yet the frame keeps the light background until
    // appear() reads the settings. The "#494747" that follows is the Standard variant's plain dark
    // colour.
    store().setInt("dark_light", 1);
    F frame;
    EXPECT_EQ(frame.backgroundColor(), "#EFEFEF");  // until it is first shown
    frame.appear();
    EXPECT_EQ(frame.backgroundColor(), "#494747");
    EXPECT_EQ(frame.subTitleColor(), "#CECECE");
}

} // namespace
