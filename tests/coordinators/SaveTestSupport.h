/*
 * Prepares the settings, the notification centre and the clock for tests that compute or arm
 * notifications. storeReminder and storeMakkah write settings keys straight into the store, and
 * SaveTest makes its in-memory centre the current one for the length of a test. The store and the
 * clock come from TuvalekTest, so a derived fixture must run SaveTest::SetUp before it stores
 * anything.
 */
#pragma once

#include "components/AppLanguage.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/SettingsStore.h"
#include "TuvalekTest.h"

#include <QString>
#include <initializer_list>
#include <vector>

// One reminder as the reminder forms write it.
struct TestReminder
{
    const char *name = "Reminder";
    // Empty by default, which stores a reminder that is chosen for no prayer.
    std::vector<int> prayers;        // 0 Fajr .. 5 Ishaa
    const char *amount = "10";       // "reminder_time_", stored as text
    const char *unit = "min";        // "reminder_time_form_min_h_"
    const char *relation = "before"; // "reminder_before_or_after_"
    bool on = true;
    std::vector<int> days = {0, 1, 2, 3, 4, 5, 6};  // Monday .. Sunday
    const char *sound = "10Alarm clock.m4a";
};

// Writes the full set of keys for number n, so the same number can be stored again with other
// values. The prayers must lie in 0 to 5 and the days in 0 to 6, because they index the arrays
// below.
inline void storeReminder(SettingsStore &s, int n, const TestReminder &r)
{
    static const char *const prayerKeys[6] = {"reminder_fajr_", "reminder_sunrise_", "reminder_dhuhr_",
                                              "reminder_asr_", "reminder_maghrib_", "reminder_ishaa_"};
    // The value stored under a chosen prayer's key; an empty string there means the prayer is not
    // chosen.
    static const char *const tokens[6] = {"RemindersFajr", "RemindersSunrise", "RemindersDhuhr",
                                          "RemindersAsr", "RemindersMaghrib", "RemindersIshaa"};
    static const char *const dayKeys[7] = {"repeat_on_in_monday_", "repeat_on_in_tuesday_",
                                           "repeat_on_in_wednesday_", "repeat_on_in_thursday_",
                                           "repeat_on_in_friday_", "repeat_on_in_saturday_",
                                           "repeat_on_in_sunday_"};
    const QString num = QString::number(n);
    // Appends the number to the prefix: "reminder_fajr_" with 12 gives "reminder_fajr_12".
    const auto key = [&](const char *prefix) { return QLatin1String(prefix) + num; };
    s.setString(key("reminder_name_"), QString::fromUtf8(r.name));
    s.setString(key("reminder_on_off_"), r.on ? "ON" : "OFF");
    s.setBool(key("reminders_toggle_turn_off_on_"), r.on);
    s.setString(key("reminder_time_"), QString::fromUtf8(r.amount));
    // Any unit but "min" is stored as "hours" in the long form, an empty one included, while the
    // short form below keeps the text as given.
    const bool minutes = QLatin1String(r.unit) == QLatin1String("min");
    s.setString(key("reminder_time_form_"), minutes ? "minutes" : "hours");
    s.setString(key("reminder_time_form_min_h_"), QString::fromUtf8(r.unit));
    s.setString(key("reminder_before_or_after_"), QString::fromUtf8(r.relation));
    // Clears all six before marking the chosen ones; otherwise a prayer from an earlier call with
    // the same number would stay chosen.
    for (int p = 0; p < 6; ++p)
        s.setString(key(prayerKeys[p]), QString());
    for (int p : r.prayers)
        s.setString(key(prayerKeys[p]), QString::fromLatin1(tokens[p]));
    // The same order for the weekdays: all to 0 first, then the chosen ones to 1.
    for (int d = 0; d < 7; ++d)
        s.setInt(key(dayKeys[d]), 0);
    for (int d : r.days)
        s.setInt(key(dayKeys[d]), 1);
    s.setString(key("value_sound_"), QString::fromUtf8(r.sound));
}

// The stored place Makkah with the settings of a first open, as the location screen and
// the start-up settings leave them.
inline void storeMakkah(SettingsStore &s)
{
    s.setString("city_country", "Makkah");
    s.setString("code_country", "SA");
    s.setDouble("latitude", 21.42664);
    s.setDouble("longitude", 39.82563);
    s.setDouble("altitude", 333.0);
    s.setString("time_zone", "Asia/Riyadh");
    s.setDouble("utc_offset", 3.0);
    s.setString("utc_Offset_auto", "ON");
    s.setBool("is_dst_offset", false);
    s.setString("location_automatically_manually", "Manually");
    s.setString("al_asr_juristic_method_value", "shafii");
    s.setString("fajr_ishaa_time_adjustments_value", "angleNight");
    s.setInt("default_settings_on_off", 1);
    s.setString("time_format_value", "TIME_24");
    for (const char *p : {"fajr", "dhuhr", "asr", "maghrib", "ishaa", "jumuah"})
        s.setString(QStringLiteral("%1_mode_volume").arg(QLatin1String(p)), "ON");
    // Sunrise has no choose_athan key in the list below, and its mode starts as VIBRATION where
    // the others start as ON.
    s.setString("sunrise_mode_volume", "VIBRATION");
    // The Friday key is spelled "jumuha" here but "jumuah" in the mode key above. Keys are matched
    // as text, so both spellings must stay as they are.
    for (const char *k : {"choose_athan_fajr", "choose_athan_dhuhr", "choose_athan_asr", "choose_athan_maghrib",
                          "choose_athan_ishaa", "choose_athan_jumuha"})
        s.setString(k, "1_Athan Makkah.m4a");
    s.setInt("increment_value_reminders", 1);
}

// TuvalekTest with an in-memory notification centre installed and English texts.
class SaveTest : public TuvalekTest
{
protected:
    // The centre is installed before the test body runs, so code that asks for the current centre
    // reaches m_center.
    void SetUp() override
    {
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
        AppLanguage::setAppLanguageIndex(2);
    }
    // Pending events run first, while the centre is still installed and the fixture alive. The
    // pointer is then cleared before m_center is destroyed, so nothing later can reach a dead
    // object.
    void TearDown() override
    {
        processEvents();
        NotificationCenter::setCurrent(nullptr);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }

    FakeNotificationCenter &center() { return m_center; }

    // Moves the fixed clock to a local wall-clock moment in the given zone.
    void setLocalNow(const QDate &date, const QTime &time, const char *zone = "UTC")
    {
        const QTimeZone tz(zone);
        // Sets the zone as well as the instant, so both agree: 13:00 in Asia/Riyadh is the instant
        // 10:00 UTC, and it reads as 13:00 again.
        clock().setTimeZone(tz);
        clock().setNow(QDateTime(date, time, tz));
    }

private:
    FakeNotificationCenter m_center;
};
