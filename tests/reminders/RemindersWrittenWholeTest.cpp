/*
 * Runs five kinds of reminder change against a real settings store: add, edit, delete, reorder and
 * switch off. Each table entry holds a label, the keys to watch, a function that fills the store,
 * a function that makes the change through a view model, and the watched values before and after.
 * The table then goes to expectEachWrittenWhole together with a source of file paths and the
 * fixture's store.
 */
#include "ChoicesWatched.h"
#include "SaveTestSupport.h"

#include "reminders/ChangeOrderRemindersViewModel.h"
#include "reminders/DeleteRemindersViewModel.h"
#include "reminders/RemindersViewModel.h"
#include "reminders/editor/ReminderFormViewModel.h"

// A reminder saved, deleted, moved or switched reaches the settings file in one commit:
// the list reads the order and the records apart, the seven-day save the records and the
// request to re-arm, so a kill at any moment must leave the reminders before or after.
namespace {

class RemindersWrittenWholeTest : public SaveTest
{
};

// Reminders 1 "Quran", 2 "Duha" (off) and 3 "Asr dhikr", shown 3, 1, 2.
void threeRemindersInMakkah(SettingsStore &s)
{
    storeMakkah(s);
    storeReminder(s, 1, {.name = "Quran", .prayers = {0}});
    storeReminder(s, 2, {.name = "Duha", .prayers = {1}, .amount = "20", .relation = "after", .on = false});
    storeReminder(s, 3, {.name = "Asr dhikr", .prayers = {3}, .amount = "1", .unit = "h", .relation = "after"});
    // The next number to give out: the added reminder becomes 4 and leaves 5 here.
    s.setInt("increment_value_reminders", 4);
    // The key's suffix is the place on screen and the value is the reminder's number, so place 1
    // shows reminder 3.
    s.setInt("all_change_order_reminders_1", 3);
    s.setInt("all_change_order_reminders_2", 1);
    s.setInt("all_change_order_reminders_3", 2);
    // Starts at 0 so that the 1 left by a change can be told from the starting state.
    s.setInt("save_alarm_state", 0);
}

} // namespace

TEST_F(RemindersWrittenWholeTest, EachChangeReachesTheFileInOneCommit)
{
    FakeNotificationCenter &notifications = center();
    // Values in the two strings follow the order of the keys, split by "|", with "-" for a key
    // that holds nothing.
    const QList<WatchedChoice> choices = {
        {"a reminder added",
         {"reminder_name_4", "reminder_fajr_4", "reminder_time_4", "all_change_order_reminders_4",
          "reminders_toggle_turn_off_on_4", "increment_value_reminders", "save_alarm_state"},
         threeRemindersInMakkah,
         [&](SettingsStore &s) {
             ReminderFormViewModel form(&s, &notifications);
             form.appear();
             form.setName("Tea");
             form.toggleApplyTo(0);
             form.toggleRepeatOn(4);
             form.setEnterTime("15");
             // A failed ASSERT leaves only this lambda, not the whole test.
             ASSERT_TRUE(form.saveReminder()) << form.messageAlert().toStdString();
         },
         "-|-|-|-|-|4|0",
         "Tea|RemindersFajr|15|4|1|5|1"},
        {"a reminder edited",
         {"reminder_name_1", "reminder_time_1", "is_updated_reminder", "save_alarm_state"},
         [](SettingsStore &s) {
             threeRemindersInMakkah(s);
             // Set during the filling, before the form appears, because it tells the form which
             // reminder to load.
             s.setInt("edit_reminders", 1);
         },
         [&](SettingsStore &s) {
             ReminderFormViewModel form(&s, &notifications);
             form.setEditing(true);
             form.appear();
             form.setName("Tafsir");
             form.setEnterTime("25");
             ASSERT_TRUE(form.saveReminder()) << form.messageAlert().toStdString();
         },
         "Quran|10|-|0",
         "Tafsir|25|1|1"},
        {"two reminders deleted",
         {"reminder_name_1", "value_sound_3", "all_change_order_reminders_1", "all_change_order_reminders_2",
          "all_change_order_reminders_3", "is_updated_reminder", "save_alarm_state"},
         threeRemindersInMakkah,
         [&](SettingsStore &s) {
             DeleteRemindersViewModel screen(&s, &notifications);
             screen.appear();
             // Taps go by reminder number, not place. With 3 and 1 gone from 3, 1, 2, reminder 2
             // keeps its number, moves up to place 1, and places 2 and 3 are emptied.
             screen.iconTapped(3);
             screen.iconTapped(1);
             screen.deleteChosenReminders();
         },
         "Quran|10Alarm clock.m4a|3|1|2|-|0",
         "-|-|2|-|-|1|1"},
        {"the order changed",
         {"all_change_order_reminders_1", "all_change_order_reminders_2", "all_change_order_reminders_3", "tag_view"},
         threeRemindersInMakkah,
         [](SettingsStore &s) {
             ChangeOrderRemindersViewModel screen(&s);
             screen.appear();
             // Takes the row at index 0 to the end: 3, 1, 2 becomes 1, 2, 3.
             screen.moveNumber(0, 3);
             screen.saveOrder();
         },
         "3|1|2|-",
         "1|2|3|2"},
        {"a reminder switched off",
         {"reminders_toggle_turn_off_on_1", "reminder_on_off_1", "save_alarm_state", "count_on_off_reminders"},
         threeRemindersInMakkah,
         [&](SettingsStore &s) {
             RemindersViewModel list(&s, &notifications);
             // The on/off state is held twice, as 1/0 and as ON/OFF, so both keys are watched.
             list.setReminderOn(1, false);
         },
         "1|ON|0|-",
         "0|OFF|1|1"},
    };
    expectEachWrittenWhole(
        choices, [this](int i) { return tempPath(QStringLiteral("reminders-%1.sqlite").arg(i)); }, store());
}
