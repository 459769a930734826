#pragma once

#include "platform/Setting.h"
#include "clock/ClockKeys.h"
#include "qibla/QiblaKeys.h"
#include "platform/SettingsKeys.h"

// Keys the next-prayer tab reads and writes.
namespace NextPrayerKeys {

// The home refresh counter: any change, whatever its value, asks the home screens to
// recompute.
inline const Setting<int> &RefreshHomeCounter = Keys::PermissionAutoRefreshHomeValue;
inline const Setting<bool> &ShowImportantNotice = Keys::ShowImportantNotice;
inline const Setting<bool> &ClickAnalogClock = Keys::ClickAnalogClock;
inline const Setting<bool> &ClickedMenuBar = Keys::ClickedMenuBar;
inline const Setting<bool> &OpenAppSavePrayerTimes = Keys::OpenAppSavePrayerTimes;
inline const Setting<bool> &TimeCalculationProgress = Keys::IsTimeCalculationProgress;
inline const Setting<bool> &LocationPermissionDenied = Keys::LocationPermissionDenied;
inline const Setting<bool> &NotificationPermissionDenied = Keys::NotificationPermissionDenied;
// The "notifications are turned off" alert was shown for the refusal in force; cleared
// when notifications are allowed again, so that a later refusal is told once more.
inline const Setting<bool> NotificationRefusalShown{"notification_refusal_shown", false};
// "not", "red" (offline) or "location_permission_denied".
inline const Setting<QString> &MsgLocationRedNot = Keys::MsgLocationRedNot;
inline const Setting<QString> &LocationAutomaticallyManually = Keys::LocationAutomaticallyManually;
inline const Setting<int> &PermissionAutoLocation = Keys::PermissionAutoLocation;
inline const Setting<QString> &CityCountry = Keys::CityCountry;
inline const Setting<QString> &ImagePosition = Keys::ImagePosition;
inline const Setting<int> &TagView = Keys::TagView;
inline const Setting<int> &ShowMenuButton = QiblaKeys::ShowMenuButton;
inline const Setting<bool> &ShowUiDarkMode = Keys::ShowUiDarkMode;
inline const Setting<bool> &PermissionByLocation = Keys::PermissionByLocation;
inline const Setting<QString> &TimeFormatValue = Keys::TimeFormatValue;
inline const Setting<bool> &AutoMode = Keys::AutoMode;
inline const Setting<bool> &NetworkDevice = Keys::NetworkDevice;
inline const Setting<bool> &DoneImportantNotice = Keys::DoneImportantNotice;
inline const Setting<bool> &PermissionToGoManuallyLocation = Keys::PermissionToGoManuallyLocation;
// The automatic place's first fix, and the stored place.
inline const Setting<double> &FirstLatitude = Keys::FirstLatitude;
inline const Setting<double> &FirstLongitude = Keys::FirstLongitude;
inline const Setting<double> &Latitude = Keys::Latitude;
inline const Setting<double> &Longitude = Keys::Longitude;
inline const Setting<bool> GivePermissionToAutoRefreshPrayer{"give_permission_to_auto_refresh_prayer", false};

// Per-prayer athan mode ("ON", "VIBRATION", "OFF") and chosen athan file.
inline const Setting<QString> &FajrModeVolume = Keys::FajrModeVolume;
inline const Setting<QString> &SunriseModeVolume = Keys::SunriseModeVolume;
inline const Setting<QString> &DhuhrModeVolume = Keys::DhuhrModeVolume;
inline const Setting<QString> &AsrModeVolume = Keys::AsrModeVolume;
inline const Setting<QString> &MaghribModeVolume = Keys::MaghribModeVolume;
inline const Setting<QString> &IshaaModeVolume = Keys::IshaaModeVolume;
inline const Setting<QString> &ChooseAthanFajr = Keys::ChooseAthanFajr;
inline const Setting<QString> &ChooseAthanDhuhr = Keys::ChooseAthanDhuhr;
inline const Setting<QString> &ChooseAthanAsr = Keys::ChooseAthanAsr;
inline const Setting<QString> &ChooseAthanMaghrib = Keys::ChooseAthanMaghrib;
inline const Setting<QString> &ChooseAthanIshaa = Keys::ChooseAthanIshaa;

// The snapshot the look editor previews, written when the clock is tapped.
inline const Setting<QString> &PrayerNowCusLook = ClockKeys::PrayerNowCusLook;
inline const Setting<QString> &PrayerTimeCusLook = ClockKeys::PrayerTimeCusLook;
inline const Setting<int> SignHoursCusLook{"auto_refresh_sign_cus_look", 0};
inline const Setting<QString> &PrayerSignCusLook = ClockKeys::PrayerSignCusLook;
inline const Setting<QString> &RemainingCusLook = ClockKeys::RemainingCusLook;
inline const Setting<int> &MinutesCusLook = ClockKeys::MinutesCusLook;
inline const Setting<bool> &LookCusDisHome = Keys::LookCusDisHome;

} // namespace NextPrayerKeys
