#pragma once

#include "platform/Setting.h"

#include <array>

// The keys the reminder screens share beside the reminder record itself (whose families
// are spelled in ReminderRecord.h).
namespace RemindersKeys {

// The number the next added reminder receives (readers that find it absent take 0).
inline const Setting<qint64> IncrementValueReminders{"increment_value_reminders", 0};
// Change counters the reminders list watches: raised by an edit save and a delete, and by
// a row's on/off switch.
inline const Setting<qint64> IsUpdatedReminder{"is_updated_reminder", 0};
inline const Setting<qint64> CountOnOffReminders{"count_on_off_reminders", 0};
// The delete and reorder rows publish the tapped row's number and its own tap count.
inline const Setting<qint64> DeleteReminders{"delete_reminders", 0};
inline const Setting<qint64> DeleteRemindersCount{"delete_reminders_count", 0};
// The number of the reminder open in the edit form.
inline const Setting<qint64> EditReminders{"edit_reminders", 0};

// Re-arm request of the seven-day save, and the home screen's recomputation cover.
inline const Setting<qint64> SaveAlarmState{"save_alarm_state", 0};
inline const Setting<bool> IsTimeCalculationProgress{"is_time_calculation_progress", false};

// Tab and list the shell shows.
inline const Setting<qint64> TagView{"tag_view", 0};
inline const Setting<QString> StateChangeOrder{"state_change_order", QString()};
inline const Setting<bool> OpenAppSavePrayerTimes{"open_app_save_prayer_times", false};

// Form scratch keys: the reminder being entered, shared by the forms and the sound picker.
inline const std::array<Setting<qint64>, 6> ApplyTo{{
    {"apply_to_fajr", 0}, {"apply_to_sunrise", 0}, {"apply_to_dhuhr", 0},
    {"apply_to_asr", 0}, {"apply_to_maghrib", 0}, {"apply_to_ishaa", 0}}};
inline const std::array<Setting<qint64>, 7> RepeatOn{{
    {"repeat_on_in_monday", 0}, {"repeat_on_in_tuesday", 0}, {"repeat_on_in_wednesday", 0},
    {"repeat_on_in_thursday", 0}, {"repeat_on_in_friday", 0}, {"repeat_on_in_saturday", 0},
    {"repeat_on_in_sunday", 0}}};
inline const Setting<QString> ChoseSoundReminders{"chose_sound_reminders", QString()};
inline const Setting<QString> SelectedSoundReminders{"selected_sound_reminders", QString()};
// "add" or "edit": which form the sound picker serves.
inline const Setting<QString> ByAddOrEditReminders{"by_add_or_edit_reminders", QString()};

// The families of the reminder record, one key per reminder number (ReminderKeys in
// ReminderRecord.h spells the same prefixes for the readers of the engine).
inline const SettingFamily<QString> ReminderName{"reminder_name_", QString()};
inline const SettingFamily<QString> ReminderOnOff{"reminder_on_off_", QString()};
inline const SettingFamily<bool> RemindersToggleTurnOffOn{"reminders_toggle_turn_off_on_", false};
inline const SettingFamily<qint64> AllChangeOrderReminders{"all_change_order_reminders_", 0};
inline const SettingFamily<QString> ReminderTime{"reminder_time_", QString()};
inline const SettingFamily<QString> ReminderTimeForm{"reminder_time_form_", QString()};
inline const SettingFamily<QString> ReminderTimeFormMinH{"reminder_time_form_min_h_", QString()};
inline const SettingFamily<QString> ReminderBeforeOrAfter{"reminder_before_or_after_", QString()};
inline const std::array<SettingFamily<QString>, 6> ReminderPrayer{{
    {"reminder_fajr_", QString()}, {"reminder_sunrise_", QString()}, {"reminder_dhuhr_", QString()},
    {"reminder_asr_", QString()}, {"reminder_maghrib_", QString()}, {"reminder_ishaa_", QString()}}};
inline const std::array<SettingFamily<qint64>, 7> RepeatOnIn{{
    {"repeat_on_in_monday_", 0}, {"repeat_on_in_tuesday_", 0}, {"repeat_on_in_wednesday_", 0},
    {"repeat_on_in_thursday_", 0}, {"repeat_on_in_friday_", 0}, {"repeat_on_in_saturday_", 0},
    {"repeat_on_in_sunday_", 0}}};
inline const SettingFamily<QString> ValueSound{"value_sound_", QString()};

// The sound a new reminder starts with.
inline constexpr char kDefaultReminderSound[] = "10Alarm clock.m4a";

} // namespace RemindersKeys
