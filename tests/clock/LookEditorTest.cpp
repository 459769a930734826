/*
 * Drives the look editor's view models without a window and checks the settings they leave behind,
 * which the home clock is drawn from. The objects meet mainly in the store: a row of faces writes
 * the picked face, its index and refresh signals, a card turns the index into a dial and second
 * hand for preview, and the editor either stores the shown look or puts back what it found.
 * HomeThemes then reads the store as the home screen would, so a test can tell a preview from an
 * applied look. Two orders matter: the clock group must be stored before a face is chosen, because
 * the index depends on it, and events must be processed after a store write before an object that
 * follows the key is read.
 */
#include "TuvalekTest.h"

#include "clock/HomeThemes.h"
#include "clock/LookClockViewModel.h"
#include "clock/LookCustomizationCompViewModel.h"
#include "clock/LookCustomizationViewModel.h"
#include "components/AppLanguage.h"
#include "coordinators/StartupSettings.h"

namespace {

// Gives the tests short readers for stored keys. The keys go through fromLatin1, so they must be
// plain Latin-1 names; text outside that range, such as the Arabic times further down, needs
// fromUtf8 instead.
class LookEditorTest : public TuvalekTest
{
protected:
    // The application language is set through a static call and belongs to no object of the
    // fixture, so a test that chose language 1 or 2 would hand it on to the next one. It goes back
    // to index 0 before the base class clears up.
    void TearDown() override
    {
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }
    int intKey(const char *key) { return int(store().intValue(QString::fromLatin1(key))); }
    bool boolKey(const char *key) { return store().boolValue(QString::fromLatin1(key)); }
    QString stringKey(const char *key) { return store().string(QString::fromLatin1(key)); }
};

// ---- the face picker ----

TEST_F(LookEditorTest, ATapStoresTheFaceAndTellsTheCards)
{
    // The index is counted from the stored group, four faces to a group: face 3 of group 2 is 3 +
    // 4 * 1 = 7. The text in choose_clock is the row's kind and the face, here "2_3".
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 2);
    LookClockViewModel row;
    row.setKindClock(2);
    row.chooseFace(3);
    EXPECT_EQ(stringKey("choose_clock"), QStringLiteral("2_3"));
    EXPECT_EQ(intKey("choose_clock_value"), 7);
    EXPECT_EQ(intKey("auto_refresh_look_cus"), 1);
    EXPECT_TRUE(boolKey("auto_refresh_look_cus_comp"));
    EXPECT_EQ(row.selectedFace(), 3);
    // The same face again still raises the counter, from 1 to 2, so a repeated tap is signalled to
    // the cards even though the stored face does not change.
    row.chooseFace(3);
    EXPECT_EQ(intKey("auto_refresh_look_cus"), 2);
}

// The row stays at kind 1 for the whole table while the stored group changes, which proves that
// the index follows tab_num_bottom_clock and not the row: group 3, face 4 gives 4 + 4 * 2 = 12
// from a row of kind 1.
TEST_F(LookEditorTest, FaceIndexByGroup)
{
    const struct { int group; int face; int value; } rows[] = {
        {1, 1, 1}, {1, 4, 4}, {2, 1, 5}, {2, 4, 8}, {3, 1, 9}, {3, 4, 12}};
    for (const auto &row : rows) {
        store().setInt(QStringLiteral("tab_num_bottom_clock"), row.group);
        LookClockViewModel picker;
        picker.setKindClock(1);
        picker.chooseFace(row.face);
        EXPECT_EQ(intKey("choose_clock_value"), row.value) << row.group << " " << row.face;
    }
    // Outside groups 1..3 the index is left as it was.
    for (int group : {0, 4}) {
        // The 12 expected below is what the last row of the table left in the store. Only the
        // index is held back for an unknown group: choose_clock is still written, as "3_2", from
        // the row's kind and the tapped face.
        store().setInt(QStringLiteral("tab_num_bottom_clock"), group);
        LookClockViewModel picker;
        picker.setKindClock(3);
        picker.chooseFace(2);
        EXPECT_EQ(stringKey("choose_clock"), QStringLiteral("3_2"));
        EXPECT_EQ(intKey("choose_clock_value"), 12);
    }
}

// A mark needs check_color_white, which the editor writes when it appears, to equal the group
// stored now. The row's own kind takes no part: with "1_3" stored and both keys at 2, rows of
// kinds 1, 2 and 3 all mark face 3.
TEST_F(LookEditorTest, TheStoredFaceIsMarkedOnlyInTheGroupOfTheEditorsAppearance)
{
    store().setString(QStringLiteral("choose_clock"), QStringLiteral("1_3"));
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 2);
    store().setInt(QStringLiteral("check_color_white"), 2);
    for (int kind = 1; kind <= 3; ++kind) {
        LookClockViewModel row;
        row.setKindClock(kind);
        row.loadFaces();
        EXPECT_EQ(row.selectedFace(), 3) << kind;
    }
    // This row loads its faces once and then follows the store by itself. Moving the group to 3
    // while check_color_white stays 2 clears the mark to 0, and moving it back to 2 restores face
    // 3; each change is seen only after the events are processed.
    LookClockViewModel row;
    row.setKindClock(1);
    row.loadFaces();
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 3);
    processEvents();
    EXPECT_EQ(row.selectedFace(), 0);
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 2);
    processEvents();
    EXPECT_EQ(row.selectedFace(), 3);

    // With check_color_white gone there is no group to compare with, so a newly loaded row marks
    // nothing, although choose_clock still holds "1_3" and the stored group is 1.
    store().remove(QStringLiteral("check_color_white"));
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 1);
    processEvents();
    LookClockViewModel fresh;
    fresh.setKindClock(2);
    fresh.loadFaces();
    EXPECT_EQ(fresh.selectedFace(), 0);
}

// An unknown kind must still give four entries, all empty, so that a caller that indexes the list
// by face stays within it.
TEST_F(LookEditorTest, ThumbnailsByKind)
{
    EXPECT_EQ(LookClockViewModel::thumbnails(1),
              (QStringList{"clock_thumb_7", "clock_thumb_1", "clock_thumb_3", "clock_bg_8"}));
    EXPECT_EQ(LookClockViewModel::thumbnails(3),
              (QStringList{"clock_thumb_4", "clock_thumb_9", "clock_thumb_10", "clock_bg_11"}));
    EXPECT_EQ(LookClockViewModel::thumbnails(7), (QStringList{"", "", "", ""}));
}

// ---- the preview card ----

TEST_F(LookEditorTest, ACardTurnsTheChosenFaceIntoADialThatApplyStores)
{
    // The twelve indexes are three groups of four, as chooseFace counts them. The dial and style
    // names are stored values that other code compares as text, so their spelling has to be kept
    // exactly, and several faces share a style while differing in dial.
    const struct { int value; const char *dial; const char *style; } faces[] = {
        {1, "clock_bg_7", "orangeWithoutCirlce"}, {2, "clock_bg_1", "orangeWithCirlce"},
        {3, "clock_bg_3", "#2EB3E2"},             {4, "clock_bg_8", "#2EB3E2"},
        {5, "clock_bg_dark_2", "whiteWithoutCirlce"}, {6, "clock_bg_6", "whiteWithoutCirlce"},
        {7, "clock_bg_2", "#2EB3E2"},             {8, "clock_bg_8", "#2EB3E2"},
        {9, "clock_bg_4", "goldenrodWithoutCirlce"}, {10, "clock_bg_9", "goldenrodWithoutCirlce"},
        {11, "clock_bg_10", "redWithoutCirlce"},  {12, "clock_bg_7", "goldenrodWithoutCirlce"},
    };
    // A home look that no row of the table produces as a pair: face 10 has this dial and face 2
    // has this second hand, but no face has both. A preview that leaked into the home look would
    // therefore show up in one of the two checks for every face.
    store().setString(QStringLiteral("select_clock_image_background"), QStringLiteral("clock_bg_9"));
    store().setString(QStringLiteral("select_second_indicator_style"), QStringLiteral("orangeWithCirlce"));
    LookCustomizationCompViewModel card;
    card.setKindBackground(1);
    card.setShown(true);
    HomeThemes home;
    for (const auto &face : faces) {
        store().setInt(QStringLiteral("choose_clock_value"), face.value);
        // Raising this flag asks the shown card to read the face index again. The card lowers it
        // when it has done so, which is why it is expected false after the two rounds of events;
        // left true, the next raise would not be a change of value.
        store().setBool(QStringLiteral("auto_refresh_look_cus_comp"), true);
        processEvents();
        processEvents();
        EXPECT_EQ(card.clockImageBackground(), QString::fromLatin1(face.dial)) << face.value;
        EXPECT_EQ(card.secondIndicatorStyle(), QString::fromLatin1(face.style)) << face.value;
        EXPECT_FALSE(boolKey("auto_refresh_look_cus_comp"));
        // A preview only: the home look follows when the look is applied.
        home.loadHomeTheme();
        EXPECT_EQ(home.clockImageBackground, QStringLiteral("clock_bg_9"));
        EXPECT_EQ(home.secondIndicatorStyle, QStringLiteral("orangeWithCirlce"));
    }
    // The same table through the editor: a new editor appears for each index and applies at once,
    // and the home look must now hold the dial and style that were only previewed above.
    for (const auto &face : faces) {
        store().setInt(QStringLiteral("choose_clock_value"), face.value);
        LookCustomizationViewModel editor;
        editor.appear();
        editor.applyShownLook();
        home.loadHomeTheme();
        EXPECT_EQ(home.clockImageBackground, QString::fromLatin1(face.dial)) << face.value;
        EXPECT_EQ(home.secondIndicatorStyle, QString::fromLatin1(face.style)) << face.value;
    }
}

// Index 0 stands for no face picked. Looks 1 and 3 then fall back on the stored dial and second
// hand, while look 2 ignores both and brings its own pair, clock_bg_7 with whiteWithoutCirlce.
TEST_F(LookEditorTest, AFaceOutsideOneToTwelve)
{
    store().setString(QStringLiteral("select_clock_image_background"), QStringLiteral("clock_bg_9"));
    store().setString(QStringLiteral("select_second_indicator_style"), QStringLiteral("redWithoutCirlce"));
    store().setInt(QStringLiteral("choose_clock_value"), 0);
    for (int look : {1, 3}) {
        LookCustomizationCompViewModel card;
        card.setKindBackground(look);
        card.setShown(true);
        card.applyClockFace(false);
        EXPECT_EQ(card.clockImageBackground(), QStringLiteral("clock_bg_9"));
        EXPECT_EQ(card.secondIndicatorStyle(), QStringLiteral("redWithoutCirlce"));
    }
    LookCustomizationCompViewModel look2;
    look2.setKindBackground(2);
    look2.setShown(true);
    look2.applyClockFace(false);
    EXPECT_EQ(look2.clockImageBackground(), QStringLiteral("clock_bg_7"));
    EXPECT_EQ(look2.secondIndicatorStyle(), QStringLiteral("whiteWithoutCirlce"));
    EXPECT_EQ(look2.imageBackground(), QStringLiteral("home_fragment_3"));
}

// The card reads the kept prayer values when it is shown, and the sign decides what it does with
// them: "+" counts up from the kept minutes, "-" shows the kept remaining text and leaves the
// counter stopped.
TEST_F(LookEditorTest, ACardShowsTheHomeSnapshotAndCountsUpOnlyWhileShown)
{
    store().setString(QStringLiteral("auto_refresh_prayer_now_cus_look"), QStringLiteral("Asr"));
    store().setString(QStringLiteral("auto_refresh_prayer_time_cus_look"), QStringLiteral("15:50"));
    store().setString(QStringLiteral("auto_refresh_prayer_sign_cus_look"), QStringLiteral("+"));
    store().setInt(QStringLiteral("minutes_cus_look"), 75);
    LookCustomizationCompViewModel card;
    card.setKindBackground(3);
    EXPECT_FALSE(card.countUpRunning());
    card.setShown(true);
    EXPECT_EQ(card.prayerName(), QStringLiteral("Asr"));
    EXPECT_EQ(card.imageBackground(), QStringLiteral("home_fragment_2"));
    // 75 minutes are 1 hour and 15 minutes, written with seconds from zero. The tick is called by
    // hand, so the step to 01:15:01 does not depend on a real second passing.
    EXPECT_EQ(card.countUpText(), QStringLiteral("01:15:00"));
    EXPECT_TRUE(card.countUpRunning());
    card.countUpTick();
    EXPECT_EQ(card.countUpText(), QStringLiteral("01:15:01"));
    card.setShown(false);
    EXPECT_FALSE(card.countUpRunning());

    // The card is hidden while the sign changes, so showing it again must read the store anew; a
    // state kept from the first showing would start the count once more.
    store().setString(QStringLiteral("auto_refresh_prayer_sign_cus_look"), QStringLiteral("-"));
    store().setString(QStringLiteral("remaining_prayer_string_cus_look"), QStringLiteral("1:05"));
    card.setShown(true);
    EXPECT_FALSE(card.countUpRunning());
    EXPECT_EQ(card.remainingPrayerString(), QStringLiteral("1:05"));
}

// After a change of look the second hand depends on the look as well as on the face. Face 3 gives
// #2EB3E2 in look 1 but redWithoutCirlce in look 3, and face 7, which has #2EB3E2 when picked,
// becomes orangeWithoutCirlce in look 1.
TEST_F(LookEditorTest, ALookChangeRestylesTheSecondHand)
{
    const struct { int look; int value; const char *style; } rows[] = {
        {1, 2, "orangeWithCirlce"}, {1, 3, "#2EB3E2"}, {1, 7, "orangeWithoutCirlce"},
        {2, 4, "#2EB3E2"}, {2, 1, "whiteWithoutCirlce"}, {3, 3, "redWithoutCirlce"}, {3, 9, "goldenrodWithoutCirlce"},
    };
    for (const auto &row : rows) {
        store().setInt(QStringLiteral("choose_clock_value"), row.value);
        LookCustomizationCompViewModel card;
        // The card is first shown in another look, since setting the look it already has would be
        // no change and the restyling would go untested.
        card.setKindBackground(row.look == 1 ? 2 : 1);
        card.setShown(true);
        card.setKindBackground(row.look);
        EXPECT_EQ(card.secondIndicatorStyle(), QString::fromLatin1(row.style)) << row.look << " " << row.value;
    }
}

// ---- the editor ----

TEST_F(LookEditorTest, PageIsLookMinusOneInEveryLanguage)
{
    // Pages count from 0 and looks from 1, so page 2 is stored as look_position 2 and
    // look_customization 3. Running the same pages in languages 2 and 1 guards against the page
    // being mirrored where the layout runs from the right.
    for (int language : {2, 1}) {
        AppLanguage::setAppLanguageIndex(language);
        for (int page = 0; page <= 2; ++page) {
            SCOPED_TRACE(testing::Message() << "language " << language << " page " << page);
            store().setInt(QStringLiteral("look_position"), page);
            LookCustomizationViewModel editor;
            editor.appear();
            EXPECT_EQ(editor.selectedTab(), page);
            editor.applyShownLook();
            EXPECT_EQ(intKey("look_position"), page);
            EXPECT_EQ(intKey("look_customization"), page + 1);

            // A second editor opens on what the first one stored and closes untouched, which must
            // leave the look at page + 1.
            LookCustomizationViewModel closing;
            closing.appear();
            closing.closeEditor();
            EXPECT_EQ(intKey("look_customization"), page + 1);
        }
    }
}

// A card tap and "APPLY" store a look; the close button keeps the one stored before.
TEST_F(LookEditorTest, EveryWayOutClosesEveryHost)
{
    // Way 0 is the card tap, 1 the close button and 2 "APPLY". All three flags are raised anew for
    // each way, because the way before has already lowered them.
    for (int way = 0; way < 3; ++way) {
        for (const char *flag : {"click_analog_clock", "look_cus_dis_home", "click_compass"})
            store().setBool(QString::fromLatin1(flag), true);
        store().setInt(QStringLiteral("look_customization"), 2);
        store().setInt(QStringLiteral("look_position"), 1);
        LookCustomizationViewModel editor;
        editor.appear();
        // For the first two ways the shown page is moved to 0, which matches neither expected
        // result: the card tap must store the page it is given, 2, and not the shown one, and
        // closing must keep the stored page 1. "APPLY" stores the shown page, here 1.
        editor.setSelectedTab(way == 2 ? 1 : 0);
        if (way == 0)
            editor.applyLookAtPage(2);
        else if (way == 1)
            editor.closeEditor();
        else
            editor.applyShownLook();
        EXPECT_EQ(intKey("look_customization"), way == 0 ? 3 : 2);
        EXPECT_EQ(intKey("look_position"), way == 0 ? 2 : 1);
        EXPECT_FALSE(boolKey("click_analog_clock"));
        EXPECT_FALSE(boolKey("look_cus_dis_home"));
        EXPECT_FALSE(boolKey("click_compass"));
        HomeThemes home;
        home.loadHomeTheme();
        EXPECT_EQ(home.valueLooklookCustomizationSend, way == 0 ? 3 : 2);
        // Looks and pictures are numbered crosswise: look 3 has home_fragment_2 and look 2 has
        // home_fragment_3.
        EXPECT_EQ(home.backgroundImage, way == 0 ? QStringLiteral("home_fragment_2") : QStringLiteral("home_fragment_3"));
    }
}

// A face picked in one clock group, then another group swiped to before leaving: a card
// tap and "APPLY" keep the picked face's group, so the dark home dial is the picked one
// (it used to be the same face number of the group shown last); the close button puts
// back the face and group stored before.
TEST_F(LookEditorTest, ApplyKeepsTheFacePickedInAnotherGroup)
{
    // Rows: the group page the face is picked on, the face, the page shown at the end.
    const struct { int pickedPage; int face; int shownPage; const char *dial; } rows[] = {
        {0, 3, 1, "clock_bg_dark_3"},   // group 1 face 3, not group 2's clock_bg_dark_2
        {2, 2, 0, "clock_bg_dark_9"},   // group 3 face 2, not group 1's clock_bg_dark_1
        {1, 1, 2, "clock_bg_dark_2"},   // group 2 face 1, not group 3's clock_bg_dark_4
        {1, 4, 1, "clock_bg_8"},        // no swipe: unchanged
    };
    for (int way = 0; way < 3; ++way) {
        for (const auto &row : rows) {
            SCOPED_TRACE(testing::Message() << "way " << way << ", picked on " << row.pickedPage << ", shown "
                                            << row.shownPage);
            // Dark mode makes the group matter for the result: the dark dial is looked up from the
            // stored group and the face number, so a wrong group gives another dial even when the
            // face is right.
            store().setInt(QStringLiteral("dark_light"), 1);
            store().setInt(QStringLiteral("look_customization"), 2);
            store().setInt(QStringLiteral("look_position"), 1);
            store().setString(QStringLiteral("choose_clock"), QStringLiteral("1_1"));
            store().setInt(QStringLiteral("choose_clock_value"), 1);
            store().setInt(QStringLiteral("tab_num_bottom_clock"), 1);
            LookCustomizationViewModel editor;
            editor.appear();
            // Moving to a page stores its group at once, and chooseFace reads that group for the
            // index, so this has to come before the pick. Page 2 stores group 3, and face 2 there
            // becomes 2 + 4 * 2 = 10.
            editor.setSelectedTab2(row.pickedPage);
            LookClockViewModel picker;
            picker.setKindClock(row.pickedPage + 1);
            picker.chooseFace(row.face);
            // The swipe overwrites the stored group while choose_clock and the index still belong
            // to the picked face. From here until the editor is left the three keys can disagree,
            // and leaving has to bring them together again.
            editor.setSelectedTab2(row.shownPage);
            if (way == 0)
                editor.applyLookAtPage(1);
            else if (way == 1)
                editor.closeEditor();
            else
                editor.applyShownLook();
            // Closing returns to "1_1", index 1 and group 1, whose dark dial is clock_bg_dark_7.
            // The other two ways keep the pick: its group is the picked page plus one and its
            // index is the face plus four for each page before it.
            const bool closed = way == 1;
            EXPECT_EQ(intKey("tab_num_bottom_clock"), closed ? 1 : row.pickedPage + 1);
            EXPECT_EQ(intKey("choose_clock_value"), closed ? 1 : row.face + 4 * row.pickedPage);
            HomeThemes home;
            home.loadHomeTheme();
            EXPECT_EQ(home.clockImageBackground, closed ? QStringLiteral("clock_bg_dark_7") : QString::fromLatin1(row.dial));
        }
    }
}

// Appearing copies the stored group into check_color_white, which the rows of faces compare with,
// and lowers the flags that disable the tabs, including the two raised here. Group 3 opens page 2
// in the right-to-left language too.
TEST_F(LookEditorTest, TheClockGroupIsStoredAndTheTabsStayShown)
{
    store().setInt(QStringLiteral("tab_num_bottom_clock"), 3);
    for (const char *flag : {"is_disabled_home", "is_disabled_prayer_list"})
        store().setBool(QString::fromLatin1(flag), true);
    AppLanguage::setAppLanguageIndex(1);
    LookCustomizationViewModel editor;
    editor.appear();
    EXPECT_EQ(editor.selectedTab2(), 2);
    EXPECT_EQ(intKey("check_color_white"), 3);
    EXPECT_EQ(intKey("tab_num_bottom_clock"), 3);
    for (const char *flag : {"is_disabled_home", "is_disabled_prayer_list", "is_disabled_prayer_reminders",
                             "is_disabled_prayer_world_cities", "is_disabled_prayer_world_qibla"})
        EXPECT_FALSE(boolKey(flag)) << flag;
    editor.setSelectedTab2(0);
    EXPECT_EQ(intKey("tab_num_bottom_clock"), 1);
    HomeThemes home;
    store().setInt(QStringLiteral("dark_light"), 1);
    // The two keys disagree on purpose: choose_clock names group 2 but the stored group is 1. The
    // dark dial takes the face, 3, from the first and the group from the second, which gives
    // clock_bg_dark_3.
    store().setString(QStringLiteral("choose_clock"), QStringLiteral("2_3"));
    home.loadHomeTheme();
    EXPECT_EQ(home.clockImageBackground, QStringLiteral("clock_bg_dark_3"));
}

// Neighbours are look numbers, with 0 for none: page 1 lies between looks 1 and 3, page 0 has
// nothing before it and page 2 nothing after it. Opening on page 1 brings the counter to 2, and
// the move to page 0 raises it once more.
TEST_F(LookEditorTest, PagesRaiseTheCardsCounterAndNameTheirNeighbours)
{
    store().setInt(QStringLiteral("look_position"), 1);
    LookCustomizationViewModel editor;
    editor.appear();
    EXPECT_EQ(intKey("auto_refresh_look_cus"), 2);
    EXPECT_EQ(editor.previousLook(), 1);
    EXPECT_EQ(editor.nextLook(), 3);
    editor.setSelectedTab(0);
    EXPECT_EQ(intKey("auto_refresh_look_cus"), 3);
    EXPECT_EQ(editor.previousLook(), 0);
    EXPECT_EQ(editor.nextLook(), 2);
    editor.setSelectedTab(2);
    EXPECT_EQ(editor.previousLook(), 2);
    EXPECT_EQ(editor.nextLook(), 0);
    // A stored page outside 0..2 opens on the first look.
    store().setInt(QStringLiteral("look_position"), 7);
    LookCustomizationViewModel other;
    other.appear();
    EXPECT_EQ(other.selectedTab(), 0);
}

// ---- the home look through an editor session ----

// An editor as its page makes it: the three look cards and the three rows of faces on
// screen, then the editor's own appearance.
struct OpenedLookEditor
{
    // The three parts hold no pointers to each other here. cards[i] is look i + 1 and rows[i] is
    // clock group i + 1, so a test can index them by page.
    LookCustomizationViewModel editor;
    LookCustomizationCompViewModel cards[3];
    LookClockViewModel rows[3];

    // The cards and rows are set up first, so what appear() writes reaches them as already shown.
    // The posted events are then delivered, so that whatever they write in answer is in the store
    // before a test goes on.
    OpenedLookEditor()
    {
        for (int i = 0; i < 3; ++i) {
            cards[i].setKindBackground(i + 1);
            cards[i].setShown(true);
            rows[i].setKindClock(i + 1);
            rows[i].loadFaces();
        }
        editor.appear();
        QCoreApplication::sendPostedEvents();
    }
    // Every look page and every clock group, forth and back.
    void browse()
    {
        // The walk ends on page 2 for both strips, so it leaves the stored group at 3. A test that
        // wants another page or group has to select it afterwards, and one that closes or applies
        // also checks that this leftover group does not survive.
        for (int page : {1, 2, 1, 0, 2}) {
            editor.setSelectedTab(page);
            editor.setSelectedTab2(page);
            QCoreApplication::sendPostedEvents();
        }
    }
};

// The keys the home clock is drawn from, and the record it draws in either mode.
QStringList homeLookOf(SettingsStore &settings)
{
    // The keys are read before the mode is switched below, so the recorded dark_light is the real
    // one. The list ends up with eight "key=value" entries and then one line for the light and one
    // for the dark look, which lets two snapshots be compared as a whole.
    QStringList look;
    for (const char *key : {"choose_clock", "choose_clock_value", "tab_num_bottom_clock",
                            "select_clock_image_background", "select_second_indicator_style",
                            "look_customization", "look_position", "dark_light"})
        look << QStringLiteral("%1=%2").arg(QLatin1String(key), settings.value(QString::fromLatin1(key)).toString());
    // Loading the look in both modes overwrites dark_light, so its value is kept and put back. If
    // the key was not set it is removed again instead of stored as a default, since a snapshot
    // that changed the store would spoil the comparison it is made for.
    const QVariant dark = settings.value(QStringLiteral("dark_light"));
    for (int mode : {0, 1}) {
        settings.setInt(QStringLiteral("dark_light"), mode);
        HomeThemes home;
        home.loadHomeTheme();
        look << QStringList{home.backgroundColor, home.backgroundImage, home.clockImageBackground,
                            home.secondIndicatorStyle, home.hourIndicatorColor, home.minuteIndicatorColor,
                            home.clock_rotation1, home.clock_rotation2}
                    .join(u' ');
    }
    if (dark.isValid())
        settings.setValue(QStringLiteral("dark_light"), dark);
    else
        settings.remove(QStringLiteral("dark_light"));
    return look;
}

// Opening the editor, browsing its looks and clock groups, even picking a face, then
// leaving by the close button changes nothing of the home clock, in every look and
// language. The first row is a first start's look 1 with its orange second hand, which
// used to become a white hand on the white dial.
TEST_F(LookEditorTest, TheCloseButtonLeavesTheHomeLookAsItWas)
{
    // A null clock means that the first-start settings stand as they are, and value and group are
    // then unused. The other rows give the index that belongs to their text, such as "3_3" with 3
    // + 4 * 2 = 11.
    const struct { int look; const char *clock; int value; int group; const char *dial; const char *style; } starts[] = {
        {1, nullptr, 0, 0, nullptr, nullptr},
        {2, "2_2", 6, 2, "clock_bg_6", "whiteWithoutCirlce"},
        {3, "3_3", 11, 3, "clock_bg_10", "redWithoutCirlce"},
        {1, "1_2", 2, 1, "clock_bg_1", "orangeWithCirlce"},
    };
    for (int language : {2, 1}) {
        for (const auto &start : starts) {
            for (bool pick : {false, true}) {
                SCOPED_TRACE(testing::Message() << "language " << language << ", look " << start.look << ", face "
                                                << start.value << (pick ? ", a face picked" : ""));
                // One store serves all rows, so the index of the row before is removed first;
                // otherwise the first-start row could run with a face picked earlier.
                store().remove(QStringLiteral("choose_clock_value"));
                StartupSettings::writeFirstOpenDefaults(store());
                store().setInt(QStringLiteral("language_index"), language);
                AppLanguage::setAppLanguageIndex(language);
                store().setInt(QStringLiteral("look_customization"), start.look);
                store().setInt(QStringLiteral("look_position"), start.look - 1);
                if (start.clock) {
                    store().setString(QStringLiteral("choose_clock"), QString::fromLatin1(start.clock));
                    store().setInt(QStringLiteral("choose_clock_value"), start.value);
                    store().setInt(QStringLiteral("tab_num_bottom_clock"), start.group);
                    store().setString(QStringLiteral("select_clock_image_background"), QString::fromLatin1(start.dial));
                    store().setString(QStringLiteral("select_second_indicator_style"), QString::fromLatin1(start.style));
                }
                for (const char *flag : {"click_analog_clock", "look_cus_dis_home"})
                    store().setBool(QString::fromLatin1(flag), true);
                processEvents();
                // Taken after the events of the set-up have run and before the editor exists, so
                // the editor alone can cause a difference.
                const QStringList before = homeLookOf(store());

                // Lives for one round of the loop only. Cards and rows left over from an earlier
                // round would still follow the store and could answer the set-up of the next one.
                OpenedLookEditor opened;
                opened.browse();
                // What the light home clock shows is untouched while the editor is open.
                EXPECT_EQ(stringKey("select_second_indicator_style"), before.filter("select_second").first().section(u'=', 1));
                EXPECT_EQ(intKey("look_customization"), start.look);
                if (pick) {
                    // The browsing left group 3 stored, so group 2 is selected before its row
                    // picks. This stores "2_3" with index 7, a face that no start has, so closing
                    // truly has something to undo.
                    opened.editor.setSelectedTab2(1);
                    processEvents();
                    opened.rows[1].chooseFace(3);
                    processEvents();
                    processEvents();
                }
                opened.editor.closeEditor();
                processEvents();
                // Compares the group as well, which the browsing alone has already moved, so even
                // the rounds without a pick need the editor to put something back.
                EXPECT_EQ(homeLookOf(store()), before);
                EXPECT_FALSE(boolKey("click_analog_clock"));
                EXPECT_FALSE(boolKey("look_cus_dis_home"));
            }
        }
    }
}

// "APPLY" and a card tap store the look with the dial and second hand its card shows.
TEST_F(LookEditorTest, ApplyStoresTheLookItsCardShows)
{
    // Group 0 marks a row without a pick. Look 2 brings its own white hand only in that case: in
    // the last row face 4 of group 1 is picked and look 2 takes that face's dial and #2EB3E2.
    const struct { int language; int page; int group; int face; const char *clock; const char *dial; const char *style; } rows[] = {
        // No face ever picked: looks 1 and 3 keep the stored face, look 2 has its own.
        {2, 0, 0, 0, "1_1", "clock_bg_7", "orangeWithCirlce"},
        {2, 1, 0, 0, "1_1", "clock_bg_7", "whiteWithoutCirlce"},
        {1, 2, 0, 0, "1_1", "clock_bg_7", "orangeWithCirlce"},
        {2, 2, 3, 3, "3_3", "clock_bg_10", "redWithoutCirlce"},
        {1, 0, 2, 2, "2_2", "clock_bg_6", "whiteWithoutCirlce"},
        {2, 1, 1, 4, "1_4", "clock_bg_8", "#2EB3E2"},
    };
    for (bool cardTap : {false, true}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(testing::Message() << (cardTap ? "card tap" : "APPLY") << ", language " << row.language
                                            << ", page " << row.page << ", group " << row.group << ", face " << row.face);
            store().remove(QStringLiteral("choose_clock_value"));
            StartupSettings::writeFirstOpenDefaults(store());
            AppLanguage::setAppLanguageIndex(row.language);
            OpenedLookEditor opened;
            opened.browse();
            if (row.group) {
                // The pick is made before the look page is selected, so the card that is checked
                // has to show the face after both changes: the new index and then the arrival on
                // its page.
                opened.editor.setSelectedTab2(row.group - 1);
                processEvents();
                opened.rows[row.group - 1].chooseFace(row.face);
                processEvents();
                processEvents();
            }
            opened.editor.setSelectedTab(row.page);
            processEvents();
            // The card is read before the look is applied, and the same dial and style are
            // expected from the store afterwards. This ties the preview to the stored look,
            // instead of checking each against its own rule.
            const LookCustomizationCompViewModel &card = opened.cards[row.page];
            EXPECT_EQ(card.clockImageBackground(), QString::fromLatin1(row.dial));
            EXPECT_EQ(card.secondIndicatorStyle(), QString::fromLatin1(row.style));
            if (cardTap)
                opened.editor.applyLookAtPage(row.page);
            else
                opened.editor.applyShownLook();
            EXPECT_EQ(intKey("look_customization"), row.page + 1);
            EXPECT_EQ(intKey("look_position"), row.page);
            EXPECT_EQ(stringKey("choose_clock"), QString::fromLatin1(row.clock));
            // Without a pick the browsing has left group 3 stored, yet 1 is expected: applying
            // goes back to the group of the face that is still chosen, "1_1".
            EXPECT_EQ(intKey("tab_num_bottom_clock"), row.group ? row.group : 1);
            EXPECT_EQ(stringKey("select_clock_image_background"), QString::fromLatin1(row.dial));
            EXPECT_EQ(stringKey("select_second_indicator_style"), QString::fromLatin1(row.style));
        }
    }
}

// ---- the next prayer's time on the cards ----

// The time the home clock's tap keeps, in the one form it is kept now ("HH:mm") or in a
// form earlier builds kept (the text shown then: 12-hour with a Latin or an Arabic
// suffix, in Latin or Arabic-Indic digits), shows in the form and language of today.
TEST_F(LookEditorTest, ACardShowsAKeptTimeOfAnyFormInTodaysForm)
{
    // Each row gives one kept text and the three forms it may be shown in. Midnight and noon are
    // the edges: 12:10 AM is 00:10, while 12:30 PM stays 12:30. A leading zero is dropped in the
    // 12-hour forms, so "09:41" becomes 9:41, and the Arabic form changes the suffix but keeps
    // Latin digits.
    const struct { const char *kept; const char *h24; const char *latin12; const char *arabic12; } times[] = {
        {"17:05", "17:05", "5:05 PM", "5:05 \u0645"},
        {"5:05 PM", "17:05", "5:05 PM", "5:05 \u0645"},
        {"5:05 \u0645", "17:05", "5:05 PM", "5:05 \u0645"},
        {"\u0665:\u0660\u0665 \u0645", "17:05", "5:05 PM", "5:05 \u0645"},
        {"00:10", "00:10", "12:10 AM", "12:10 \u0635"},
        {"12:10 AM", "00:10", "12:10 AM", "12:10 \u0635"},
        {"12:10 \u0635", "00:10", "12:10 AM", "12:10 \u0635"},
        {"\u0661\u0662:\u0661\u0660 \u0635", "00:10", "12:10 AM", "12:10 \u0635"},
        {"12:30 PM", "12:30", "12:30 PM", "12:30 \u0645"},
        {"09:41 \u0635", "09:41", "9:41 AM", "9:41 \u0635"},
        // Nothing kept, or a text that is no time: shown as it is.
        {"", "", "", ""},
        {"25:70", "25:70", "25:70", "25:70"},
    };
    const struct { int language; const char *format; } forms[] = {
        {2, "TIME_12"}, {2, "TIME_24"}, {1, "TIME_12"}, {1, "TIME_24"}, {5, "TIME_12"}, {4, "TIME_24"},
    };
    for (const auto &time : times) {
        for (const auto &form : forms) {
            SCOPED_TRACE(testing::Message() << "kept " << time.kept << ", language " << form.language << " " << form.format);
            // The language and time format are stored before the card is made, and the text is
            // read straight after the card is shown, with no events processed between.
            store().setString(QStringLiteral("auto_refresh_prayer_time_cus_look"), QString::fromUtf8(time.kept));
            store().setInt(QStringLiteral("language_index"), form.language);
            store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(form.format));
            LookCustomizationCompViewModel card;
            card.setKindBackground(2);
            card.setShown(true);
            const bool twelve = QLatin1String(form.format) == QLatin1String("TIME_12");
            // The 24-hour form is the same in every language tested, so the format is asked first.
            // Of the 12-hour forms only language 1 has the Arabic suffix; languages 2 and 5 share
            // the Latin one.
            const char *expected = !twelve ? time.h24 : form.language == 1 ? time.arabic12 : time.latin12;
            EXPECT_EQ(card.prayerTime(), QString::fromUtf8(expected));
        }
    }
}

} // namespace
