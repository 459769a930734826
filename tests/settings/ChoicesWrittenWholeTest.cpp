/*
 * Puts a table of settings changes through expectEachWrittenWhole(), which gets the keys of each
 * change with their values before and after it. A row's `before` fills the store it is handed,
 * then its `make` runs a view model or an engine call just as a tap would. The row's `from` and
 * `to` spell the watched values in the order of its keys, joined by bars. The loop at the end
 * turns each row into a WatchedChoice and passes the whole list on, with a maker of temporary file
 * paths and the fixture's store.
 */
#include "ChoicesWatched.h"
#include "SettingsScreensFixture.h"

#include "clock/LookClockViewModel.h"
#include "clock/LookCustomizationViewModel.h"
#include "coordinators/SavePrayerTimes.h"
#include "engine/DefaultCalculationMethod.h"
#include "engine/PrayerManagement.h"
#include "hijri/HijriCorrectionPanelViewModel.h"
#include "hijri/TodayHijriDate.h"
#include "location/ChooseYourTimezoneViewModel.h"
#include "location/TimeZoneDstSettingsViewModel.h"
#include "notifications/PrayerSoundModeRowViewModel.h"
#include "shell/MenuBarViewModel.h"
#include "settings/AdjustPrayerTimesViewModel.h"
#include "settings/ChoiceScreens.h"
#include "settings/DarkModeViewModel.h"
#include "settings/LanguageSettingsViewModel.h"
#include "settings/PrayerTimesCalculationMethodViewModel.h"
#include "settings/PrayerTimesCalculationViewModel.h"

#include <functional>

// Each choice of the settings screens (and of the screens beside them: the Hijri date, the
// athan's mode, the look editor, the offset) reaches the settings file in one commit: a
// reader of the file at every commit, or a start after a kill at any moment, finds the
// choice before or the choice made, never a part of each. The keys of a choice are read
// apart (the calculation screen shows the method's name, the computation takes its code;
// the notification texts read the format, the date-and-time screen the row's text).
namespace {

// Adds nothing to the fixture: it gives the test its own suite name, while clock(), store() and
// tempPath() come from the base.
class ChoicesWrittenWholeTest : public SettingsScreensTest
{
};

// The Muslim World League (index 2, "mwl"), chosen by hand for Makkah.
void muslimWorldLeagueByHand(SettingsStore &s)
{
    s.setString("city_country", "Makkah");
    s.setString("code_country", "SA");
    s.setDouble("latitude", 21.42664);
    s.setDouble("longitude", 39.82563);
    // 0 means the default settings are off, so the method and the Asr school below count as the
    // user's own.
    s.setInt("default_settings_on_off", 0);
    s.setBool("permission_alert_setting_parameters", true);
    // The number, the shown name and the code describe one method and have to agree. The first row
    // of the table reads them back as the name of index 2, then 2, then mwl.
    s.setInt("prayer_times_calculation_method_value_Integer", 2);
    s.setString("prayer_times_calculation_method", DefaultCalculationMethod::displayName(2));
    s.setString("method_calcul_used_db", "mwl");
    // Hanafi differs from the shafii that the default settings bring, so turning them on again has
    // an Asr value to change.
    s.setString("al_asr_juristic_method", "HANAFI");
    s.setString("al_asr_juristic_method_value", "hanafi");
}

} // namespace

// A write split in two would show a mix of `from` and `to`. For the 12-hour format that could be
// 1|TIME_24|USE_24_HOUR_FORMAT_13_00, which matches neither end of the row.
TEST_F(ChoicesWrittenWholeTest, EachChoiceReachesTheFileInOneCommit)
{
    // The names are asked from displayName(), so the expected texts follow a change of wording
    // there.
    const QString mwl = DefaultCalculationMethod::displayName(2);
    const QString egyptian = DefaultCalculationMethod::displayName(0);
    struct Case
    {
        const char *choice;
        // The order counts: the values in `from` and `to` stand in the same order as these keys.
        QStringList keys;
        std::function<void(SettingsStore &)> before;
        // Takes no store, since the view models and engine calls are not handed one. The loop
        // below wraps it to fit the signature WatchedChoice wants.
        std::function<void()> make;
        // Booleans are spelled 1 and 0, a key not yet in the store is a dash, and a double keeps
        // its decimal, as in 1.0.
        QString from;
        QString to;
    };
    const QList<Case> cases = {
        {"the Egyptian method picked from the list",
         {"prayer_times_calculation_method", "prayer_times_calculation_method_value_Integer", "method_calcul_used_db"},
         muslimWorldLeagueByHand,
         [] { PrayerTimesCalculationMethodViewModel().choose(0); },
         mwl + "|2|mwl",
         egyptian + "|0|egypt"},
        {"default settings turned on again",
         {"default_settings_on_off", "al_asr_juristic_method_value", "prayer_times_calculation_method",
          "method_calcul_used_db"},
         muslimWorldLeagueByHand,
         [] {
             PrayerTimesCalculationViewModel vm;
             vm.appear();
             // All four watched keys move: the switch goes from 0 to 1, hanafi to shafii, and the
             // method to the one of Makkah. The leading space in the expected name is part of the
             // text compared.
             vm.setDefaultSettings(true);
         },
         "0|hanafi|" + mwl + "|mwl",
         "1|shafii| Umm al-Qura, Makkah|makkah"},
        {"default settings turned off",
         {"default_settings_on_off", "permission_alert_setting_parameters", "method_calcul_used_db"},
         [](SettingsStore &s) {
             muslimWorldLeagueByHand(s);
             s.setInt("default_settings_on_off", 1);
             s.setBool("permission_alert_setting_parameters", false);
             // Only the code is changed to makkah. The name and number left by
             // muslimWorldLeagueByHand() still say index 2, but this row does not watch them.
             s.setString("method_calcul_used_db", "makkah");
         },
         [] {
             PrayerTimesCalculationViewModel vm;
             vm.appear();
             vm.setDefaultSettings(false);
         },
         "1|0|makkah",
         // The method the switch shows while on, Makkah's own, is the one kept by hand.
         "0|1|makkah"},
        {"Hanafi for Asr",
         {"permission_alert_setting_parameters", "al_asr_juristic_method", "al_asr_juristic_method_value"},
         [](SettingsStore &s) {
             // Starts false because picking a school also sets this key, so the row sees it go
             // from 0 to 1 with the two texts.
             s.setBool("permission_alert_setting_parameters", false);
             // One choice is kept under two keys, a long constant and a short code. Index 1 has to
             // move both, to HANAFI and hanafi.
             s.setString("al_asr_juristic_method", "SHAFII_MALIKI_HANBALI");
             s.setString("al_asr_juristic_method_value", "shafii");
         },
         [] { AsrJuristicMethodViewModel().choose(1); },
         "0|SHAFII_MALIKI_HANBALI|shafii",
         "1|HANAFI|hanafi"},
        {"the middle of the night for high latitudes",
         {"permission_alert_setting_parameters", "fajr_ishaa_time_adjustments", "fajr_ishaa_time_adjustments_value"},
         [](SettingsStore &s) {
             // As with the Asr school, the choice raises this key along with its own two texts, so
             // three keys change together.
             s.setBool("permission_alert_setting_parameters", false);
             s.setString("fajr_ishaa_time_adjustments", "ANGLE_BASED_METHOD");
             s.setString("fajr_ishaa_time_adjustments_value", "angleNight");
         },
         [] { AdjustmentHigherLatitudesViewModel().choose(1); },
         "0|ANGLE_BASED_METHOD|angleNight",
         "1|MIDDLE_OF_THE_NIGHT_METHOD|midNight"},
        {"the 12-hour format",
         {"time_format", "time_format_value", "time_format_value_msg"},
         [](SettingsStore &s) {
             // The number and the two texts name the same format: 2 goes with TIME_24 and 1 with
             // TIME_12.
             s.setInt("time_format", 2);
             s.setString("time_format_value", "TIME_24");
             s.setString("time_format_value_msg", "USE_24_HOUR_FORMAT_13_00");
         },
         [] { TimeFormatViewModel().choose(1); },
         "2|TIME_24|USE_24_HOUR_FORMAT_13_00",
         "1|TIME_12|USE_12_HOUR_FORMAT_1_PM"},
        {"the scheduled dark mode",
         {"auto_mode", "is_turn_on_scheduled", "choose_maghrib_to_fajr", "first_view_in_dark_mode"},
         [](SettingsStore &s) {
             // Starting from the automatic mode makes all four keys change. If auto_mode were
             // written alone, a reader would find 0|0|0|0, with neither the automatic nor the
             // scheduled mode on.
             s.setBool("auto_mode", true);
             s.setBool("is_turn_on_scheduled", false);
             s.setBool("choose_maghrib_to_fajr", false);
             s.setInt("first_view_in_dark_mode", 0);
         },
         [] { DarkModeViewModel().setScheduled(true); },
         "1|0|0|0",
         "0|1|1|1"},
        {"the adjustments switched off",
         {"enable_prayer_times_adjustment", "times_adjustment_Fajr", "times_adjustment_Ishaa"},
         [](SettingsStore &s) {
             s.setInt("enable_prayer_times_adjustment", 1);
             // Switching off also puts the minutes back to 0, so 5 and -3 must not outlive the
             // switch. A reader finding 0|5|-3 would see adjustments that are off but still hold
             // values.
             s.setInt("times_adjustment_Fajr", 5);
             s.setInt("times_adjustment_Ishaa", -3);
         },
         [] {
             AdjustPrayerTimesViewModel vm;
             vm.appear();
             vm.setEnabled(false);
         },
         "1|5|-3",
         "0|0|0"},
        {"Arabic chosen on the first run",
         {"language_index", "show_language_settings", "first_open_app"},
         [](SettingsStore &s) {
             // language_index is left unset on purpose and reads as a dash. Choosing Arabic writes
             // 1 there, takes the language screen away and marks the first opening as done, all at
             // once.
             s.setBool("show_language_settings", true);
             s.setBool("first_open_app", false);
         },
         [] { LanguageSettingsViewModel().choose(1); },
         "-|1|0",
         "1|0|1"},
        {"the Hijri date a day later",
         {"day_hijri_number_prayer_list", "month_hijri_number_prayer_list", "year_hijri_number_list",
          "value_day_hijri"},
         [this](SettingsStore &s) {
             // 5 March 2025 is 5 Ramadan 1446, so the stored texts agree with the clock while the
             // correction is 0.
             clock().setNow(QDateTime(QDate(2025, 3, 5), QTime(12, 0), QTimeZone("UTC")));
             s.setString("day_hijri_number_prayer_list", "05");
             s.setString("month_hijri_number_prayer_list", "9");
             s.setString("year_hijri_number_list", "1446");
             // The correction moves with the day it shifts: 0 and 05 become 1 and 06. Month 9 and
             // year 1446 stay, as the 6th is still in Ramadan.
             s.setInt("value_day_hijri", 0);
         },
         [] { HijriCorrectionPanelViewModel().addDay(); },
         "05|9|1446|0",
         "06|9|1446|1"},
        {"today's Hijri date stored on a new day",
         {"day_hijri_number_prayer_list", "month_hijri_number_prayer_list", "year_hijri_number_list"},
         [this](SettingsStore &s) {
             // The texts of a day in Shaban 1446, written before the clock reached Ramadan.
             s.setString("day_hijri_number_prayer_list", "29");
             s.setString("month_hijri_number_prayer_list", "8");
             s.setString("year_hijri_number_list", "1446");
             s.setInt("value_day_hijri", 0);
             // With a correction of 0 the date to store is the clock's own: 05|9|1446. Day and
             // month both change, so a part of the write would show as a false date such as
             // 05|8|1446.
             clock().setNow(QDateTime(QDate(2025, 3, 5), QTime(12, 0), QTimeZone("UTC")));
         },
         [] { TodayHijriDate::saveTodayHijriDate(); },
         "29|8|1446",
         "05|9|1446"},
        {"Fajr's athan on vibration",
         {"fajr_mode_volume", "image_volume_fajr"},
         [](SettingsStore &s) {
             s.setString("fajr_mode_volume", "ON");
             s.setString("image_volume_fajr", "volume_up_2");
         },
         [] {
             PrayerSoundModeRowViewModel row;
             // selectMode() is given only the mode, so the row has to know both of its keys before
             // that call.
             row.setKeyMode("fajr_mode_volume");
             row.setKeyImage("image_volume_fajr");
             row.selectMode("VIBRATION");
         },
         "ON|volume_up_2",
         "VIBRATION|vibration_up"},
        {"today's times computed again",
         {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr", "prayer_time_asr", "prayer_time_maghrib",
          "prayer_time_ishaa"},
         [this](SettingsStore &s) {
             // The clock fixes the day to compute. Without it the expected times would shift with
             // the date the test is run on.
             clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC")));
             muslimWorldLeagueByHand(s);
             // No expected time is 00:00, so a key that the computation skipped would still show
             // its starting text. Sunrise, for one, goes from 00:00 to 03:34.
             for (const char *key : {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr", "prayer_time_asr",
                                     "prayer_time_maghrib", "prayer_time_ishaa"})
                 s.setString(key, "00:00");
         },
         [] { PrayerManagement().computeTodayPrayerTimes(); },
         "00:00|00:00|00:00|00:00|00:00|00:00",
         // 10 March 2026 in Makkah, on the clock of an offset of 0.
         "02:20|03:34|09:31|13:49|15:28|16:38"},
        {"the days armed by the seven-day save",
         {"save_last_day", "save_last_Month", "save_alarm_state"},
         [this](SettingsStore &s) {
             clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC")));
             muslimWorldLeagueByHand(s);
             // The old mark, 3 February, differs from the new one in both day and month, and the
             // alarm state starts at 1. The save must therefore change all three keys, to 11, 3
             // and 0.
             s.setInt("save_last_day", 3);
             s.setInt("save_last_Month", 2);
             s.setInt("save_alarm_state", 1);
         },
         [] { SavePrayerTimes().savePrayerTimesForDays(7); },
         "3|2|1",
         // The day after 10 March 2026, when the save comes back.
         "11|3|0"},
        {"a face picked in the look editor",
         {"choose_clock", "choose_clock_value", "auto_refresh_look_cus", "auto_refresh_look_cus_comp"},
         [](SettingsStore &s) {
             // Only the face is set up here. The two auto_refresh keys are left unset, so they
             // read as dashes before the pick and as 1 after it.
             s.setString("choose_clock", "1_1");
             s.setInt("choose_clock_value", 1);
             s.setInt("tab_num_bottom_clock", 2);
         },
         [] {
             LookClockViewModel row;
             // The kind goes in before the face, since chooseFace() is given the face alone. Kind
             // 2 and face 3 together make the name 2_3, stored with the number 7.
             row.setKindClock(2);
             row.chooseFace(3);
         },
         "1_1|1|-|-",
         "2_3|7|1|1"},
        {"a look applied",
         {"look_position", "look_customization", "click_analog_clock", "look_cus_dis_home", "click_compass"},
         [](SettingsStore &s) {
             // The position counts from 0 and the look from 1, so page 1 is stored as position 1
             // and look 2.
             s.setInt("look_position", 0);
             s.setInt("look_customization", 1);
             s.setBool("click_analog_clock", true);
             s.setBool("look_cus_dis_home", true);
             s.setBool("click_compass", true);
         },
         [] {
             LookCustomizationViewModel editor;
             editor.appear();
             // Applying a look also clears the three flags, so the new look and the end of the
             // editing have to land in the same commit.
             editor.applyLookAtPage(1);
         },
         "0|1|1|1|1",
         "1|2|0|0|0"},
        {"the look editor closed",
         {"click_analog_clock", "look_cus_dis_home", "click_compass"},
         [](SettingsStore &s) {
             // Closing without applying clears the same three flags, and here no look is written
             // beside them.
             s.setBool("click_analog_clock", true);
             s.setBool("look_cus_dis_home", true);
             s.setBool("click_compass", true);
         },
         [] {
             LookCustomizationViewModel editor;
             editor.appear();
             editor.closeEditor();
         },
         "1|1|1",
         "0|0|0"},
        {"the look editor opened from the menu",
         {"click_analog_clock", "look_cus_dis_home"},
         [](SettingsStore &s) {
             // The opposite of closing: both flags go up together. The compass flag is not watched
             // in this row.
             s.setBool("click_analog_clock", false);
             s.setBool("look_cus_dis_home", false);
         },
         [] { MenuBarViewModel().openLookCustomization(); },
         "0|0",
         "1|1"},
        {"a hand-set offset",
         {"manual_time_zone_string", "utc_offset"},
         [](SettingsStore &s) {
             // Automatic offsets are off, so the zone picked from the list is the one that counts.
             s.setString("utc_Offset_auto", "OFF");
             s.setString("manual_time_zone_string", "UTC+01:00");
             s.setDouble("utc_offset", 1.0);
         },
         [] {
             ChooseYourTimezoneViewModel list(ChooseYourTimezoneViewModel::timeZoneListPath());
             list.appear();
             // The sign covers the minutes too: UTC-03:30 is -(3 + 30/60) = -3.5 hours, not -2.5.
             // The text and the number have to change as a pair.
             list.selectTimezone("UTC-03:30");
         },
         "UTC+01:00|1.0",
         "UTC-03:30|-3.5"},
        {"the offset set by hand",
         {"utc_Offset_auto", "manual_time_zone_string", "frist_click_manual_time_zone"},
         [](SettingsStore &s) {
             muslimWorldLeagueByHand(s);
             s.setString("time_zone", "Asia/Riyadh");
             // The manual text starts out from this offset: 3.0 hours become UTC+03:00. Until the
             // switch that key is unset and reads as a dash.
             s.setDouble("utc_offset", 3.0);
             s.setString("utc_Offset_auto", "ON");
             s.setInt("frist_click_manual_time_zone", 0);
         },
         [] {
             TimeZoneDstSettingsViewModel screen;
             screen.appear();
             screen.setSelectedManualSettings(true);
         },
         "ON|-|0",
         "OFF|UTC+03:00|1"},
    };

    // Each wrapper keeps its own copy of `make` and ignores the store it is handed.
    QList<WatchedChoice> watched;
    for (const Case &c : cases)
        watched.append({c.choice, c.keys, c.before, [make = c.make](SettingsStore &) { make(); }, c.from, c.to});
    // The callback makes the file name from the number it gets, so 0 gives watched-0.sqlite and
    // different numbers never share a file.
    expectEachWrittenWhole(
        watched, [this](int i) { return tempPath(QStringLiteral("watched-%1.sqlite").arg(i)); }, store());
}
