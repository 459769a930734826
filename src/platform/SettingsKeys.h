#pragma once

#include "platform/Setting.h"

// The keys shared by every layer, each declared once with its type and default (the
// value read while the key is absent). A feature's own keys are declared in its folder
// (<feature>/<Feature>Keys.h) the same way; the declaration test collects them all.
// Stored key names never change, misspellings included.
namespace Keys {

// 1 dark, any other value light.
inline const Setting<int> DarkLight{"dark_light", 0};
// The home look: 1 plain, 2 and 3 the two pictured looks. The first launch writes 1,
// and every reader takes 1 while it is absent.
inline const Setting<int> LookCustomization{"look_customization", 1};
// 1 Arabic, 2 English, 3 French, 4 Indonesian, 5 Turkish; 0 the system's.
inline const Setting<int> LanguageIndex{"language_index", 0};
// The application's version as the main view last stored it ("2.1.1").
inline const Setting<QString> CurrentVersion{"current_version_tuvalek", QString()};

// The place and its time zone.
inline const Setting<QString> CityCountry{"city_country", ""};
inline const Setting<QString> CodeCountry{"code_country", ""};
inline const Setting<double> Latitude{"latitude", 0.0};
inline const Setting<double> Longitude{"longitude", 0.0};
inline const Setting<double> Altitude{"altitude", 0.0};
inline const Setting<QString> TimeZone{"time_zone", ""};
inline const Setting<double> UtcOffset{"utc_offset", 0.0};
inline const Setting<bool> IsDstOffset{"is_dst_offset", false};
inline const Setting<QString> UtcOffsetAuto{"utc_Offset_auto", ""};
inline const Setting<QString> LocationAutomaticallyManually{"location_automatically_manually", ""};
inline const Setting<QString> KindLocation{"kind_location", ""};
// A damaged settings file was salvaged without the place the user had: the place is asked
// for again, at each showing of the home tab, until one is stored. Written at start-up.
inline const Setting<bool> PlaceToChooseAgain{"place_to_choose_again", false};
inline const Setting<QString> ImagePosition{"image_position", "location"};
inline const Setting<double> FirstLatitude{"first_latitude", 0.0};
inline const Setting<double> FirstLongitude{"first_longitude", 0.0};
inline const Setting<double> PasseLatitude{"passe_latitude", 0.0};
inline const Setting<double> PasseLongitude{"passe_longitude", 0.0};
inline const Setting<QString> ManualTimeZoneString{"manual_time_zone_string", ""};
inline const Setting<int> FristClickManualTimeZone{"frist_click_manual_time_zone", 0};
inline const Setting<QString> KeyDetectedLanguage{"key_detected_language", ""};
inline const Setting<bool> PermissionByLocation{"permission_by_Location", false};
inline const Setting<int> PermissionAutoRefreshHomeValue{"permission_auto_refresh_home_value", 0};
inline const Setting<bool> IsTimeCalculationProgress{"is_time_calculation_progress", false};
inline const Setting<bool> IUseLocation{"i_use_location", false};
inline const Setting<bool> PermissionToGoManuallyLocation{"permission_to_go_manually_location", false};
inline const Setting<bool> LocationPermissionDenied{"location_permission_denied", false};
inline const Setting<QString> MsgLocationRedNot{"msg_location_red_not", ""};
inline const Setting<int> PermissionAutoLocation{"permission_auto_location", 0};
inline const Setting<int> LocationAuthorizationStatus{"location_authorization_status", 0};
inline const Setting<bool> NetworkDevice{"network_device", false};
inline const Setting<int> IndexRecentLocation{"index_recent_location", 0};
inline const Setting<bool> PermissionAlertSettingParameters{"permission_alert_setting_parameters", false};
inline const Setting<bool> AlertSettingParameters{"alert_setting_parameters", false};

// Recent places, slot N.
inline const SettingFamily<QString> CityCountryRecent{"city_country_recent_", ""};
inline const SettingFamily<QString> CodeCountryRecent{"code_country_recent_", ""};
inline const SettingFamily<double> LatitudeRecent{"latitude_recent_", 0.0};
inline const SettingFamily<double> LongitudeRecent{"longitude_recent_", 0.0};
inline const SettingFamily<double> AltitudeRecent{"altitude_recent_", 0.0};
inline const SettingFamily<QString> TimeZoneRecent{"time_zone_recent_", ""};
inline const SettingFamily<double> UtcOffsetRecent{"utc_offset_recent_", 0.0};
inline const SettingFamily<bool> IsDstOffsetRecent{"is_dst_offset_recent_", false};

// World cities, slot N.
inline const SettingFamily<QString> CityWorld{"city_world_", ""};
inline const SettingFamily<QString> CodeCountryWorldCity{"code_country_world_city_", ""};
inline const SettingFamily<double> LatitudeWorldCity{"latitude_world_city_", 0.0};
inline const SettingFamily<double> LongitudeWorldCity{"longitude_world_city_", 0.0};
inline const SettingFamily<double> AltitudeWorldCity{"altitude_world_city_", 0.0};
inline const SettingFamily<double> UtcOffsetWorldCity{"utc_offset_world_city_", 0.0};
inline const SettingFamily<int> AllChangeOrderCities{"all_change_order_cities_", 0};
inline const Setting<int> IncrementValueWorldCities{"increment_value_world_cities", 0};
inline const Setting<int> IndexCityWorldRecent{"index_city_world_recent", 0};

// The calculation.
inline const Setting<QString> PrayerTimesCalculationMethod{"prayer_times_calculation_method", ""};
inline const Setting<int> PrayerTimesCalculationMethodValueInteger{"prayer_times_calculation_method_value_Integer", 0};
inline const Setting<bool> PrayerTimesCalculationMethodMalaysia{"prayer_times_calculation_method_malasia", false};
inline const Setting<QString> MethodCalculUsedDb{"method_calcul_used_db", ""};
inline const Setting<int> DefaultSettingsOnOff{"default_settings_on_off", 0};
inline const Setting<QString> AlAsrJuristicMethod{"al_asr_juristic_method", ""};
inline const Setting<QString> AlAsrJuristicMethodValue{"al_asr_juristic_method_value", ""};
inline const Setting<QString> FajrIshaaTimeAdjustments{"fajr_ishaa_time_adjustments", ""};
inline const Setting<QString> FajrIshaaTimeAdjustmentsValue{"fajr_ishaa_time_adjustments_value", ""};
inline const Setting<int> EnablePrayerTimesAdjustment{"enable_prayer_times_adjustment", 0};
inline const SettingFamily<int> TimesAdjustment{"times_adjustment_", 0};
inline const Setting<int> TimeFormat{"time_format", 0};
inline const Setting<QString> TimeFormatValue{"time_format_value", ""};
inline const Setting<QString> TimeFormatValueMsg{"time_format_value_msg", ""};
inline const Setting<QString> PrayerTimeFajr{"prayer_time_fajr", ""};
inline const Setting<QString> PrayerTimeSunrise{"prayer_time_sunrise", ""};
inline const Setting<QString> PrayerTimeDhuhr{"prayer_time_dhuhr", ""};
inline const Setting<QString> PrayerTimeAsr{"prayer_time_asr", ""};
inline const Setting<QString> PrayerTimeMaghrib{"prayer_time_maghrib", ""};
inline const Setting<QString> PrayerTimeIshaa{"prayer_time_ishaa", ""};

// The Hijri date.
inline const Setting<int> ValueDayHijri{"value_day_hijri", 0};
inline const Setting<int> IntMonthTodayHijri{"int_month_today_hijri", 0};
inline const Setting<QString> DayHijriNumberPrayerList{"day_hijri_number_prayer_list", ""};
inline const Setting<QString> MonthHijriNumberPrayerList{"month_hijri_number_prayer_list", ""};
inline const Setting<QString> YearHijriNumberList{"year_hijri_number_list", ""};
inline const Setting<int> HijriCorrectionPanelDisplay{"adjust_hijiri_display_prayer_list", 0};
inline const Setting<bool> HijriCorrectionPanelDisplayOnAppear{"adjust_hijiri_display_prayer_list_on_appear", false};
inline const Setting<double> HijriCorrectionPanelDisplayOpacity{"adjust_hijiri_display_prayer_list_opacity", 10.0};
inline const Setting<bool> IsChangedDateHijriClicked{"is_changed_date_hijri_clicked", false};

// Athans, sounds and the seven-day save.
inline const Setting<QString> FajrModeVolume{"fajr_mode_volume", ""};
inline const Setting<QString> SunriseModeVolume{"sunrise_mode_volume", ""};
inline const Setting<QString> DhuhrModeVolume{"dhuhr_mode_volume", ""};
inline const Setting<QString> AsrModeVolume{"asr_mode_volume", ""};
inline const Setting<QString> MaghribModeVolume{"maghrib_mode_volume", ""};
inline const Setting<QString> IshaaModeVolume{"ishaa_mode_volume", ""};
inline const Setting<QString> JumuahModeVolume{"jumuah_mode_volume", ""};
inline const Setting<QString> ImageVolumeFajr{"image_volume_fajr", ""};
inline const Setting<QString> ImageVolumeSunrise{"image_volume_sunrise", ""};
inline const Setting<QString> ImageVolumeDhuhr{"image_volume_dhuhr", ""};
inline const Setting<QString> ImageVolumeAsr{"image_volume_asr", ""};
inline const Setting<QString> ImageVolumeMaghrib{"image_volume_maghrib", ""};
inline const Setting<QString> ImageVolumeIshaa{"image_volume_ishaa", ""};
inline const Setting<QString> ImageVolumeJumuah{"image_volume_jumuah", ""};
inline const Setting<QString> ChooseAthanFajr{"choose_athan_fajr", ""};
inline const Setting<QString> ChooseAthanDhuhr{"choose_athan_dhuhr", ""};
inline const Setting<QString> ChooseAthanAsr{"choose_athan_asr", ""};
inline const Setting<QString> ChooseAthanMaghrib{"choose_athan_maghrib", ""};
inline const Setting<QString> ChooseAthanIshaa{"choose_athan_ishaa", ""};
inline const Setting<QString> ChooseAthanJumuha{"choose_athan_jumuha", ""};
inline const Setting<QString> AthanAlarmMode{"athan_alarm_mode", ""};
inline const Setting<int> SaveAlarmState{"save_alarm_state", 0};
inline const Setting<int> SaveLastDay{"save_last_day", 0};
inline const Setting<int> SaveLastMonth{"save_last_Month", 0};
inline const Setting<bool> NotificationPermissionDenied{"notification_permission_denied", false};
inline const Setting<bool> FirstPermissionExportAfter{"first_permission_Export_After", false};
inline const Setting<bool> PersistentNotification{"persistent_notification", false};
inline const Setting<int> PersistentNotificationWithTime{"persistent_notification_with_time", 0};
inline const Setting<int> FristOpenPersistentNotification{"frist_open_persistent_notification", 0};

// Dark mode and the look.
inline const Setting<bool> AutoMode{"auto_mode", false};
inline const Setting<bool> IsTurnOnNowDarkMode{"is_turn_on_now_dark_mode", false};
inline const Setting<bool> IsTurnOnScheduled{"is_turn_on_scheduled", false};
inline const Setting<bool> ChooseMaghribToFajr{"choose_maghrib_to_fajr", false};
inline const Setting<bool> ChooseIshaaToFajr{"choose_ishaa_to_fajr", false};
inline const Setting<bool> ShowUiDarkMode{"show_ui_dark_mode", false};
inline const Setting<int> LookPosition{"look_position", 0};
inline const Setting<bool> LookCusDisHome{"look_cus_dis_home", false};
inline const Setting<bool> ClickAnalogClock{"click_analog_clock", false};
inline const Setting<QString> ChooseClock{"choose_clock", ""};
inline const Setting<int> TabNumBottomClock{"tab_num_bottom_clock", 0};
inline const Setting<QString> SelectClockImageBackground{"select_clock_image_background", ""};
inline const Setting<QString> SelectSecondIndicatorStyle{"select_second_indicator_style", ""};
inline const Setting<int> MoveSecondClock{"move_second_clock", 0};

// The application's frame.
inline const Setting<int> FirstOpen{"first_open", 0};
inline const Setting<bool> FirstOpenApp{"first_open_app", false};
inline const Setting<bool> ShowLanguageSettings{"show_language_settings", false};
inline const Setting<bool> ShowImportantNotice{"show_important_notice", false};
inline const Setting<bool> DoneImportantNotice{"done_important_notice", false};
inline const Setting<bool> OpenAppSavePrayerTimes{"open_app_save_prayer_times", false};
inline const Setting<bool> ClickedMenuBar{"clicked_menu_bar", false};
inline const Setting<int> TagView{"tag_view", 0};
inline const Setting<QString> StateChangeOrder{"state_change_order", ""};
inline const Setting<QString> &CurrentVersionTuvalek = CurrentVersion;
inline const Setting<bool> IsDisabledHome{"is_disabled_home", false};
inline const Setting<bool> IsDisabledPrayerList{"is_disabled_prayer_list", false};
inline const Setting<bool> IsDisabledPrayerReminders{"is_disabled_prayer_reminders", false};
inline const Setting<bool> IsDisabledPrayerWorldCities{"is_disabled_prayer_world_cities", false};
inline const Setting<bool> IsDisabledPrayerWorldQibla{"is_disabled_prayer_world_qibla", false};

// Copies in the suite shared with the widget (SettingsStore::shared()).
inline const Setting<int> WidgetsLanguageIndex{"widgets_language_index", 0};
inline const Setting<QString> WidgetsTimeFormat{"widgets_time_format", ""};
inline const Setting<QString> WidgetsCity{"widgets_city", ""};
inline const Setting<QString> WidgetsCodeCountry{"widgets_code_country", ""};
inline const Setting<double> WidgetsLatitude{"widgets_latitude", 0.0};
inline const Setting<double> WidgetsLongitude{"widgets_longitude", 0.0};
inline const Setting<double> WidgetsAltitude{"widgets_altitude", 0.0};
inline const Setting<double> WidgetsUtcOffset{"widgets_utc_offset", 0.0};
inline const Setting<bool> WidgetsIsDstOffset{"widgets_is_dst_offset", false};
inline const Setting<QString> WidgetsUtcOffsetAuto{"widgets_utc_Offset_auto", ""};
inline const Setting<QString> WidgetsKindLocation{"widgets_kind_location", ""};
inline const Setting<QString> WidgetsCalculMethod{"widgets_calcul_method", ""};
inline const Setting<QString> WidgetsAsrMethod{"widgets_asr_method", ""};
inline const Setting<QString> WidgetsHighLats{"widgets_high_lats", ""};
inline const Setting<int> WidgetsFajrAdjust{"widgets_fajr_adjust", 0};
inline const Setting<int> WidgetsDhuhrAdjust{"widgets_dhuhr_adjust", 0};
inline const Setting<int> WidgetsAsrAdjust{"widgets_asr_adjust", 0};
inline const Setting<int> WidgetsMaghribAdjust{"widgets_maghrib_adjust", 0};
inline const Setting<int> WidgetsIshaaAdjust{"widgets_ishaa_adjust", 0};
inline const Setting<bool> WidgetsIsRamadan{"widgets_is_ramadan", false};
inline const Setting<int> WidgetsValueDayHijri{"widgets_value_day_hijri", 0};

// Reminders: "increment_value_reminders" is the number the next added reminder receives.
inline const Setting<int> IncrementValueReminders{"increment_value_reminders", 0};
// Each reminder's settings, slot N from 1.
inline const SettingFamily<QString> ReminderName{"reminder_name_", ""};
inline const SettingFamily<QString> ReminderOnOff{"reminder_on_off_", ""};
inline const SettingFamily<bool> RemindersToggleTurnOffOn{"reminders_toggle_turn_off_on_", false};
inline const SettingFamily<int> AllChangeOrderReminders{"all_change_order_reminders_", 0};
inline const SettingFamily<QString> ReminderTime{"reminder_time_", ""};
inline const SettingFamily<QString> ReminderTimeForm{"reminder_time_form_", ""};
inline const SettingFamily<QString> ReminderTimeFormMinH{"reminder_time_form_min_h_", ""};
inline const SettingFamily<QString> ReminderBeforeOrAfter{"reminder_before_or_after_", ""};
inline const SettingFamily<QString> ValueSound{"value_sound_", ""};
// Which prayer a reminder follows, one family per prayer.
inline const SettingFamily<QString> ReminderFajr{"reminder_fajr_", ""};
inline const SettingFamily<QString> ReminderSunrise{"reminder_sunrise_", ""};
inline const SettingFamily<QString> ReminderDhuhr{"reminder_dhuhr_", ""};
inline const SettingFamily<QString> ReminderAsr{"reminder_asr_", ""};
inline const SettingFamily<QString> ReminderMaghrib{"reminder_maghrib_", ""};
inline const SettingFamily<QString> ReminderIshaa{"reminder_ishaa_", ""};
// The weekdays a reminder repeats on.
inline const SettingFamily<int> RepeatOnInMonday{"repeat_on_in_monday_", 0};
inline const SettingFamily<int> RepeatOnInTuesday{"repeat_on_in_tuesday_", 0};
inline const SettingFamily<int> RepeatOnInWednesday{"repeat_on_in_wednesday_", 0};
inline const SettingFamily<int> RepeatOnInThursday{"repeat_on_in_thursday_", 0};
inline const SettingFamily<int> RepeatOnInFriday{"repeat_on_in_friday_", 0};
inline const SettingFamily<int> RepeatOnInSaturday{"repeat_on_in_saturday_", 0};
inline const SettingFamily<int> RepeatOnInSunday{"repeat_on_in_sunday_", 0};


} // namespace Keys
