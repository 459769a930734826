/*
 * Tests the reminder form's checks, how it loads and saves records, the sound picker, and the
 * functions that build the summary line and the weekday letters. Form and picker share their state
 * through keys in the settings store: a tap in the picker writes the selected sound, its save
 * writes the chosen one, and the form's save puts a sound into the numbered record. Both need
 * appear() first, since that is where they read the store. The checks themselves run on a plain
 * set of entries, without a store.
 */
#include "reminders/editor/ChooseSoundViewModel.h"
#include "platform/FakeAudioPlayer.h"
#include "components/LanguageManager.h"
#include "reminders/ReminderRowsModel.h"
#include "RemindersFixture.h"

#include <QCoreApplication>

// The add and edit forms, their checks, the sound picker and the summary line.
namespace {

using FormTest = RemindersFixture;

// Builds the entries for one check. A prayer or day of -1 leaves that group with nothing chosen;
// otherwise exactly one is set, the prayer as its token and the weekday as flag 1.
ReminderFormViewModel::Entries entries(const char *name, int prayer, int day, const char *time, const char *unit)
{
    ReminderFormViewModel::Entries e;
    e.name = QString::fromUtf8(name);
    if (prayer >= 0)
        e.prayers[prayer] = QString::fromLatin1(kReminderTokens[prayer]);
    if (day >= 0)
        e.weekdays[day] = 1;
    e.time = QString::fromUtf8(time);
    e.unit = QString::fromLatin1(unit);
    return e;
}

// The order of the checks shows in the rows: the first fails on name, prayer, day and time
// together and reports the name alone. A single space passes as a name. Only spaces around an
// amount are dropped, so " 30 " is saved while "3 0" is refused. The limits are the same length in
// both units, 8 hours being 480 minutes, and both limits are themselves accepted.
TEST(ReminderValidation, FirstFailingCheckNamesTheAlertAndItsText)
{
    LanguageManager::instance()->apply(2);
    // Rows: the entries, the message key (empty: saved), its English text.
    const struct { ReminderFormViewModel::Entries e; const char *key; const char *english; } rows[] = {
        {entries("", -1, -1, "", "minutes"), "FORGOT_REMINDER_NAME", "Please enter a name for the reminder."},
        {entries(" ", -1, 0, "10", "minutes"), "FORGOT_SELECT_PRAYER", "Please choose at least one prayer."},
        {entries("Quran", 0, -1, "10", "minutes"), "FORGOT_SELECT_DAY", "Please choose at least one day."},
        {entries("Quran", 0, 0, "", "minutes"), "FORGOT_TIME", "Please enter the time."},
        {entries("Quran", 0, 0, "0", "minutes"), "You enter 0 in time", "Please enter a whole number greater than 0."},
        {entries("Quran", 0, 0, "00", "minutes"), "You enter 0 in time", ""},
        {entries("Quran", 0, 0, "+0", "minutes"), "You enter 0 in time", ""},
        {entries("Quran", 0, 0, "-30", "minutes"), "You enter 0 in time", ""},
        // Spaces around the amount are dropped; the digits of every script count.
        {entries("Quran", 0, 0, " 5", "minutes"), "", ""},
        {entries("Quran", 0, 0, " 30 ", "minutes"), "", ""},
        {entries("Quran", 0, 0, "   ", "minutes"), "FORGOT_TIME", ""},
        {entries("Quran", 0, 0, "\u0663\u0660", "minutes"), "", ""},             // Arabic-Indic 30
        {entries("Quran", 0, 0, "\u06F3\u06F0", "minutes"), "", ""},             // Persian 30
        {entries("Quran", 0, 0, "\uFF11\uFF15", "minutes"), "", ""},             // full-width 15
        {entries("Quran", 0, 0, "\u200F\u0663\u0660", "minutes"), "", ""},      // after a right-to-left mark
        {entries("Quran", 0, 0, "\u0660", "minutes"), "You enter 0 in time", ""},
        {entries("Quran", 0, 0, "\u0664\u0668\u0661", "minutes"), "MORE_THAN_480", ""},
        {entries("Quran", 0, 0, "\u06F9", "hours"), "SHOULD_ENTER_HOURS", ""},
        {entries("Quran", 0, 0, "3 0", "minutes"), "You enter 0 in time", ""},
        {entries("Quran", 0, 0, "1.5", "minutes"), "You enter 0 in time", ""},
        {entries("Quran", 0, 0, "+", "minutes"), "You enter 0 in time", ""},
        {entries("Quran", 0, 0, "\u0665", "minutes"), "", ""},
        {entries("Quran", 0, 0, "480", "minutes"), "", ""},
        {entries("Quran", 0, 0, "+15", "minutes"), "", ""},
        {entries("Quran", 0, 0, "481", "minutes"), "MORE_THAN_480", "The time cannot be more than 480 minutes."},
        {entries("Quran", 0, 0, "8", "hours"), "", ""},
        {entries("Quran", 0, 0, "9", "hours"), "SHOULD_ENTER_HOURS", "The time cannot be more than 8 hours."},
        {entries("Quran", 0, 0, "500", "hours"), "SHOULD_ENTER_HOURS", ""},
        {entries("Quran", 0, 0, "5", "days"), "CHOOSE_MINUTES_OR_HOURS", "Please choose minutes or hours."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.e.time.toStdString() + " " + row.e.unit.toStdString());
        // No value means that the entries may be saved, and it is compared as an empty key.
        const std::optional<QString> message = ReminderFormViewModel::validate(row.e);
        EXPECT_EQ(message.value_or(QString()), QString::fromUtf8(row.key));
        // The English text is written out once per message; rows with an empty text check the key
        // alone.
        if (*row.english) {
            EXPECT_EQ(qtTrId(row.key), QString::fromUtf8(row.english));
        }
    }
    EXPECT_EQ(qtTrId("Error"), "Error");
}

// The amount alone, in both units: a whole number too long for any integer type is
// still a whole number greater than 0, so it is told that it is too large.
TEST(ReminderValidation, AmountIsTooLargeHoweverManyDigitsItHas)
{
    // Needed only for the English text at the end, as validate returns keys.
    LanguageManager::instance()->apply(2);
    // Rows: the amount typed, the unit, the message key (empty: saved).
    const struct { const char *time; const char *unit; const char *key; } rows[] = {
        {"99999999999999999999", "minutes", "MORE_THAN_480"},
        {"+99999999999999999999", "minutes", "MORE_THAN_480"},
        {"9223372036854775807", "minutes", "MORE_THAN_480"},       // the largest 64-bit integer
        {"9223372036854775808", "minutes", "MORE_THAN_480"},       // one above it
        {"000000000000000000000000481", "minutes", "MORE_THAN_480"},
        {"000000000000000000000000480", "minutes", ""},
        {"\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669\u0669", "minutes", "MORE_THAN_480"},
        {"99999999999999999999", "hours", "SHOULD_ENTER_HOURS"},
        {"99999999999999999999", "days", "CHOOSE_MINUTES_OR_HOURS"},
        {"480", "minutes", ""},
        {"481", "minutes", "MORE_THAN_480"},
        {"1", "minutes", ""},
        {"0", "minutes", "You enter 0 in time"},
        {"00000000000000000000000", "minutes", "You enter 0 in time"},
        {"-1", "minutes", "You enter 0 in time"},
        {"-99999999999999999999", "minutes", "You enter 0 in time"},
        {"-99999999999999999999", "hours", "You enter 0 in time"},
        {"thirty", "minutes", "You enter 0 in time"},
        {"30min", "minutes", "You enter 0 in time"},
        {"99999999999999999999x", "minutes", "You enter 0 in time"},
        {"1e30", "minutes", "You enter 0 in time"},
        {"++5", "minutes", "You enter 0 in time"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string(row.time) + " " + row.unit);
        // Name, prayer and day are valid in every row, so only the amount or the unit can fail.
        // The value counts and not its length: 480 behind a long run of zeros is saved, 481 behind
        // the same run is too large. An unknown unit is reported ahead of an amount that is too
        // large.
        const std::optional<QString> message = ReminderFormViewModel::validate(entries("Quran", 0, 0, row.time, row.unit));
        EXPECT_EQ(message.value_or(QString()), QString::fromUtf8(row.key));
    }
    EXPECT_EQ(qtTrId("MORE_THAN_480"), "The time cannot be more than 480 minutes.");
}

TEST_F(FormTest, FailedSaveShowsTheAlertAndWritesNothing)
{
    // Taken before the form is touched, so that anything written to the records by the failed save
    // would show.
    const auto before = allRecords();
    ReminderFormViewModel form(&store(), &center());
    form.appear();
    form.setName("Tea");
    form.toggleApplyTo(0);
    form.toggleRepeatOn(4);
    form.setEnterTime("-5");
    EXPECT_FALSE(form.saveReminder());
    EXPECT_TRUE(form.isAlerted());
    EXPECT_EQ(form.titleAlert(), "Error");
    EXPECT_EQ(form.messageAlert(), "You enter 0 in time");
    form.clearSaveAlert();
    EXPECT_FALSE(form.isAlerted());
    // The counter still holds its starting value, so the refused save used up no reminder number.
    EXPECT_EQ(store().intValue("increment_value_reminders"), 4);
    expectOthersUnchanged(before, {});
    // Scheduled notifications are left alone as well when a save is refused.
    EXPECT_EQ(center().removeAllCount(), 0);
}

TEST_F(FormTest, AmountTypedInAnotherScriptIsStoredInAsciiDigits)
{
    // Rows: what is typed, what the record keeps (every reader expects ASCII digits).
    const struct { const char *typed; const char *stored; } rows[] = {
        {"\u0663\u0660", "30"},
        {"\u06F3\u06F0", "30"},
        {"\uFF11\uFF15", "15"},
        {" 45", "45"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.stored);
        // Each row adds a reminder through a fresh form, while the store carries over from row to
        // row.
        ReminderFormViewModel form(&store(), &center());
        form.appear();
        form.setName("Tea");
        form.toggleApplyTo(0);
        form.toggleRepeatOn(4);
        form.setEnterTime(QString::fromUtf8(row.typed));
        ASSERT_TRUE(form.saveReminder()) << form.messageAlert().toStdString();
        // The counter holds the next free number, so the record just saved is one below it: a
        // counter of 5 means record 4.
        const int number = int(store().intValue("increment_value_reminders")) - 1;
        EXPECT_EQ(store().string(QStringLiteral("reminder_time_%1").arg(number)), QString::fromLatin1(row.stored));
    }
}

TEST_F(FormTest, AddFormStartsFromClearedScratchKeys)
{
    // An edit form left without its close button keeps its chips in the scratch keys.
    store().setInt("apply_to_maghrib", 1);
    // One prayer and one weekday are left set, so that the zeros below prove a clearing and not
    // merely an empty store.
    store().setInt("repeat_on_in_friday", 1);
    ReminderFormViewModel form(&store(), &center());
    form.appear();
    for (const QVariant &flag : form.prayerFlags())
        EXPECT_EQ(flag.toInt(), 0);
    for (const QVariant &flag : form.weekdayFlags())
        EXPECT_EQ(flag.toInt(), 0);
    // A new reminder starts as "before", in minutes, with no amount.
    EXPECT_TRUE(form.circleBefore());
    EXPECT_EQ(form.minutesOrHours(), "minutes");
    EXPECT_EQ(form.enterTime(), "");
}

// A name containing a line break is refused whole, wherever the break stands, and the previous
// name stays. The form gives up the focus instead, once per refusal, hence 2 for the two attempts.
TEST_F(FormTest, NameFieldRefusesALineBreak)
{
    ReminderFormViewModel form(&store(), &center());
    int released = 0;
    QObject::connect(&form, &ReminderFormViewModel::focusReleased, [&] { ++released; });
    form.setName("Tea");
    form.setName("Tea\n");
    form.setName("Te\na");
    EXPECT_EQ(form.addReminderName(), "Tea");
    EXPECT_EQ(released, 2);
}

// Loads a record with unusual values. The amount loses its leading zeros, "007" becoming "7"; the
// prayer text stored here does not set the Fajr flag; and "Before" with a capital letter loads as
// after.
TEST_F(FormTest, EditLoadsTheRecordIntoTheForm)
{
    store().setString("reminder_time_1", "007");
    store().setString("reminder_fajr_1", "remindersfajr");
    store().setInt("repeat_on_in_friday_1", 2);
    store().setString("reminder_before_or_after_1", "Before");
    store().setInt("edit_reminders", 1);
    ReminderFormViewModel form(&store(), &center());
    // Edit mode and the record number in edit_reminders must both be set before appear(), which
    // does the loading.
    form.setEditing(true);
    form.appear();
    EXPECT_EQ(store().string("by_add_or_edit_reminders"), "edit");
    EXPECT_EQ(form.enterTime(), "7");
    EXPECT_EQ(store().intValue("apply_to_fajr"), 0);
    // The weekday flag is copied as it stands, although 2 does not count as a chosen day.
    EXPECT_EQ(store().intValue("repeat_on_in_friday"), 2);
    EXPECT_TRUE(form.circleAfter());
    EXPECT_EQ(store().string("chose_sound_reminders"), "10Alarm clock.m4a");
    // The shown name is the file name without its leading number and its extension.
    EXPECT_EQ(form.soundDisplayName(), "Alarm clock");
    // Shown again (the picker closed over it): nothing is loaded a second time.
    store().setString("chose_sound_reminders", "12Birds.m4a");
    // A second load would overwrite the sound just chosen in the picker with the record's own.
    form.appear();
    EXPECT_EQ(store().string("chose_sound_reminders"), "12Birds.m4a");
    // Closing leaves every scratch flag at 0.
    form.closeWithoutSaving();
    // Left at 2, the flag would carry over to the next form that reads the scratch keys.
    EXPECT_EQ(store().intValue("repeat_on_in_friday"), 0);
}

// Starts with the same sound under both keys: chose_sound_reminders is the choice the form works
// with, selected_sound_reminders the picker's latest tap. A test can then tell from the difference
// whether a tap has been saved or undone.
class SoundTest : public RemindersFixture
{
protected:
    void SetUp() override
    {
        RemindersFixture::SetUp();
        store().setString("chose_sound_reminders", "11Soft bell.m4a");
        store().setString("selected_sound_reminders", "11Soft bell.m4a");
        store().setString("by_add_or_edit_reminders", "add");
    }
    FakeAudioPlayer player;
};

TEST_F(SoundTest, SaveBeforeAnyTapKeepsTheSound)
{
    ChooseSoundViewModel picker(&store(), &player);
    picker.appear();
    // Opening the picker plays the sound already selected, without a tap.
    EXPECT_EQ(player.played(), QStringList{"11Soft bell.m4a"});
    EXPECT_EQ(picker.selectedSound(), "11Soft bell.m4a");
    // Saving without a tap must write the old sound back, not an empty one.
    picker.saveAction();
    EXPECT_EQ(store().string("chose_sound_reminders"), "11Soft bell.m4a");
    EXPECT_EQ(store().string("selected_sound_reminders"), "11Soft bell.m4a");
}

TEST_F(SoundTest, OnlyShippedSoundsArePlayedOrStored)
{
    ChooseSoundViewModel picker(&store(), &player);
    auto *sounds = picker.sounds();
    QStringList listed;
    for (int i = 0; i < sounds->rowCount(); ++i)
        listed << sounds->index(i).data(ReminderSoundsModel::FileNameRole).toString();
    // The list is compared whole, order included, so a new sound has to be added here too.
    EXPECT_EQ(listed, (QStringList{"10Alarm clock.m4a", "11Soft bell.m4a", "12Birds.m4a"}));
    EXPECT_EQ(sounds->index(0).data(ReminderSoundsModel::DisplayNameRole).toString(), "Alarm clock");

    picker.appear();
    // Three names outside the list are tried: a sound of another kind, a path leading out of the
    // folder and a plain unknown file. The played list below still holds only the preview from
    // opening.
    picker.selectSound("1_Athan Makkah.m4a");
    picker.selectSound("../settings.sqlite");
    picker.selectSound("vibration.m4a");
    EXPECT_EQ(player.played(), QStringList{"11Soft bell.m4a"});
    picker.selectSound("12Birds.m4a");
    EXPECT_EQ(player.played(), (QStringList{"11Soft bell.m4a", "12Birds.m4a"}));
    // A tap plays the sound but leaves the form's choice alone until the picker saves.
    EXPECT_EQ(store().string("chose_sound_reminders"), "11Soft bell.m4a");
    picker.saveAction();
    EXPECT_EQ(store().string("chose_sound_reminders"), "12Birds.m4a");
    picker.disappearAction();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundTest, CloseUndoesTheTapsAndLeavingStopsThePreview)
{
    {
        ChooseSoundViewModel picker(&store(), &player);
        picker.appear();
        picker.selectSound("12Birds.m4a");
        // The tap is stored at once, which is why closing has something to undo.
        EXPECT_EQ(store().string("selected_sound_reminders"), "12Birds.m4a");
        // Closing puts the earlier sound back under the selected key; leaving the screen is the
        // separate step that stops the preview.
        picker.closeAction();
        picker.disappearAction();
    }
    EXPECT_EQ(store().string("selected_sound_reminders"), "11Soft bell.m4a");
    EXPECT_EQ(store().string("chose_sound_reminders"), "11Soft bell.m4a");
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(SoundTest, AnEditedReminderWithoutASoundStoresTheDefault)
{
    // Record 3 is edited with its sound missing, so the form has no name to show and the picker
    // nothing to play.
    store().remove("value_sound_3");
    store().setInt("edit_reminders", 3);
    ReminderFormViewModel form(&store(), &center());
    form.setEditing(true);
    form.appear();
    EXPECT_EQ(form.soundDisplayName(), "");
    ChooseSoundViewModel picker(&store(), &player);
    store().setString("by_add_or_edit_reminders", "edit");
    picker.appear();
    EXPECT_TRUE(player.played().isEmpty());
    // Saved with no sound selected. The form's save must still succeed and leave the record with
    // the default sound, not without one.
    picker.saveAction();
    ASSERT_TRUE(form.saveReminder());
    EXPECT_EQ(store().string("value_sound_3"), "10Alarm clock.m4a");
}

// The language manager is shared by the whole process, so English is restored after each test;
// otherwise later tests would read their texts in the last language applied.
class SummaryLineTest : public ::testing::Test
{
protected:
    void TearDown() override { LanguageManager::instance()->apply(2); }
};

TEST_F(SummaryLineTest, LabelsInEachLanguage)
{
    // A reminder 10 minutes before Fajr and Maghrib: the eight labels as shown.
    const QStringList prayers = {"Fajr", "", "", "", "Maghrib", ""};
    const struct { int language; QStringList texts; } rows[] = {
        {1, {"10 min", "قبل", "الفجر", "الشروق", "الظهر", "العصر", "المغرب", "العشاء"}},
        {2, {"10 min", "before", "Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Isha"}},
        {3, {"10 min", "avant", "Fajr", "Chourouk", "Dohr", "Asr", "Maghrib", "Icha"}},
        {4, {"10 min", "sebelum", "Subuh", "Terbit", "Zuhur", "Asar", "Magrib", "Isya"}},
        {5, {"10 min", "önce", "İmsak", "Güneş", "Öğle", "İkindi", "Akşam", "Yatsı"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::instance()->apply(row.language);
        // The eight labels are the amount, the direction and the six prayers in order. All six
        // prayers are listed whether chosen or not; a non-empty entry in the list marks the chosen
        // ones.
        const QList<ReminderSummaryLabel> labels = reminderSummaryLine("#000000", 0.6, "10 min", "before", prayers);
        ASSERT_EQ(labels.size(), 8);
        QStringList shown;
        for (const ReminderSummaryLabel &l : labels)
            shown << qtTrId(l.text.toUtf8().constData());
        EXPECT_EQ(shown, row.texts);
    }
    // Colours and opacity, with Fajr and Maghrib chosen. Prayer labels start at index 2, so Fajr
    // is 2 and Maghrib, fifth of the six, is 6; both take the highlight colour. Sunrise at 3 is
    // not chosen and keeps the colour and opacity passed in.
    const QList<ReminderSummaryLabel> labels = reminderSummaryLine("#FFFFFF", 0.6, "1 h : 15 min", "after", prayers);
    EXPECT_EQ(labels[0].font, "Roboto-Medium");
    EXPECT_EQ(labels[0].opacity, 1.0);
    EXPECT_EQ(labels[1].opacity, 0.6);
    EXPECT_EQ(labels[2].color, "#FF9100");
    EXPECT_EQ(labels[3].color, "#FFFFFF");
    EXPECT_EQ(labels[3].opacity, 0.6);
    EXPECT_EQ(labels[6].color, "#FF9100");
}

// Seven flags, Monday first, give seven letters, and only a flag of exactly 1 is highlighted.
// Tuesday's letter has a font of its own, unlike Wednesday's beside it.
TEST(WeekdayLetters, SpellingColoursAndTuesdaysFace)
{
    const QList<qint64> flags = {1, 0, 0, 2, 1, 0, 0};
    const auto rows = reminderWeekdayLetters("#000000", 0.6, flags, false);
    // The last argument asks for the short spelling, in which Thursday is "T" instead of "Th" and
    // Sunday "S" instead of "Su".
    const auto shortRows = reminderWeekdayLetters("#000000", 0.6, flags, true);
    QStringList letters;
    for (const auto &l : rows)
        letters << l.text;
    EXPECT_EQ(letters, (QStringList{"M", "T", "W", "Th", "F", "S", "Su"}));
    EXPECT_EQ(rows[0].color, "#FFA500");
    EXPECT_EQ(rows[3].color, "#000000");  // a flag of 2 is not a chosen day
    EXPECT_EQ(rows[1].font, "Roboto-Medium");
    EXPECT_EQ(rows[2].font, "Rubik-Medium");
    // The short letters are compared after translation, so the language has to be fixed first.
    LanguageManager::instance()->apply(2);
    EXPECT_EQ(qtTrId(shortRows[3].text.toUtf8().constData()), "T");
    EXPECT_EQ(qtTrId(shortRows[6].text.toUtf8().constData()), "S");
}

} // namespace
