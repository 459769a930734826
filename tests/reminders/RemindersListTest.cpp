#include "reminders/ChangeOrderRemindersViewModel.h"
#include "reminders/DeleteRemindersViewModel.h"
#include "RemindersFixture.h"
#include "components/LanguageManager.h"

#include <cmath>

// The list, delete and reorder screens on a store holding three reminders: after every
// action the position map is a permutation of the existing numbers, no other reminder's
// keys changed, and the seven-day save arms exactly the reminders that are on.
namespace {

using ListTest = RemindersFixture;

// The pitch of the reorder screen's rows as drawn in English on a phone-wide window.
constexpr double kRowHeight = 105;

TEST_F(ListTest, ListShowsTheStoredOrderAndTheSaveArmsTheRemindersThatAreOn)
{
    RemindersViewModel list(&store(), &center());
    list.appear();
    EXPECT_EQ(list.rowsModel().numbers(), (QList<int>{3, 1, 2}));
    EXPECT_FALSE(list.isEmpty());
    EXPECT_EQ(store().intValue("tag_view"), 0);
    EXPECT_EQ(store().string("state_change_order"), "reminders");
    expectPermutation();
    EXPECT_EQ(armedReminderNames(list), (QSet<QString>{"Quran", "Asr dhikr"}));
}

TEST_F(ListTest, AddAppendsAtTheEndUnderAFreeNumber)
{
    RemindersViewModel list(&store(), &center());
    follow(list);
    list.appear();
    const auto before = allRecords();
    ASSERT_TRUE(addThroughForm("Tea", 2, "15"));
    processEvents();
    EXPECT_EQ(storedOrder(), (QList<int>{3, 1, 2, 4}));
    EXPECT_EQ(store().intValue("increment_value_reminders"), 5);
    EXPECT_EQ(store().string("reminder_on_off_4"), "ON");
    EXPECT_TRUE(store().boolValue("reminders_toggle_turn_off_on_4"));
    EXPECT_EQ(store().string("reminder_dhuhr_4"), "RemindersDhuhr");
    EXPECT_EQ(store().string("value_sound_4"), "10Alarm clock.m4a");
    EXPECT_EQ(list.rowsModel().numbers(), (QList<int>{3, 1, 2, 4}));
    EXPECT_TRUE(home().isSaveScheduled());
    expectPermutation();
    expectOthersUnchanged(before, {4});
    EXPECT_EQ(armedReminderNames(list), onNames());
    EXPECT_TRUE(onNames().contains("Tea"));
}

TEST_F(ListTest, AddNeverOverwritesAStoredReminder)
{
    // Rows: the counter as stored (an earlier version could set it back), the number the
    // next add takes.
    const struct { qint64 counter; int expected; } rows[] = {
        {4, 4}, {1, 4}, {0, 4}, {2, 4}, {9, 9},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.counter);
        store().setInt("increment_value_reminders", row.counter);
        const auto before = allRecords();
        ASSERT_TRUE(addThroughForm("Tea", 0, "5"));
        EXPECT_EQ(store().string(QStringLiteral("reminder_name_%1").arg(row.expected)), "Tea");
        EXPECT_EQ(store().intValue("increment_value_reminders"), row.expected + 1);
        expectOthersUnchanged(before, {row.expected});
        expectPermutation();
        ReminderList::removeReminder(store(), row.expected);
        ReminderList::repairOrder(store());
    }
}

TEST_F(ListTest, ARemindersBeyondTheCounterIsFoundAndKept)
{
    storeReminder(store(), 25, {.name = "Walk", .prayers = {4}});
    store().setInt("increment_value_reminders", 1);
    RemindersViewModel list(&store(), &center());
    list.appear();
    // The counter goes above the reminder, never back to 1 while one is left.
    EXPECT_EQ(store().intValue("increment_value_reminders"), 26);
    EXPECT_EQ(list.rowsModel().numbers(), (QList<int>{3, 1, 2, 25}));
    expectPermutation();
    ASSERT_TRUE(addThroughForm("Tea", 0, "5"));
    EXPECT_EQ(store().string("reminder_name_25"), "Walk");
    EXPECT_EQ(store().string("reminder_name_26"), "Tea");
}

TEST_F(ListTest, EditKeepsTheSwitchAndOnlyAChangeReArms)
{
    RemindersViewModel list(&store(), &center());
    follow(list);
    list.appear();
    list.openEditor(2);
    EXPECT_TRUE(list.editShown());
    EXPECT_EQ(store().intValue("edit_reminders"), 2);
    processEvents();
    const auto before = allRecords();
    const qint64 updated = store().intValue("is_updated_reminder");

    // Saved unchanged: nothing re-armed, the switch stays off.
    {
        ReminderFormViewModel form(&store(), &center());
        form.setEditing(true);
        form.appear();
        EXPECT_EQ(form.addReminderName(), "Duha");
        EXPECT_EQ(form.enterTime(), "20");
        EXPECT_TRUE(form.circleAfter());
        const int removals = center().removeAllCount();
        ASSERT_TRUE(form.saveReminder());
        EXPECT_EQ(center().removeAllCount(), removals);
        EXPECT_EQ(store().intValue("is_updated_reminder"), updated);
    }
    EXPECT_EQ(store().string("reminder_on_off_2"), "OFF");
    expectOthersUnchanged(before, {});

    // Renamed: re-armed, still off, still in its place.
    {
        ReminderFormViewModel form(&store(), &center());
        form.setEditing(true);
        form.appear();
        form.setName("Renamed");
        ASSERT_TRUE(form.saveReminder());
    }
    processEvents();
    EXPECT_EQ(store().string("reminder_name_2"), "Renamed");
    EXPECT_EQ(store().string("reminder_on_off_2"), "OFF");
    EXPECT_FALSE(store().boolValue("reminders_toggle_turn_off_on_2"));
    EXPECT_EQ(store().intValue("is_updated_reminder"), updated + 1);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(storedOrder(), (QList<int>{3, 1, 2}));
    EXPECT_EQ(store().intValue("increment_value_reminders"), 4);
    for (const char *k : {"apply_to_sunrise", "repeat_on_in_monday"})
        EXPECT_EQ(store().intValue(k), 0) << k;
    expectOthersUnchanged(before, {2});
    expectPermutation();
    EXPECT_TRUE(home().isSaveScheduled());
    EXPECT_EQ(armedReminderNames(list), (QSet<QString>{"Quran", "Asr dhikr"}));
}

TEST_F(ListTest, ANotificationTurnedOnBehindAnOffSwitchFollowsTheSwitchAgain)
{
    // An earlier version's edit stored "ON" and left the switch off.
    store().setString("reminder_on_off_2", "ON");
    processEvents();
    store().setInt("save_alarm_state", 0);
    RemindersViewModel list(&store(), &center());
    list.appear();
    EXPECT_EQ(store().string("reminder_on_off_2"), "OFF");
    // Re-armed; what was armed stays until the save replaces it.
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(center().removeAllCount(), 0);
    EXPECT_EQ(armedReminderNames(list), (QSet<QString>{"Quran", "Asr dhikr"}));
    // Nothing to align the next time.
    store().setInt("save_alarm_state", 0);
    list.appear();
    EXPECT_EQ(store().intValue("save_alarm_state"), 0);
}

TEST_F(ListTest, SwitchWritesBothKeysAndReArmsOnlyOnARealChange)
{
    RemindersViewModel list(&store(), &center());
    list.appear();
    const auto before = allRecords();

    // Rows: reminder, new position, whether it re-arms.
    const struct { int number; bool on; bool rearms; } rows[] = {
        {2, true, true}, {2, true, false}, {1, false, true}, {3, true, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.number);
        const qint64 count = store().intValue("count_on_off_reminders");
        store().setInt("save_alarm_state", 0);
        list.setReminderOn(row.number, row.on);
        EXPECT_EQ(store().string(QStringLiteral("reminder_on_off_%1").arg(row.number)), row.on ? "ON" : "OFF");
        EXPECT_EQ(store().boolValue(QStringLiteral("reminders_toggle_turn_off_on_%1").arg(row.number)), row.on);
        EXPECT_EQ(store().intValue("count_on_off_reminders"), count + (row.rearms ? 1 : 0));
        EXPECT_EQ(store().intValue("save_alarm_state"), row.rearms ? 1 : 0);
        EXPECT_EQ(center().removeAllCount(), 0);
        expectPermutation();
        EXPECT_EQ(armedReminderNames(list), onNames());
    }
    expectOthersUnchanged(before, {1, 2});
    EXPECT_EQ(onNames(), (QSet<QString>{"Duha", "Asr dhikr"}));
}

TEST_F(ListTest, DeleteRemovesEachChosenReminderOnceAndCompactsTheOrder)
{
    // Rows: the taps in order, the order left, whether it re-arms.
    const struct { QList<int> taps; QList<int> left; bool rearms; } rows[] = {
        {{1}, {3, 2}, true},
        {{2, 2, 3}, {1}, true},
        {{3, 1, 2}, {}, true},
        {{}, {3, 1, 2}, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.taps));
        storeReminder(store(), 1, {.name = "Quran", .prayers = {0}});
        storeReminder(store(), 2, {.name = "Duha", .prayers = {1}, .amount = "20", .relation = "after", .on = false});
        storeReminder(store(), 3, {.name = "Asr dhikr", .prayers = {3}, .amount = "1", .unit = "h", .relation = "after"});
        ReminderList::writeOrder(store(), {3, 1, 2});
        store().setInt("increment_value_reminders", 4);
        store().setInt("save_alarm_state", 1);
        processEvents();
        RemindersViewModel list(&store(), &center());
        list.appear();
        const auto before = allRecords();
        const qint64 updated = store().intValue("is_updated_reminder");

        list.deleteReminders();
        EXPECT_TRUE(list.deleteShown());
        DeleteRemindersViewModel screen(&store(), &center());
        screen.appear();
        EXPECT_EQ(screen.rowsModel().numbers(), (QList<int>{3, 2, 1}));
        for (int n : row.taps)
            screen.iconTapped(n);
        screen.deleteChosenReminders();
        processEvents();

        QSet<int> gone;
        for (int n : row.taps)
            gone.insert(n);
        for (int n : gone)
            EXPECT_TRUE(recordOf(n).isEmpty()) << n;
        EXPECT_EQ(storedOrder(), row.left);
        expectPermutation();
        expectOthersUnchanged(before, gone);
        EXPECT_EQ(store().intValue("is_updated_reminder"), updated + (row.rearms ? 1 : 0));
        EXPECT_EQ(center().removeAllCount(), 0);  // the save replaces what is armed
        EXPECT_EQ(list.rowsModel().numbers(), row.left);
        EXPECT_EQ(list.isEmpty(), row.left.isEmpty());
        // The counter goes back to 1 exactly when nothing is left.
        EXPECT_EQ(store().intValue("increment_value_reminders"), row.left.isEmpty() ? 1 : 4);
        EXPECT_EQ(armedReminderNames(list), onNames());
    }
}

TEST_F(ListTest, DeleteOffersReminderWithoutAPositionAndCloseDeletesNothing)
{
    storeReminder(store(), 7, {.name = "Walk", .prayers = {4}});
    DeleteRemindersViewModel screen(&store(), &center());
    EXPECT_EQ(screen.rowsModel().numbers(), (QList<int>{7, 3, 2, 1}));
    const auto before = allRecords();
    screen.iconTapped(7);
    screen.iconTapped(1);
    screen.closeWithoutDeleting();
    EXPECT_EQ(store().intValue("delete_reminders"), 0);
    expectOthersUnchanged(before, {});
}

TEST_F(ListTest, ANamelessLeftoverIsOfferedForDeleteAndNeverOverwritten)
{
    // A save cut short after its first keys: no name, so no list shows it.
    store().setString("reminder_on_off_6", "ON");
    store().setString("reminder_time_6", "10");
    RemindersViewModel list(&store(), &center());
    list.appear();
    EXPECT_EQ(list.rowsModel().numbers(), (QList<int>{3, 1, 2}));
    ASSERT_TRUE(addThroughForm("Tea", 0, "5"));
    EXPECT_EQ(store().string("reminder_name_7"), "Tea");
    EXPECT_EQ(store().string("reminder_time_6"), "10");

    DeleteRemindersViewModel screen(&store(), &center());
    EXPECT_EQ(screen.rowsModel().numbers(), (QList<int>{7, 6, 3, 2, 1}));
    screen.iconTapped(6);
    screen.deleteChosenReminders();
    EXPECT_TRUE(recordOf(6).isEmpty());
    EXPECT_EQ(storedOrder(), (QList<int>{3, 1, 2, 7}));
    expectPermutation();
}

TEST_F(ListTest, DeleteWithNothingStoredShowsTheAlert)
{
    for (int n : {1, 2, 3})
        ReminderList::removeReminder(store(), n);
    RemindersViewModel list(&store(), &center());
    list.appear();
    EXPECT_TRUE(list.isEmpty());
    list.deleteReminders();
    EXPECT_FALSE(list.deleteShown());
    EXPECT_TRUE(list.isAlerted());
    EXPECT_EQ(list.titleAlert(), "Error");
    EXPECT_EQ(list.messageAlert(), "There are no Reminders to delete");
    list.changeOrderReminders();
    EXPECT_FALSE(list.reorderShown());
}

TEST_F(ListTest, EmptyStateShowsExactlyWhenNoReminderExists)
{
    // Rows: names stored (number, name), the counter, whether the empty state shows.
    const struct { QList<QPair<int, const char *>> names; qint64 counter; bool empty; } rows[] = {
        {{}, 1, true},
        {{}, 5, true},
        {{{1, ""}}, 3, true},
        {{{30, "Walk"}}, 1, false},
        {{{2, "Tea"}}, 1, false},
        {{{0, "Zero"}}, 1, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.counter);
        for (int n = 0; n <= 40; ++n)
            ReminderList::removeReminder(store(), n);
        for (const auto &[n, name] : row.names)
            store().setString(QStringLiteral("reminder_name_%1").arg(n), QString::fromUtf8(name));
        store().setInt("increment_value_reminders", row.counter);
        RemindersViewModel list(&store(), &center());
        list.appear();
        EXPECT_EQ(list.isEmpty(), row.empty);
    }
}

TEST_F(ListTest, ReorderSavesTheWholeOrderAsShown)
{
    // Rows: the reminder dragged and by how many points, the order stored by SAVE. Rows
    // are drawn kRowHeight points apart.
    const struct { int number; double translation; QList<int> stored; } rows[] = {
        {2, -500, {2, 3, 1}},   // to the top
        {3, 500, {1, 2, 3}},    // to the bottom
        {1, -105, {1, 3, 2}},   // one up, into the middle
        {3, 110, {1, 3, 2}},    // from the top into the middle
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.number);
        ReminderList::writeOrder(store(), {3, 1, 2});
        processEvents();
        const auto before = allRecords();
        RemindersViewModel list(&store(), &center());
        list.appear();
        list.changeOrderReminders();
        EXPECT_TRUE(list.reorderShown());

        ChangeOrderRemindersViewModel screen(&store());
        screen.appear();
        EXPECT_EQ(screen.order(), (QList<int>{3, 1, 2}));
        screen.dragChanged(row.number);
        screen.dragEnded(row.number, row.translation, kRowHeight);
        EXPECT_EQ(screen.order(), row.stored);
        bool toMain = false;
        bool closed = false;
        QObject::connect(&screen, &ChangeOrderRemindersViewModel::mainViewRequested, [&] { toMain = true; });
        QObject::connect(&screen, &ChangeOrderRemindersViewModel::dismissRequested, [&] { closed = true; });
        store().setInt("tag_view", 0);
        screen.saveOrder();
        processEvents();
        EXPECT_TRUE(toMain);
        EXPECT_TRUE(closed);
        EXPECT_EQ(store().intValue("tag_view"), 2);
        EXPECT_EQ(storedOrder(), row.stored);
        EXPECT_EQ(list.rowsModel().numbers(), row.stored);
        expectPermutation();
        expectOthersUnchanged(before, {});
    }
}

TEST_F(ListTest, ReorderSaveWithoutADragOrCloseStoresNothing)
{
    ChangeOrderRemindersViewModel screen(&store());
    bool toMain = false;
    QObject::connect(&screen, &ChangeOrderRemindersViewModel::mainViewRequested, [&] { toMain = true; });
    screen.dragEnded(1, 20, kRowHeight);  // less than half a row
    screen.saveOrder();
    EXPECT_FALSE(toMain);
    screen.dragEnded(1, 100, kRowHeight);
    screen.closeAction();
    EXPECT_EQ(storedOrder(), (QList<int>{3, 1, 2}));
}

// A drag counts the rows as drawn (about 105 points apart, not 50): one row up or down
// moves one place either way, half a row or more counting as a row.
TEST_F(ListTest, DestinationAndMoveFollowWholeRows)
{
    // Four rows shown, 1 2 3 4. Rows: reminder, points, destination, order after.
    const struct { int number; double h; int d; QList<int> order; } rows[] = {
        {1, 105, 2, {2, 1, 3, 4}},
        {1, 210, 3, {2, 3, 1, 4}},
        {3, -105, 1, {1, 3, 2, 4}},
        {3, -210, 0, {3, 1, 2, 4}},
        {4, -105, 2, {1, 2, 4, 3}},
        {2, 20, 1, {1, 2, 3, 4}},
        {2, 52, 1, {1, 2, 3, 4}},
        {2, 53, 3, {1, 3, 2, 4}},
        {2, -60, 0, {2, 1, 3, 4}},
        {4, 500, 4, {1, 2, 3, 4}},
        {1, 500, 4, {2, 3, 4, 1}},
        {1, -24.9, 0, {1, 2, 3, 4}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << row.number << " by " << row.h);
        storeReminder(store(), 4, {.name = "Tea", .prayers = {2}});
        ReminderList::writeOrder(store(), {1, 2, 3, 4});
        ChangeOrderRemindersViewModel screen(&store());
        const int from = screen.rowsModel().indexOf(row.number);
        EXPECT_EQ(ChangeOrderRemindersViewModel::destinationIndex(from, row.h, 4, kRowHeight), row.d);
        screen.dragEnded(row.number, row.h, kRowHeight);
        EXPECT_EQ(screen.order(), row.order);
    }
    // A row height that is not a number moves nothing.
    for (double height : {0.0, -105.0, std::nan("")})
        EXPECT_EQ(ChangeOrderRemindersViewModel::destinationIndex(1, 500, 4, height), 1);
}

TEST_F(ListTest, LegacyPositionMapsAreReadAndMended)
{
    // Rows: positions as an earlier version left them (position, number), the order shown.
    const struct { QList<QPair<int, int>> positions; QList<int> shown; } rows[] = {
        {{{1, 1}, {2, 2}, {3, 3}}, {1, 2, 3}},
        {{{1, 2}, {2, 1}, {3, 3}, {4, 4}}, {2, 1, 3}},        // one swapped pair and a deleted 4
        {{{1, 1}, {3, 3}}, {1, 3, 2}},                         // 2 never placed
        {{{0, 3}, {1, 3}, {2, 3}, {3, 3}}, {3, 1, 2}},         // a number placed thrice
        {{}, {1, 2, 3}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.shown.size());
        for (int p = 0; p <= 10; ++p)
            store().remove(QStringLiteral("all_change_order_reminders_%1").arg(p));
        for (const auto &[p, n] : row.positions)
            store().setInt(QStringLiteral("all_change_order_reminders_%1").arg(p), n);
        EXPECT_EQ(ReminderList::displayOrder(store()), row.shown);
        ReminderList::repairOrder(store());
        EXPECT_EQ(storedOrder(), row.shown);
        expectPermutation();
    }
}

} // namespace

// The offset of each row is written in the application's language: an Arabic row never
// shows the English "min" or "h".
class OffsetTextTest : public ListTest
{
protected:
    void TearDown() override
    {
        LanguageManager::instance()->apply(2);
        ListTest::TearDown();
    }
};

TEST_F(OffsetTextTest, RowOffsetsInEachLanguage)
{
    storeReminder(store(), 4, {.name = "Long", .prayers = {0}, .amount = "75"});
    const struct { int language; const char *tenMinutes; const char *oneHour; const char *seventyFive; } rows[] = {
        {1, "10 د", "1 س", "1 س و15 د"},
        {2, "10 min", "1 h", "1 h : 15 min"},
        {3, "10 min", "1 h", "1 h 15 min"},
        {4, "10 mnt", "1 jam", "1 jam 15 mnt"},
        {5, "10 dk", "1 sa", "1 sa 15 dk"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::instance()->apply(row.language);
        const ReminderTexts reminders(&store());
        EXPECT_EQ(reminders.timeText(1), QString::fromUtf8(row.tenMinutes));
        EXPECT_EQ(reminders.timeText(3), QString::fromUtf8(row.oneHour));
        EXPECT_EQ(reminders.timeText(4), QString::fromUtf8(row.seventyFive));
    }
}
