/*
 * Checks what SavePrayer and the scheduler hand to a notification centre for given days. Tests
 * build a day by hand and pass it to authorizationCompletion, which adds its requests at once, or,
 * between beginReplacingRun and finishRun, holds them back until the run ends and replaces what
 * was pending in one go. The centre answers through the event loop, so results and printed lines
 * of a write appear only after processEvents. Most cases use the in-memory centre; the storage
 * cases use the Linux one on a real SQLite file. Settings in the shared store decide sounds and
 * reminders, and save_alarm_state ends at 1 when arming has to be tried again.
 */
#include "CapturedLog.h"
#include "EnabledLogs.h"
#include "FaultyFileSystem.h"
#include "NewerNotificationFile.h"
#include "PrintedLines.h"
#include "coordinators/DayPrayerComputation.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "notifications/NotificationHandler.h"
#include "coordinators/NotificationScheduler.h"
#include "coordinators/SavePrayer.h"
#include "platform/SettingsKeys.h"
#include "SaveTestSupport.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <SQLiteCpp/SQLiteCpp.h>

// The scheduler of one computed day: which requests it adds, with which sounds, and the
// week a save arms whole with the notice after it.
namespace {

constexpr int kFridayDay = 13;   // 2026-03-13
// Makkah's clock, on which the entries' times are read.
constexpr int kMakkahOffset = 3 * 3600;
constexpr int kTuesdayDay = 10;  // 2026-03-10

// Days are handed over ready made, so in most tests no prayer calculation takes part and the
// expected minutes can be plain constants.
class SchedulerTest : public SaveTest
{
protected:
    // The base comes first, because storeMakkah needs the store it sets up.
    void SetUp() override
    {
        SaveTest::SetUp();
        storeMakkah(store());
    }

    // A day as the per-day computation hands it over, with English texts.
    DayHandOver day(int dayOfMonth, const QString &weekday, QList<AlarmEntry> reminders = {})
    {
        DayHandOver d;
        d.year = 2026;
        d.month = 3;
        d.day = dayOfMonth;
        d.weekday = weekday;
        // The weekday text alone decides the name and is not compared with the date. Some tests
        // pass "Tuesday" for a whole week because the weekday does not matter to them.
        const char *names[6] = {"Fajr", "Sunrise", weekday == "Friday" ? "Jumu'ah" : "Dhuhr", "Asr", "Maghrib",
                                "Ishaa"};
        const HourMinute times[6] = {{5, 7}, {6, 25}, {12, 31}, {15, 52}, {18, 37}, {19, 55}};
        // Titles carry the prayer's index, so "Tuvalek(3)" can be recognised as Asr in a result.
        // Bodies end with the prayer's name, which a trigger in a later test matches on.
        for (int p = 0; p < 6; ++p) {
            d.athans[p] = {names[p], QStringLiteral("Tuvalek(%1)").arg(p), QStringLiteral("Makkah | %1").arg(names[p]),
                           times[p]};
        }
        d.reminders = reminders;
        d.maxAlarmTitle = "Maximum Alarms";
        d.msg1maxAlarm = "Alert";
        d.msg2maxAlarm = "You must open the application; otherwise, the notifications will cease.";
        return d;
    }

    // The time is 09:30 plus the prayer's index in minutes, so Asr's entry is at 09:33. The text
    // joins name and number, "Twelve12" for number 12, while the request's title is expected to be
    // "Twelve" alone.
    static AlarmEntry reminderEntry(int number, int prayer, const char *name, int dayOfMonth = kTuesdayDay)
    {
        static const char *const kinds[6] = {"RemindersFajr", "RemindersSunrise", "RemindersDhuhr",
                                              "RemindersAsr", "RemindersMaghrib", "RemindersIshaa"};
        return {kinds[prayer], QString::fromUtf8(name) + QString::number(number), "reminder body", 2026, 3,
                dayOfMonth, 9, 30 + prayer, number};
    }

    std::shared_ptr<SavePrayer> newSave() { return SavePrayer::create(nullptr, nullptr, &center()); }

    // Hands over one day outside a replacing run and returns just the requests this call added. It
    // reads them without processing events, so it relies on the add being recorded before
    // authorizationCompletion returns.
    QList<NotificationRequest> run(SavePrayer &save, const DayHandOver &d, bool granted = true)
    {
        // Remembers where the new requests will start, as the centre keeps those of earlier calls
        // in the same list.
        const qsizetype before = center().addedRequests().size();
        save.authorizationCompletion(granted, QString(), d);
        return center().addedRequests().mid(before);
    }
};

TEST_F(SchedulerTest, WeekWithSixDailyRemindersIsArmedWholeThenTheNotice)
{
    // Six reminders on every day (a phone's cap of 31 armed two days of this and then
    // stopped): all seven days are armed, 6 athans and 6 reminders a day, and the notice
    // comes one minute after the week's last request.
    for (int n = 1; n <= 6; ++n)
        storeReminder(store(), n, {.name = "Dhikr", .prayers = {n - 1}});
    static const char *const weekdays[7] = {"Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
                                            "Monday"};
    auto save = newSave();
    // From here to finishRun the days are gathered and not sent; the check for an empty list after
    // the loop depends on it.
    save->beginReplacingRun();
    for (int i = 0; i < 7; ++i) {
        QList<AlarmEntry> dayReminders;
        for (int n = 1; n <= 6; ++n)
            dayReminders.append(reminderEntry(n, n - 1, "Dhikr", kTuesdayDay + i));
        save->authorizationCompletion(true, QString(), day(kTuesdayDay + i, weekdays[i], dayReminders));
    }
    EXPECT_TRUE(center().addedRequests().isEmpty());
    // The captured text is thrown away. The capture just keeps the run's own lines out of the test
    // output.
    captureLog();
    save->finishRun();
    processEvents();
    capturedLog();

    const QList<NotificationRequest> armed = center().pendingRequests();
    // 7 days of 12 requests and the notice make 85.
    ASSERT_EQ(armed.size(), 7 * 12 + 1);
    EXPECT_EQ(save->count, 7 * 12 + 1);
    // One replacement for the whole week, not one for each day.
    EXPECT_EQ(center().replaceCount(), 1);
    // Keyed by day of the month, which is unique within this week. The set of identifiers catches
    // duplicates, since two equal ones would make it smaller than the list.
    QMap<int, int> perDay;
    QSet<QString> ids;
    for (const NotificationRequest &r : armed) {
        ++perDay[r.trigger.day];
        ids.insert(r.identifier);
        EXPECT_FALSE(r.repeats);
        EXPECT_FALSE(r.slot.isEmpty());
    }
    // Stops before the seventh day, whose total is one higher.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(perDay.value(kTuesdayDay + i), 12) << i;
    EXPECT_EQ(perDay.value(kTuesdayDay + 6), 13);  // with the notice
    EXPECT_EQ(ids.size(), armed.size());

    // The week's last request is Ishaa at 19:55 on the 16th; the notice follows it.
    const NotificationRequest &notice = armed.last();
    EXPECT_EQ(notice.title, "Alert");
    EXPECT_EQ(notice.body, "You must open the application; otherwise, the notifications will cease.");
    EXPECT_EQ(notice.sound, NotificationSound::defaultSound());
    EXPECT_EQ(notice.slot, NotificationSlot::notice());
    EXPECT_EQ(notice.trigger, (NotificationDateComponents{2026, 3, 16, 19, 56, kMakkahOffset}));
}

TEST_F(SchedulerTest, NoticeFollowsTheLatestRequestWhicheverDayAnswersLast)
{
    // Rows: the latest entry of the week (an Ishaa reminder hours after it, dated the
    // next day when it passes midnight) and the notice's minute.
    const struct
    {
        // Day, hour and minute replace those of the reminder on the last day, 16 March. A reminder
        // at 23:59 puts the notice at 00:00 on the 17th, so adding the minute must carry into the
        // date.
        int day;
        int hour;
        int minute;
        NotificationDateComponents notice;
    } cases[] = {
        {16, 19, 55, {2026, 3, 16, 19, 56, kMakkahOffset}},
        {16, 23, 59, {2026, 3, 17, 0, 0, kMakkahOffset}},
        {17, 0, 55, {2026, 3, 17, 0, 56, kMakkahOffset}},
    };
    storeReminder(store(), 1, {.name = "Late", .prayers = {5}});
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        center().clearRecords();
        auto save = newSave();
        save->beginReplacingRun();
        // The days answer out of order.
        for (const int i : {6, 2, 0, 5, 1, 4, 3}) {
            // The 16th answers first and the 13th last, so a notice placed after the day that
            // answered last would land on the wrong date. On the other days the reminder stays at
            // 09:35, before that day's Ishaa.
            AlarmEntry late = reminderEntry(1, 5, "Late", kTuesdayDay + i);
            if (i == 6) {
                late.day = c.day;
                late.hour = c.hour;
                late.minute = c.minute;
            }
            save->authorizationCompletion(true, QString(), day(kTuesdayDay + i, "Tuesday", {late}));
        }
        save->finishRun();
        processEvents();
        const QList<NotificationRequest> armed = center().pendingRequests();
        ASSERT_FALSE(armed.isEmpty());
        // The notice must be the last of the pending requests, whatever order the days came in.
        EXPECT_EQ(armed.last().slot, NotificationSlot::notice());
        EXPECT_EQ(armed.last().trigger, c.notice);
    }
}

TEST_F(SchedulerTest, RunArmsEveryEntryWhateverTheCountBefore)
{
    // A count that once stopped a phone's save at 31 stops nothing.
    for (const int before : {0, 24, 30, 31, 200}) {
        SCOPED_TRACE(before);
        storeReminder(store(), 1, {.name = "Quran", .prayers = {0}});
        storeReminder(store(), 2, {.name = "Duha", .prayers = {1}});
        auto save = newSave();
        // Presets the count on a new object. The run must go on from it, from 200 to 208, and
        // neither start again at 0 nor treat it as a limit.
        save->count = before;
        const QList<NotificationRequest> added =
            run(*save, day(kTuesdayDay, "Tuesday", {reminderEntry(1, 0, "Quran"), reminderEntry(2, 1, "Duha")}));
        ASSERT_EQ(added.size(), 8);
        // The athans take places 0 to 5; reminders follow in the order in which they were handed
        // over.
        EXPECT_EQ(added[6].title, "Quran");
        EXPECT_EQ(added[7].title, "Duha");
        EXPECT_EQ(save->count, before + 8);
    }
}

// A slot names the prayer or the reminder by number, so it stays the same when a title or a
// language changes. Here reminder 12 at Asr, index 3, gives "reminder/12/3".
TEST_F(SchedulerTest, EachRequestCarriesWhatItStandsForNotItsTexts)
{
    storeReminder(store(), 12, {.name = "Twelve", .prayers = {3}});
    auto save = newSave();
    const QList<NotificationRequest> added = run(*save, day(kFridayDay, "Friday", {reminderEntry(12, 3, "Twelve", kFridayDay)}));
    ASSERT_EQ(added.size(), 7);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(added[p].slot, NotificationSlot::athan(p)) << p;
    EXPECT_EQ(added[2].slot, "athan/2");  // Jumu'ah is Dhuhr's
    EXPECT_EQ(added[6].slot, "reminder/12/3");
}

// VIBRATION gives the vibration sound whatever athan is chosen, and an empty mode acts as OFF.
// Sunrise has no athan, so ON leaves it silent just like OFF. In the silent cases the request is
// still added, without a sound.
TEST_F(SchedulerTest, SoundOfEachMode)
{
    // Rows: the mode and sound settings of one prayer and the sound its athan gets.
    const struct
    {
        int prayer;
        const char *mode;
        const char *sound;
        NotificationSound expected;
        const char *line;  // printed when there is no sound
    } cases[] = {
        {0, "ON", "2_Athan Madinah.m4a", NotificationSound::named("2_Athan Madinah.m4a"), nullptr},
        {0, "VIBRATION", "2_Athan Madinah.m4a", NotificationSound::named("vibration.m4a"), nullptr},
        {0, "OFF", "2_Athan Madinah.m4a", NotificationSound::none(), "Volume OFF in Fajr prayer"},
        {0, "", "2_Athan Madinah.m4a", NotificationSound::none(), "Volume OFF in Fajr prayer"},
        {1, "VIBRATION", "", NotificationSound::named("vibration.m4a"), nullptr},
        {1, "ON", "", NotificationSound::none(), "Volume OFF in Sunrise"},
        {1, "OFF", "", NotificationSound::none(), "Volume OFF in Sunrise"},
        {2, "ON", "3_Athan Al-Aqsa.m4a", NotificationSound::named("3_Athan Al-Aqsa.m4a"), nullptr},
        {3, "OFF", "1_Athan Makkah.m4a", NotificationSound::none(), "Volume OFF in Asr prayer"},
        {4, "VIBRATION", "1_Athan Makkah.m4a", NotificationSound::named("vibration.m4a"), nullptr},
        {5, "ON", "1_Athan Makkah.m4a", NotificationSound::named("1_Athan Makkah.m4a"), nullptr},
    };
    const char *modeKeys[6] = {"fajr_mode_volume", "sunrise_mode_volume", "dhuhr_mode_volume",
                               "asr_mode_volume", "maghrib_mode_volume", "ishaa_mode_volume"};
    // Sunrise has no sound key, so its entry is null and the loop skips writing one.
    const char *soundKeys[6] = {"choose_athan_fajr", nullptr, "choose_athan_dhuhr",
                                "choose_athan_asr", "choose_athan_maghrib", "choose_athan_ishaa"};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.prayer) + " " + c.mode);
        store().setString(modeKeys[c.prayer], c.mode);
        if (soundKeys[c.prayer])
            store().setString(soundKeys[c.prayer], c.sound);
        auto save = newSave();
        // Switches the category on for this row, since the "Volume OFF" lines are looked for in
        // the output below.
        const EnabledLogs logs("tuvalek.notifications=true");
        PrintedLines printed;
        const QList<NotificationRequest> added = run(*save, day(kTuesdayDay, "Tuesday"));
        const std::string out = printed.lines().join(u'\n').toStdString();
        ASSERT_EQ(added.size(), 6);
        EXPECT_EQ(added[c.prayer].sound, c.expected);
        EXPECT_EQ(added[c.prayer].title, QStringLiteral("Tuvalek(%1)").arg(c.prayer));
        // Rows without a line check the sound alone.
        if (c.line) {
            EXPECT_NE(out.find(c.line), std::string::npos);
        }
        // Puts back the mode that storeMakkah gave, so the next row differs from it in one
        // prayer's mode only.
        store().setString(modeKeys[c.prayer], c.prayer == 1 ? "VIBRATION" : "ON");
    }
}

// Mode and sound fall back separately, each when its own Jumu'ah setting is empty. With mode ON,
// no sound, and Dhuhr OFF with the Madinah athan, Friday plays Madinah: the sound is borrowed but
// Dhuhr's OFF is not. With an empty mode and its own sound, Dhuhr's ON is borrowed and the sound
// kept.
TEST_F(SchedulerTest, JumuahUsesItsOwnModeAndAthanFallingBackToDhuhrs)
{
    // Rows: the Jumu'ah and Dhuhr settings and the sound of the Friday Dhuhr request;
    // on other days Dhuhr's own settings hold.
    const struct
    {
        const char *jumuahMode;
        const char *jumuahSound;
        const char *dhuhrMode;
        const char *dhuhrSound;
        NotificationSound friday;
    } cases[] = {
        {"ON", "3_Athan Al-Aqsa.m4a", "ON", "1_Athan Makkah.m4a", NotificationSound::named("3_Athan Al-Aqsa.m4a")},
        {"OFF", "3_Athan Al-Aqsa.m4a", "ON", "1_Athan Makkah.m4a", NotificationSound::none()},
        {"VIBRATION", "", "ON", "1_Athan Makkah.m4a", NotificationSound::named("vibration.m4a")},
        {"ON", "", "OFF", "2_Athan Madinah.m4a", NotificationSound::named("2_Athan Madinah.m4a")},
        {"", "", "VIBRATION", "2_Athan Madinah.m4a", NotificationSound::named("vibration.m4a")},
        {"", "3_Athan Al-Aqsa.m4a", "ON", "1_Athan Makkah.m4a", NotificationSound::named("3_Athan Al-Aqsa.m4a")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.jumuahMode) + "/" + c.jumuahSound);
        store().setString("jumuah_mode_volume", c.jumuahMode);
        store().setString("choose_athan_jumuha", c.jumuahSound);
        store().setString("dhuhr_mode_volume", c.dhuhrMode);
        store().setString("choose_athan_dhuhr", c.dhuhrSound);

        // The same object handles Friday and then Thursday, so the choice between the two sets of
        // settings must be made for each day.
        auto save = newSave();
        const QList<NotificationRequest> friday = run(*save, day(kFridayDay, "Friday"));
        ASSERT_EQ(friday.size(), 6);
        EXPECT_EQ(friday[2].sound, c.friday);

        const QList<NotificationRequest> thursday = run(*save, day(12, "Thursday"));
        ASSERT_EQ(thursday.size(), 6);
        // The expected value comes from soundForMode itself, so this checks which settings are
        // picked; how a mode maps to a sound is covered by SoundOfEachMode.
        EXPECT_EQ(thursday[2].sound,
                  NotificationScheduler::soundForMode(c.dhuhrMode, c.dhuhrSound));
    }
}

TEST_F(SchedulerTest, ReminderRequestsFollowTheRecordTheWeekdayAndThePrayersMode)
{
    // Day 0 is Monday, so the entry dated Tuesday below must be dropped.
    storeReminder(store(), 1, {.name = "Mondays", .prayers = {0}, .days = {0}});
    storeReminder(store(), 3, {.name = "Quran", .prayers = {0, 4}, .sound = "11Soft bell.m4a"});
    storeReminder(store(), 12, {.name = "Twelve", .prayers = {3}, .sound = "12Birds.m4a"});
    storeReminder(store(), 4, {.name = "Off", .prayers = {0}, .on = false});
    // A prayer's mode governs its reminders too: OFF silences them without removing them, and
    // VIBRATION replaces their own sound.
    store().setString("fajr_mode_volume", "OFF");
    store().setString("maghrib_mode_volume", "VIBRATION");

    // Entries are checked again against the store when the day is handed over. An entry for a
    // reminder that is off, gone, or no longer set for that prayer or weekday gives no request.
    const QList<AlarmEntry> reminders = {
        reminderEntry(1, 0, "Mondays"),   // Tuesday: not its day
        reminderEntry(3, 0, "Quran"),     // Fajr OFF: silent
        reminderEntry(3, 4, "Quran"),     // Maghrib VIBRATION
        reminderEntry(12, 3, "Twelve"),   // Asr ON: its own sound; number from 10 on
        reminderEntry(4, 0, "Off"),       // switched off since
        reminderEntry(3, 2, "Quran"),     // Dhuhr not chosen
        reminderEntry(9, 0, "Gone"),      // no such reminder
    };
    auto save = newSave();
    const EnabledLogs logs("tuvalek.notifications=true");
    PrintedLines printed;
    const QList<NotificationRequest> added = run(*save, day(kTuesdayDay, "Tuesday", reminders));
    const std::string out = printed.lines().join(u'\n').toStdString();
    // Three of the seven entries pass, which makes 9 with the six athans. Dropped entries do not
    // raise the count either.
    ASSERT_EQ(added.size(), 9);
    EXPECT_EQ(save->count, 9);

    EXPECT_EQ(added[6].title, "Quran");
    EXPECT_EQ(added[6].body, "reminder body");
    EXPECT_EQ(added[6].sound, NotificationSound::none());
    EXPECT_EQ(added[6].trigger, (NotificationDateComponents{2026, 3, 10, 9, 30, kMakkahOffset}));
    EXPECT_EQ(added[7].title, "Quran");
    EXPECT_EQ(added[7].sound, NotificationSound::named("vibration.m4a"));
    EXPECT_EQ(added[8].title, "Twelve");
    EXPECT_EQ(added[8].sound, NotificationSound::named("12Birds.m4a"));
    // The number in the line is the reminder's own, not its place in the list.
    EXPECT_NE(out.find("Reminder 3 considered"), std::string::npos);

    // The Monday reminder on a Monday.
    const QList<NotificationRequest> monday =
        run(*save, day(16, "Monday", {reminderEntry(1, 0, "Mondays", 16)}));
    // Six athans and the reminder that was dropped on Tuesday, which now falls on its weekday.
    ASSERT_EQ(monday.size(), 7);
    EXPECT_EQ(monday.last().title, "Mondays");
}

TEST_F(SchedulerTest, RefusedPermissionAddsNothingAndLeavesTheRequestPending)
{
    // Starts from 0, so the 1 found at the end can only come from the refusal.
    store().setInt("save_alarm_state", 0);
    auto save = newSave();
    const EnabledLogs logs("tuvalek.notifications.info=true");
    PrintedLines printed;
    const QList<NotificationRequest> added = run(*save, day(kTuesdayDay, "Tuesday"), false);
    // Comparing the whole list means that the refusal prints this line and nothing else in the
    // enabled categories.
    EXPECT_EQ(printed.lines(), QStringList{"User denied permission to display notifications."});
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(save->count, 0);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
}

// Counts matches that do not overlap: "aa" occurs twice in "aaaa". The part must not be empty,
// because the search then finds the same place again and the loop does not end.
int occurrences(const std::string &text, const std::string &part)
{
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST_F(SchedulerTest, FailedAddIsPrintedOnceAndStillCounted)
{
    center().setAddError("disk full");
    auto save = newSave();
    run(*save, day(kTuesdayDay, "Tuesday"));
    // Requests are counted when they are handed over, before the centre has answered, so a failure
    // does not lower the count.
    EXPECT_EQ(save->count, 6);
    // Created after the run and before the events are processed, because the failure is reported
    // only when the answer arrives. The six failures share one line.
    PrintedLines printed(QtWarningMsg);
    processEvents();
    EXPECT_EQ(printed.lines(), QStringList{"Cannot arm 6 notifications: disk full"});
}

// A week whose write fails says so in one line, with the reason, and does not say that
// it was armed; one that succeeds says what it armed once the write has answered.
TEST_F(SchedulerTest, WeekSaysWhatWasArmedOnceTheWriteAnswers)
{
    // Rows three and two use the same reason on purpose: a repeated failure is recognised by it
    // and stays silent.
    const char *diskFull = "The notification store cannot be written: the disk holding /home/amina/.local/share is full";
    const struct
    {
        const char *addError;
        QStringList lines;
        int saveAlarmStateAfter;  // 1: the week is asked for again
    } cases[] = {
        {"", {"Prayer notifications armed from 2026-03-10 to 2026-03-16 (43 notifications)."}, 0},
        {diskFull,
         {"Prayer notifications from 2026-03-10 to 2026-03-16 not armed: none of the 43 could be stored (The "
          "notification store cannot be written: the disk holding /home/amina/.local/share is full); trying again "
          "each minute, and what was armed before stays armed."},
         1},
        // The next minute's try fails the same way: nothing more is said.
        {diskFull, {}, 1},
        // Room again: armed, and said.
        {"", {"Prayer notifications armed from 2026-03-10 to 2026-03-16 (43 notifications)."}, 0},
    };
    // The rows depend on their order, as the third is silent only because the second has just
    // failed the same way. Each row makes a new SavePrayer, so what was last reported must be
    // remembered outside that object.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.addError);
        center().clearRecords();
        center().setAddError(QString::fromLatin1(c.addError));
        // Written before the run, so that a 1 afterwards shows that this run's failure asked for
        // the week again.
        Keys::SaveAlarmState.write(0);
        auto save = newSave();
        save->beginReplacingRun();
        for (int i = 0; i < 7; ++i)
            save->authorizationCompletion(true, QString(), day(kTuesdayDay + i, "Tuesday"));
        EnabledLogs informational("tuvalek.notifications.info=true");
        captureLog();
        // The two dates are the first and last day named in the printed line. The 43 in it are 7
        // days of 6 athans and the notice.
        save->finishRun(QDate(2026, 3, kTuesdayDay), QDate(2026, 3, kTuesdayDay + 6));
        EXPECT_EQ(capturedLog(), std::string()) << "nothing is said before the write answers";
        // A second capture, so that lines printed by the answer are kept apart from those printed
        // by finishRun itself.
        captureLog();
        processEvents();
        const std::string printed = capturedLog();
        // Skipping empty parts turns an empty output into an empty list, which is what the silent
        // row expects.
        EXPECT_EQ(QString::fromStdString(printed).split(u'\n', Qt::SkipEmptyParts), c.lines) << printed;
        EXPECT_EQ(Keys::SaveAlarmState.read(), c.saveAlarmStateAfter);
    }
}

// On the desktop's centre a run's requests are stored in one write: the past ones are
// counted but not armed, and a run whose write fails arms none of its requests and
// prints a line for each.
TEST_F(SchedulerTest, RunOnTheDesktopCentreIsArmedWholeOrNotAtAll)
{
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    // A real file, since the test later opens it through connections of its own to change it and
    // to read it back.
    const QString file = tempPath("notifications.sqlite");
    LinuxNotificationCenter desktop(std::make_unique<NotificationStore>(file), notifier, player);
    desktop.setUserDecision(true);
    // Sets the clock to 13:00 in Makkah, after the athans at 05:07, 06:25 and 12:31 and before the
    // one at 15:52.
    setLocalNow(QDate(2026, 3, 10), QTime(13, 0), "Asia/Riyadh");

    auto save = SavePrayer::create(nullptr, nullptr, &desktop);
    auto printed = std::make_unique<PrintedLines>(QtWarningMsg);
    save->authorizationCompletion(true, QString(), day(kTuesdayDay, "Tuesday"));
    processEvents();
    std::string out = printed->lines().join(u'\n').toStdString();
    // All six count although only three are armed; the past ones are left out without a warning.
    EXPECT_EQ(save->count, 6);
    EXPECT_EQ(occurrences(out, "Cannot arm a notification"), 0) << out;
    // Fajr, Sunrise and Dhuhr are over at 13:00.
    QStringList armed;
    for (const NotificationRequest &r : desktop.pendingRequests())
        armed.append(r.title);
    EXPECT_EQ(armed, (QStringList{"Tuvalek(3)", "Tuvalek(4)", "Tuvalek(5)"}));

    {
        // Stands for a write that fails partway through the run.
        SQLite::Database db(QFile::encodeName(file).toStdString(), SQLite::OPEN_READWRITE);
        // Lets the athans before Maghrib through and aborts on it, so the write fails when some
        // rows are already inserted. Those must be undone as well.
        db.exec("CREATE TRIGGER refuse BEFORE INSERT ON requests WHEN NEW.title = 'Tuvalek(4)'"
                " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    printed->clear();
    // Wednesday lies wholly in the future, so all six requests are due to be stored.
    save->authorizationCompletion(true, QString(), day(kTuesdayDay + 1, "Wednesday"));
    processEvents();
    out = printed->lines().join(u'\n').toStdString();
    EXPECT_EQ(save->count, 12);
    // One line speaks for all six requests. The next check, with the shorter text, makes sure that
    // there is no other line about a failed request.
    EXPECT_EQ(occurrences(out, "Cannot arm 6 notifications: "), 1) << out;
    EXPECT_EQ(occurrences(out, "Cannot arm"), 1) << out;
    // Opens the file afresh, so this reads what is on disk: Tuesday's three are still there and
    // nothing of Wednesday is.
    EXPECT_EQ(NotificationStore(file).pending().size(), 3);
}

// A week that cannot be stored (a full disk, a folder that cannot be written) at 13:00,
// when today's Fajr, Sunrise and Dhuhr are over: the run says that it was not armed,
// counting only what was to be stored, and the request to arm stands; the next run, once
// the folder can be written, arms the week and says so.
TEST_F(SchedulerTest, WeekThatCannotBeStoredAfterFajrIsNotArmedAndAskedForAgain)
{
    using Fault = FaultyFileSystem::Fault;
    const struct
    {
        const char *name;
        Fault fault;
        // The reason expected in the printed line, with %1 standing for the case's folder.
        const char *why;
    } cases[] = {
        {"full disk", Fault::DiskFull, "the disk holding %1 is full"},
        {"folder that cannot be written", Fault::ReadOnlyFolder, "in %1/notifications.sqlite"},
    };
    static const char *const weekdays[7] = {"Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday",
                                            "Monday"};
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so the second does not start with the week the first one armed.
        const QString dir = tempPath(QStringLiteral("data%1").arg(n++));
        ASSERT_TRUE(QDir().mkpath(dir));
        const QString file = dir + QStringLiteral("/notifications.sqlite");
        FaultyFileSystem files(dir);
        FakeDesktopNotifier notifier;
        FakeAudioPlayer player;
        LinuxNotificationCenter desktop(std::make_unique<NotificationStore>(file), notifier, player);
        desktop.setUserDecision(true);
        setLocalNow(QDate(2026, 3, 10), QTime(13, 0), "Asia/Riyadh");
        // Runs the same week through a new SavePrayer on the same centre and returns what
        // finishing it printed. It is called once with the fault and once without, so the two runs
        // differ in the file system alone.
        const auto runWeek = [&] {
            // As the seven-day save leaves it before the run's write answers.
            Keys::SaveAlarmState.write(0);
            auto save = SavePrayer::create(nullptr, nullptr, &desktop);
            save->beginReplacingRun();
            for (int i = 0; i < 7; ++i)
                save->authorizationCompletion(true, QString(), day(kTuesdayDay + i, weekdays[i]));
            const EnabledLogs informational("tuvalek.notifications.info=true");
            captureLog();
            save->finishRun(QDate(2026, 3, kTuesdayDay), QDate(2026, 3, kTuesdayDay + 6));
            processEvents();
            return QString::fromStdString(capturedLog()).trimmed();
        };

        // Set after the centre was built, so the fault meets the run's write.
        files.setFault(c.fault);
        const QString failed = runWeek();
        // 7 days of 6 athans and the notice, less the three athans over at 13:00.
        EXPECT_TRUE(failed.startsWith("Prayer notifications from 2026-03-10 to 2026-03-16 not armed: none of the 40 "
                                      "could be stored ("))
            << failed.toStdString();
        EXPECT_TRUE(failed.contains(QString::fromLatin1(c.why).arg(dir))) << failed.toStdString();
        // "armed from" occurs in the success line alone; the failure line says "not armed".
        EXPECT_FALSE(failed.contains("armed from")) << failed.toStdString();
        // runWeek wrote 0 before the run, so this 1 comes from the failed write.
        EXPECT_EQ(Keys::SaveAlarmState.read(), 1);
        EXPECT_TRUE(desktop.pendingRequests().isEmpty());

        // The same centre must recover once the fault is gone, without being built again.
        files.setFault(Fault::None);
        EXPECT_EQ(runWeek(), "Prayer notifications armed from 2026-03-10 to 2026-03-16 (40 notifications).");
        EXPECT_EQ(Keys::SaveAlarmState.read(), 0);
        // Read through a separate store, so the 40 are known to be in the file and not just in the
        // centre's memory.
        EXPECT_EQ(NotificationStore(file).pending().size(), 40);
    }
}

// A notification file of a newer version that refuses what this one arms (a column it
// must fill, a trigger that drops every new row or only some, without a word): the week is
// said not to be armed, because of that file, and asked for again; what the file held
// pending stays pending, and the main view is told.
TEST_F(SchedulerTest, WeekRefusedByAFileOfANewerVersionIsSaidNotArmed)
{
    // The first file fails with an error, as its extra column is NOT NULL and has no default. The
    // other two use RAISE(IGNORE), which skips a row without an error, so the loss shows only when
    // the stored rows are checked. Two days and the notice make 13 requests, less the three past
    // ones 10; without Asr on either day 8 remain.
    const struct
    {
        const char *name;
        std::string extraColumn;
        const char *trigger;  // empty: none
        const char *why;
    } cases[] = {
        {"a column to fill", "priority INTEGER NOT NULL", "",
         "its requests table needs a value for priority, which this version does not know"},
        {"a trigger that drops every new row", "priority INTEGER",
         "CREATE TRIGGER requests_dropped BEFORE INSERT ON requests BEGIN SELECT RAISE(IGNORE); END",
         "it silently dropped a trial write"},
        {"a trigger that drops Asr", "priority INTEGER",
         "CREATE TRIGGER asr_dropped BEFORE INSERT ON requests WHEN NEW.body LIKE '%Asr'"
         " BEGIN SELECT RAISE(IGNORE); END",
         "only 8 of the 10 notifications written to it were stored"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = tempPath(QStringLiteral("newer%1/notifications.sqlite").arg(n++));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
        // Lays out the table with the format 5 columns and the case's extra one.
        writeNewerNotificationFile(file, kRequestColumnsOfFormat5 + ", " + c.extraColumn);
        // The week the newer version armed.
        for (int d = kTuesdayDay + 1; d <= kTuesdayDay + 7; ++d)
            armInNewerNotificationFile(file, QStringLiteral("newer%1").arg(d),
                                       QDateTime(QDate(2026, 3, d), QTime(9, 15), QTimeZone::utc()));
        // Added after the newer version's week is in the file, because a trigger that drops every
        // new row would drop those rows too.
        if (*c.trigger)
            SQLite::Database(QFile::encodeName(file).toStdString(), SQLite::OPEN_READWRITE).exec(c.trigger);
        FakeDesktopNotifier notifier;
        FakeAudioPlayer player;
        // What opening such a file prints is discarded here; the test looks at the lines of the
        // run.
        captureLog();
        LinuxNotificationCenter desktop(std::make_unique<NotificationStore>(file), notifier, player);
        capturedLog();
        // Taken before the run as the measure for the end. The seven are dated 11 to 17 March, so
        // none is past at the clock set below.
        const qsizetype pendingBefore = desktop.pendingRequests().size();
        EXPECT_EQ(pendingBefore, 7);
        setLocalNow(QDate(2026, 3, 10), QTime(13, 0), "Asia/Riyadh");
        Keys::SaveAlarmState.write(0);
        auto save = SavePrayer::create(nullptr, nullptr, &desktop);
        save->beginReplacingRun();
        save->authorizationCompletion(true, QString(), day(kTuesdayDay, "Tuesday"));
        save->authorizationCompletion(true, QString(), day(kTuesdayDay + 1, "Wednesday"));
        // Switched on so that a line claiming success would be captured too, which the check for
        // "armed from" relies on.
        const EnabledLogs informational("tuvalek.notifications.info=true");
        captureLog();
        save->finishRun(QDate(2026, 3, kTuesdayDay), QDate(2026, 3, kTuesdayDay + 1));
        processEvents();
        const QString said = QString::fromStdString(capturedLog()).trimmed();
        EXPECT_TRUE(said.contains("Prayer notifications from 2026-03-10 to 2026-03-11 not armed: none of the 10 could "
                                  "be stored (The notification store cannot be written: " + file
                                  + " was written by a newer version of Tuvalek (format 6; this version writes format "
                                    "5) and does not take what this version arms (" + QString::fromLatin1(c.why)))
            << said.toStdString();
        EXPECT_FALSE(said.contains("armed from")) << said.toStdString();
        EXPECT_EQ(Keys::SaveAlarmState.read(), 1);
        // The flag tells this refusal apart from an ordinary write failure, such as a full disk.
        EXPECT_TRUE(desktop.refusedByNewerVersion());
        // Compared in the centre and again in the file, since a replacing run that cleared the old
        // requests before failing would lose them in either place.
        EXPECT_EQ(desktop.pendingRequests().size(), pendingBefore);
        EXPECT_EQ(NotificationStore(file).pending().size(), pendingBefore);
    }
}

TEST_F(SchedulerTest, ModeIsReadWhenTheAnswerArrives)
{
    // Half past midnight in Makkah, so all six athans of the day are still ahead.
    setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
    auto save = newSave();
    // Computes the day and asks for permission; the requests are made when the answer comes
    // through the event loop.
    save->computeAndSavePrayerTimes(2026, 3, 10, "Tuesday");
    // Changed between the question and the answer. storeMakkah had set ON, so a mode read too
    // early would give the athan's sound and not the vibration.
    store().setString("fajr_mode_volume", "VIBRATION");
    processEvents();
    ASSERT_EQ(center().addedRequests().size(), 6);
    EXPECT_EQ(center().addedRequests()[0].sound, NotificationSound::named("vibration.m4a"));
    // One question for the one day, for alerts and sounds and without badges.
    EXPECT_EQ(center().authorizationRequests(),
              QList<AuthorizationOptions>{AuthorizationOption::Alert | AuthorizationOption::Sound});
}

TEST_F(SchedulerTest, PermissionAnswerOfTheNextPrayerScreenIsRecorded)
{
    // Rows: the answer, the line printed and the stored refusal flag.
    const struct
    {
        bool granted;
        const char *printed;
        bool denied;
    } cases[] = {{true, "Notifications allowed.", false},
                 {false, "Notifications refused.", true},
                 {true, "Notifications allowed.", false}};
    const EnabledLogs logs("tuvalek.notifications.info=true");
    for (const auto &c : cases) {
        center().setAuthorizationAnswer(c.granted);
        // Takes no centre, so it reaches the one that SaveTest::SetUp made current.
        NotificationHandler::requestAuthorization();
        // Created after the request, as the answer and its line come only with the events
        // processed next.
        PrintedLines printed(QtInfoMsg);
        processEvents();
        EXPECT_TRUE(printed.lines().contains(QString::fromUtf8(c.printed))) << printed.lines().join(u'\n').toStdString();
        // The third row follows a refusal, so the flag must also go back to false and not just be
        // set.
        EXPECT_EQ(store().boolValue("notification_permission_denied"), c.denied);
    }
    // This request asks for badges as well, unlike the one made when a day is saved.
    EXPECT_EQ(center().authorizationRequests().last(),
              AuthorizationOption::Alert | AuthorizationOption::Sound | AuthorizationOption::Badge);
}

} // namespace
