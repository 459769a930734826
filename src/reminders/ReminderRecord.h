#pragma once

#include <QString>
#include <array>

class SettingsChanges;
class SettingsStore;

// A reminder is a family of settings keys, each a prefix followed by the reminder's
// number in decimal ("reminder_name_12"). Numbers start at 1; "increment_value_reminders"
// holds the number the next added reminder receives. A reminder exists while its name
// is not empty.
namespace ReminderKeys {
inline constexpr char name[] = "reminder_name_";
inline constexpr char onOff[] = "reminder_on_off_";
inline constexpr char toggle[] = "reminders_toggle_turn_off_on_";
inline constexpr char changeOrder[] = "all_change_order_reminders_";
inline constexpr char time[] = "reminder_time_";
inline constexpr char timeForm[] = "reminder_time_form_";
inline constexpr char timeFormMinH[] = "reminder_time_form_min_h_";
inline constexpr char beforeOrAfter[] = "reminder_before_or_after_";
inline constexpr char sound[] = "value_sound_";
// Per prayer, Fajr .. Ishaa: the key holds the prayer's token while the prayer is chosen.
inline constexpr std::array<const char *, 6> prayer = {
    "reminder_fajr_", "reminder_sunrise_", "reminder_dhuhr_",
    "reminder_asr_", "reminder_maghrib_", "reminder_ishaa_"};
// Per weekday, Monday .. Sunday: 1 when the reminder repeats on that day.
inline constexpr std::array<const char *, 7> repeatOn = {
    "repeat_on_in_monday_", "repeat_on_in_tuesday_", "repeat_on_in_wednesday_",
    "repeat_on_in_thursday_", "repeat_on_in_friday_", "repeat_on_in_saturday_",
    "repeat_on_in_sunday_"};
inline constexpr char incrementValue[] = "increment_value_reminders";

// prefix + number
QString key(const char *prefix, qint64 number);
} // namespace ReminderKeys

// The tokens a prayer key holds while the prayer is chosen, Fajr .. Ishaa; they are
// also the kinds of the reminder notification entries.
inline constexpr std::array<const char *, 6> kReminderTokens = {
    "RemindersFajr", "RemindersSunrise", "RemindersDhuhr",
    "RemindersAsr", "RemindersMaghrib", "RemindersIshaa"};

// English weekday names, Monday .. Sunday, in the order of ReminderKeys::repeatOn.
inline constexpr std::array<const char *, 7> kEnglishWeekdays = {
    "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

// An integer key of the record read the way its readers bind it: a stored text counts
// when it is a whole decimal number with an optional sign ("reminder_time_" is stored as
// text), a stored floating-point number when it is whole; anything else, and an absent
// key, gives 0.
qint64 readReminderInteger(const SettingsStore &store, const QString &key);
qint64 readReminderInteger(const SettingsChanges &changes, const QString &key);

// One reminder's stored values, read key by key with their defaults.
struct ReminderRecord
{
    int number = 0;
    QString name;
    QString onOff;                      // "ON" or "OFF"; empty when absent
    qint64 amount = 0;                  // "reminder_time_" as a whole number
    QString timeForm;                   // "minutes" / "hours", the form's label
    QString timeFormMinH;               // "min" means minutes, anything else hours
    QString beforeOrAfter;              // "before" means before, anything else after
    std::array<QString, 6> prayers;     // the token of each chosen prayer, else empty
    std::array<qint64, 7> repeatOn{};   // Monday .. Sunday
    QString sound;                      // file name of the reminder's sound

    bool isOn() const { return onOff == QLatin1String("ON"); }
    bool isMinutes() const { return timeFormMinH == QLatin1String("min"); }
    bool isBefore() const { return beforeOrAfter == QLatin1String("before"); }
    bool appliesTo(int prayerIndex) const;
    // Whether it repeats on the day of that English weekday name ("Friday").
    bool repeatsOn(const QString &englishWeekday) const;

    // The standard store when none is given.
    static ReminderRecord read(int number, const SettingsStore *store = nullptr);
};

// Readers of one reminder's values by number, for the reminder lists. Every call reads
// the store; nothing is cached.
class ReminderTexts
{
public:
    explicit ReminderTexts(const SettingsStore *store = nullptr);

    QString reminderName(int number) const;
    qint64 repeatOnMonday(int number) const;
    qint64 repeatOnTuesday(int number) const;
    qint64 repeatOnWednesday(int number) const;
    qint64 repeatOnThursday(int number) const;
    qint64 repeatOnFriday(int number) const;
    qint64 repeatOnSaturday(int number) const;
    qint64 repeatOnSunday(int number) const;
    QString beforeOrAfter(int number) const;
    QString fajrValue(int number) const;
    QString sunriseValue(int number) const;
    QString dhuhrValue(int number) const;
    QString maghribValue(int number) const;
    QString ishaaValue(int number) const;
    // The offset as shown in the lists, in the application's language: "15 min",
    // "1 h : 15 min" (minutes above 59), "2 h" (any unit other than "min") in English.
    QString timeText(int number) const;

    qint64 readReminderInt(int number, const char *prefix) const;
    QString readReminderString(int number, const char *prefix) const;

    // "1 h : 15 min" for 75 in English.
    static QString hoursAndMinutesText(qint64 minutes);
    // "15 min", "-7 min" in English: a count of minutes with the language's unit, never
    // turned into hours.
    static QString minutesText(qint64 minutes);

private:
    const SettingsStore &store() const;

    const SettingsStore *m_store;
};
