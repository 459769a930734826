#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

#include <array>

// The keys the reminder screens share beside the reminder record itself (whose families
// are spelled in ReminderRecord.h).
namespace RemindersKeys {

// The number the next added reminder receives (readers that find it absent take 0).
inline const Setting<int> &IncrementValueReminders = Keys::IncrementValueReminders;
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
inline const Setting<int> &SaveAlarmState = Keys::SaveAlarmState;
inline const Setting<bool> &IsTimeCalculationProgress = Keys::IsTimeCalculationProgress;

// Tab and list the shell shows.
inline const Setting<int> &TagView = Keys::TagView;
inline const Setting<QString> &StateChangeOrder = Keys::StateChangeOrder;
inline const Setting<bool> &OpenAppSavePrayerTimes = Keys::OpenAppSavePrayerTimes;

// Form scratch keys: the reminder being entered, shared by the forms and the sound picker.
inline const Setting<qint64> ApplyToFajr{"apply_to_fajr", 0};
inline const Setting<qint64> ApplyToSunrise{"apply_to_sunrise", 0};
inline const Setting<qint64> ApplyToDhuhr{"apply_to_dhuhr", 0};
inline const Setting<qint64> ApplyToAsr{"apply_to_asr", 0};
inline const Setting<qint64> ApplyToMaghrib{"apply_to_maghrib", 0};
inline const Setting<qint64> ApplyToIshaa{"apply_to_ishaa", 0};
inline const std::array<const Setting<qint64> *, 6> ApplyTo{{
    &ApplyToFajr, &ApplyToSunrise, &ApplyToDhuhr, &ApplyToAsr, &ApplyToMaghrib, &ApplyToIshaa}};
inline const Setting<qint64> RepeatOnMonday{"repeat_on_in_monday", 0};
inline const Setting<qint64> RepeatOnTuesday{"repeat_on_in_tuesday", 0};
inline const Setting<qint64> RepeatOnWednesday{"repeat_on_in_wednesday", 0};
inline const Setting<qint64> RepeatOnThursday{"repeat_on_in_thursday", 0};
inline const Setting<qint64> RepeatOnFriday{"repeat_on_in_friday", 0};
inline const Setting<qint64> RepeatOnSaturday{"repeat_on_in_saturday", 0};
inline const Setting<qint64> RepeatOnSunday{"repeat_on_in_sunday", 0};
inline const std::array<const Setting<qint64> *, 7> RepeatOn{{
    &RepeatOnMonday, &RepeatOnTuesday, &RepeatOnWednesday, &RepeatOnThursday, &RepeatOnFriday, &RepeatOnSaturday, &RepeatOnSunday}};
inline const Setting<QString> ChoseSoundReminders{"chose_sound_reminders", QString()};
inline const Setting<QString> SelectedSoundReminders{"selected_sound_reminders", QString()};
// "add" or "edit": which form the sound picker serves.
inline const Setting<QString> ByAddOrEditReminders{"by_add_or_edit_reminders", QString()};

// The families of the reminder record, one key per reminder number (ReminderKeys in
// ReminderRecord.h spells the same prefixes for the readers of the engine).
inline const SettingFamily<QString> &ReminderName = Keys::ReminderName;
inline const SettingFamily<QString> &ReminderOnOff = Keys::ReminderOnOff;
inline const SettingFamily<bool> &RemindersToggleTurnOffOn = Keys::RemindersToggleTurnOffOn;
inline const SettingFamily<int> &AllChangeOrderReminders = Keys::AllChangeOrderReminders;
inline const SettingFamily<QString> &ReminderTime = Keys::ReminderTime;
inline const SettingFamily<QString> &ReminderTimeForm = Keys::ReminderTimeForm;
inline const SettingFamily<QString> &ReminderTimeFormMinH = Keys::ReminderTimeFormMinH;
inline const SettingFamily<QString> &ReminderBeforeOrAfter = Keys::ReminderBeforeOrAfter;
inline const SettingFamily<QString> &ValueSound = Keys::ValueSound;


} // namespace RemindersKeys

// The sound a new reminder starts with (a file name, not a key).
inline constexpr char kDefaultReminderSound[] = "10Alarm clock.m4a";
