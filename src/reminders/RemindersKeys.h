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

// The sound a new reminder starts with.
inline constexpr char kDefaultReminderSound[] = "10Alarm clock.m4a";

} // namespace RemindersKeys
