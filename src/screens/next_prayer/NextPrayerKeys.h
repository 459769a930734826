#pragma once

#include "platform/Setting.h"

// Keys the next-prayer tab reads and writes.
namespace NextPrayerKeys {

// The home refresh counter: any change, whatever its value, asks the home screens to
// recompute.
inline const Setting<int> RefreshHomeCounter{"permission_auto_refresh_home_value", 0};
inline const Setting<bool> ShowImportantNotice{"show_important_notice", false};
inline const Setting<bool> ClickAnalogClock{"click_analog_clock", false};
inline const Setting<bool> ClickedMenuBar{"clicked_menu_bar", false};
inline const Setting<bool> OpenAppSavePrayerTimes{"open_app_save_prayer_times", false};
inline const Setting<bool> TimeCalculationProgress{"is_time_calculation_progress", false};
inline const Setting<bool> LocationPermissionDenied{"location_permission_denied", false};
inline const Setting<bool> NotificationPermissionDenied{"notification_permission_denied", false};
// "not", "red" (offline) or "location_permission_denied".
inline const Setting<QString> MsgLocationRedNot{"msg_location_red_not", ""};
inline const Setting<QString> LocationAutomaticallyManually{"location_automatically_manually", ""};
inline const Setting<int> PermissionAutoLocation{"permission_auto_location", 0};
inline const Setting<QString> CityCountry{"city_country", ""};
inline const Setting<QString> ImagePosition{"image_position", "location"};
inline const Setting<int> TagView{"tag_view", 0};
inline const Setting<int> ShowMenuButton{"show_menuButton", 0};
inline const Setting<bool> ShowUiDarkMode{"show_ui_dark_mode", false};
inline const Setting<bool> PermissionByLocation{"permission_by_Location", false};
inline const Setting<QString> TimeFormatValue{"time_format_value", ""};
inline const Setting<bool> AutoMode{"auto_mode", false};
inline const Setting<bool> NetworkDevice{"network_device", false};
inline const Setting<bool> DoneImportantNotice{"done_important_notice", false};
inline const Setting<bool> PermissionToGoManuallyLocation{"permission_to_go_manually_location", false};
// The automatic place's first fix, and the stored place.
inline const Setting<double> FirstLatitude{"first_latitude", 0.0};
inline const Setting<double> FirstLongitude{"first_longitude", 0.0};
inline const Setting<double> Latitude{"latitude", 0.0};
inline const Setting<double> Longitude{"longitude", 0.0};
inline const Setting<bool> GivePermissionToAutoRefreshPrayer{"give_permission_to_auto_refresh_prayer", false};

// Per-prayer athan mode ("ON", "VIBRATION", "OFF") and chosen athan file.
inline const Setting<QString> FajrModeVolume{"fajr_mode_volume", ""};
inline const Setting<QString> SunriseModeVolume{"sunrise_mode_volume", ""};
inline const Setting<QString> DhuhrModeVolume{"dhuhr_mode_volume", ""};
inline const Setting<QString> AsrModeVolume{"asr_mode_volume", ""};
inline const Setting<QString> MaghribModeVolume{"maghrib_mode_volume", ""};
inline const Setting<QString> IshaaModeVolume{"ishaa_mode_volume", ""};
inline const Setting<QString> ChooseAthanFajr{"choose_athan_fajr", ""};
inline const Setting<QString> ChooseAthanDhuhr{"choose_athan_dhuhr", ""};
inline const Setting<QString> ChooseAthanAsr{"choose_athan_asr", ""};
inline const Setting<QString> ChooseAthanMaghrib{"choose_athan_maghrib", ""};
inline const Setting<QString> ChooseAthanIshaa{"choose_athan_ishaa", ""};

// The snapshot the look editor previews, written when the clock is tapped.
inline const Setting<QString> PrayerNowCusLook{"auto_refresh_prayer_now_cus_look", ""};
inline const Setting<QString> PrayerTimeCusLook{"auto_refresh_prayer_time_cus_look", ""};
inline const Setting<int> SignHoursCusLook{"auto_refresh_sign_cus_look", 0};
inline const Setting<QString> PrayerSignCusLook{"auto_refresh_prayer_sign_cus_look", ""};
inline const Setting<QString> RemainingCusLook{"remaining_prayer_string_cus_look", ""};
inline const Setting<int> MinutesCusLook{"minutes_cus_look", 0};
inline const Setting<bool> LookCusDisHome{"look_cus_dis_home", false};

} // namespace NextPrayerKeys
