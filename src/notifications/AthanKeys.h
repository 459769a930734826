#pragma once

#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

// The per-prayer athan settings and the re-arm request, as the athan sheets and the
// prayer list read and write them.
namespace AthanKeys {

// A prayer's mode: "ON" (athan), "VIBRATION" or "OFF".
inline const Setting<QString> &FajrModeVolume = Keys::FajrModeVolume;
inline const Setting<QString> &SunriseModeVolume = Keys::SunriseModeVolume;
inline const Setting<QString> &DhuhrModeVolume = Keys::DhuhrModeVolume;
inline const Setting<QString> &AsrModeVolume = Keys::AsrModeVolume;
inline const Setting<QString> &MaghribModeVolume = Keys::MaghribModeVolume;
inline const Setting<QString> &IshaaModeVolume = Keys::IshaaModeVolume;
inline const Setting<QString> &JumuahModeVolume = Keys::JumuahModeVolume;

// The icon shown beside a prayer: "volume_up_2", "vibration_up" or "volume_off_1";
// suffixed with the prayer word (fajr .. ishaa, jumuah).
inline const SettingFamily<QString> ImageVolume{"image_volume_", QString()};
// A prayer's athan sound file name; suffixed with fajr, dhuhr, asr, maghrib, ishaa or
// "jumuha" (the Friday key's own spelling). Sunrise has none.
inline const SettingFamily<QString> ChooseAthan{"choose_athan_", QString()};

// The prayer whose sound picker is open: "Fajr" .. "Ishaa" or "Jumu'ah".
inline const Setting<QString> SavePrayerNameSelected{"save_prayer_name_selected", QString()};
// The file name the sound picker marks as selected.
inline const Setting<QString> SelectedAthan{"selected_athan", QString()};

// 1 or more: the next seven-day save recomputes and re-arms the coming days.
inline const Setting<int> &SaveAlarmState = Keys::SaveAlarmState;
// The shared refresh counter of the home screens; every change makes them recompute.
inline const Setting<int> &RefreshCounter = Keys::PermissionAutoRefreshHomeValue;

} // namespace AthanKeys
