#pragma once

#include "reminders/ReminderList.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersViewModel.h"
#include "coordinators/HomeRefreshService.h"
#include "SaveTestSupport.h"
#include "reminders/editor/ReminderFormViewModel.h"

#include <QMap>
#include <QSet>
#include <QVariant>

// A store holding a place and three reminders, shown in the order 3, 1, 2:
//   1 "Quran"     10 min before Fajr, every day, on
//   2 "Duha"      20 min after Sunrise, every day, off
//   3 "Asr dhikr" 1 h after Asr, every day, on
class RemindersFixture : public SaveTest
{
protected:
    void SetUp() override
    {
        SaveTest::SetUp();
        // Early in the day in Makkah, so that all of today's times lie ahead.
        setLocalNow(QDate(2026, 3, 10), QTime(0, 30), "Asia/Riyadh");
        storeMakkah(store());
        storeReminder(store(), 1, {.name = "Quran", .prayers = {0}});
        storeReminder(store(), 2, {.name = "Duha", .prayers = {1}, .amount = "20", .relation = "after", .on = false});
        storeReminder(store(), 3, {.name = "Asr dhikr", .prayers = {3}, .amount = "1", .unit = "h", .relation = "after"});
        store().setInt("increment_value_reminders", 4);
        store().setInt("all_change_order_reminders_1", 3);
        store().setInt("all_change_order_reminders_2", 1);
        store().setInt("all_change_order_reminders_3", 2);
        // As the main view leaves it on every showing.
        store().setInt("save_alarm_state", 1);
        processEvents();
        m_home = std::make_unique<HomeRefreshService>(nullptr);
    }

    void TearDown() override
    {
        m_home.reset();
        SaveTest::TearDown();
    }

    // The home refresh the reminders tab hands its saves to.
    HomeRefreshService &home() { return *m_home; }
    // Hands the list's save requests to the home refresh, as the tab's screen does.
    void follow(RemindersViewModel &list)
    {
        QObject::connect(&list, &RemindersViewModel::weekSaveRequested, m_home.get(),
                         &HomeRefreshService::requestRefresh);
    }

    // Every key of reminder n with its stored value (absent keys left out).
    QMap<QString, QVariant> recordOf(int n)
    {
        static const char *const prefixes[] = {
            "reminder_on_off_", "reminder_name_", "repeat_on_in_monday_", "repeat_on_in_tuesday_",
            "repeat_on_in_wednesday_", "repeat_on_in_thursday_", "repeat_on_in_friday_",
            "repeat_on_in_saturday_", "repeat_on_in_sunday_", "reminder_time_", "reminder_time_form_",
            "reminder_time_form_min_h_", "reminder_before_or_after_", "reminder_fajr_", "reminder_sunrise_",
            "reminder_dhuhr_", "reminder_asr_", "reminder_maghrib_", "reminder_ishaa_", "value_sound_",
            "reminders_toggle_turn_off_on_"};
        QMap<QString, QVariant> keys;
        for (const char *prefix : prefixes) {
            const QString key = QLatin1String(prefix) + QString::number(n);
            if (store().contains(key))
                keys.insert(key, store().value(key));
        }
        return keys;
    }

    QMap<int, QMap<QString, QVariant>> allRecords()
    {
        QMap<int, QMap<QString, QVariant>> records;
        for (int n = 0; n <= 40; ++n) {
            const auto r = recordOf(n);
            if (!r.isEmpty())
                records.insert(n, r);
        }
        return records;
    }

    // The records other than `touched` are exactly as in `before`.
    void expectOthersUnchanged(const QMap<int, QMap<QString, QVariant>> &before, QSet<int> touched)
    {
        const auto after = allRecords();
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            if (touched.contains(it.key()))
                continue;
            EXPECT_EQ(after.value(it.key()), it.value()) << "reminder " << it.key() << " changed";
        }
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            if (!touched.contains(it.key())) {
                EXPECT_TRUE(before.contains(it.key())) << "reminder " << it.key() << " appeared";
            }
        }
    }

    // Positions 1..k hold the k existing numbers once each, and nothing lies beyond.
    void expectPermutation()
    {
        EXPECT_TRUE(ReminderList::orderIsPermutation(store()));
        const QList<int> existing = ReminderList::existingNumbers(store());
        QList<int> stored;
        for (int p = 1; p <= existing.size(); ++p)
            stored.append(int(store().intValue(QStringLiteral("all_change_order_reminders_%1").arg(p))));
        std::sort(stored.begin(), stored.end());
        EXPECT_EQ(stored, existing);
        for (int p = int(existing.size()) + 1; p <= 60; ++p)
            EXPECT_FALSE(store().contains(QStringLiteral("all_change_order_reminders_%1").arg(p))) << p;
    }

    QList<int> storedOrder()
    {
        QList<int> order;
        for (int p = 1; store().contains(QStringLiteral("all_change_order_reminders_%1").arg(p)); ++p)
            order.append(int(store().intValue(QStringLiteral("all_change_order_reminders_%1").arg(p))));
        return order;
    }

    // Runs the seven-day save the list runs after a change and returns the names of the
    // reminders whose notifications are pending.
    QSet<QString> armedReminderNames(RemindersViewModel &)
    {
        processEvents();
        home().requestRefresh();
        home().flushPendingSave();
        processEvents();
        QSet<QString> names;
        const QSet<QString> known = {"Quran", "Duha", "Asr dhikr", "Tea", "Walk", "Istighfar", "Renamed"};
        for (const NotificationRequest &r : center().pendingRequests()) {
            if (known.contains(r.title))
                names.insert(r.title);
        }
        return names;
    }

    // The names of the reminders stored ON.
    QSet<QString> onNames()
    {
        QSet<QString> names;
        for (int n : ReminderList::existingNumbers(store())) {
            if (store().string(QStringLiteral("reminder_on_off_%1").arg(n)) == QLatin1String("ON"))
                names.insert(store().string(QStringLiteral("reminder_name_%1").arg(n)));
        }
        return names;
    }

    // Fills the add form the way a user does and taps SAVE.
    bool addThroughForm(const QString &name, int prayer, const QString &time, const QString &unit = "minutes",
                        const QString &relation = "before")
    {
        ReminderFormViewModel form(&store(), &center());
        form.appear();
        form.setName(name);
        form.toggleApplyTo(prayer);
        for (int d = 0; d < 7; ++d)
            form.toggleRepeatOn(d);
        form.setEnterTime(time);
        form.selectTimeUnit(unit);
        form.selectBeforeOrAfter(relation);
        return form.saveReminder();
    }

private:
    std::unique_ptr<HomeRefreshService> m_home;
};
