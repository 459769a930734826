#include "Shots.h"

#include "engine/PrayerManagement.h"
#include "platform/Clock.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsStore.h"

#include <QTimeZone>
#include <QTimer>
#include <memory>

namespace {

// London in March keeps UTC, the zone of the shots' clock, so the dial's hands and the
// prayer times read the same wall clock.
void londonHome(SettingsStore &standard, int look, bool dark)
{
    standard.setBool(QStringLiteral("first_open_app"), true);
    standard.setInt(QStringLiteral("first_open"), 1);
    standard.setBool(QStringLiteral("show_important_notice"), false);
    standard.setInt(QStringLiteral("tag_view"), 0);
    standard.setString(QStringLiteral("city_country"), QStringLiteral("London"));
    standard.setString(QStringLiteral("code_country"), QStringLiteral("GB"));
    standard.setString(QStringLiteral("image_position"), QStringLiteral("pin"));
    standard.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    standard.setDouble(QStringLiteral("latitude"), 51.50853);
    standard.setDouble(QStringLiteral("longitude"), -0.12574);
    standard.setString(QStringLiteral("time_zone"), QStringLiteral("Europe/London"));
    standard.setDouble(QStringLiteral("utc_offset"), 0.0);
    standard.setInt(QStringLiteral("look_customization"), look);
    standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
    standard.setBool(QStringLiteral("is_turn_on_now_dark_mode"), dark);
    standard.setString(QStringLiteral("choose_clock"), QStringLiteral("1_2"));
    standard.setInt(QStringLiteral("tab_num_bottom_clock"), 1);
    standard.setString(QStringLiteral("select_clock_image_background"),
                       look == 3 ? QStringLiteral("clock_bg_9") : QStringLiteral("clock_bg_7"));
    standard.setString(QStringLiteral("select_second_indicator_style"),
                       look == 3 ? QStringLiteral("goldenrodWithoutCirlce") : QStringLiteral("orangeWithCirlce"));
    standard.setBool(QStringLiteral("network_device"), true);
    standard.setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                    int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    NotificationCenter::current().setUserDecision(true);
}

void moveClock(const QTime &time)
{
    if (auto *clock = dynamic_cast<FixedClock *>(&Clock::instance()))
        clock->setNow(QDateTime(QDate(2026, 3, 10), time, QTimeZone("UTC")));
}

// The minute of today's `index`-th prayer (0 Fajr .. 5 Ishaa), plus a few seconds.
void moveClockToPrayer(int index)
{
    moveClock(QTime(12, 0));
    PrayerManagement prayers;
    prayers.computeTodayPrayerTimes();
    const QString text = prayers.times().inOrder()[index];
    const std::optional<int> minutes = PrayerManagement::minutesOfClockText(text);
    if (minutes)
        moveClock(QTime(*minutes / 60, *minutes % 60, 4));
    PrayerManagement().computeTodayPrayerTimes();
}

Shot homeShot(const QString &name, int look, bool dark, QTime time)
{
    return {name, QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
            [look, dark, time](SettingsStore &standard, SettingsStore &) {
                londonHome(standard, look, dark);
                moveClock(time);
                PrayerManagement().computeTodayPrayerTimes();
            },
            600};
}

} // namespace

void appendLookEditorShots(std::vector<Shot> &rows);

void appendHomeShots(std::vector<Shot> &rows)
{
    const struct { const char *name; QTime time; } moments[] = {
        {"before_fajr", QTime(3, 30)}, {"midday", QTime(12, 40)}, {"after_isha", QTime(21, 30)}};
    for (int look = 1; look <= 3; ++look) {
        for (bool dark : {false, true}) {
            for (const auto &moment : moments) {
                rows.push_back(homeShot(QStringLiteral("home_%1_look%2%3")
                                            .arg(QLatin1String(moment.name))
                                            .arg(look)
                                            .arg(dark ? QStringLiteral("_dark") : QString()),
                                        look, dark, moment.time));
            }
        }
    }
    // The Asr athan, sounding while the tab is open.
    for (bool dark : {false, true}) {
        rows.push_back({dark ? QStringLiteral("home_athan_dark") : QStringLiteral("home_athan"),
                        QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                        [dark](SettingsStore &standard, SettingsStore &) {
                            londonHome(standard, dark ? 2 : 1, dark);
                            standard.setString(QStringLiteral("asr_mode_volume"), QStringLiteral("ON"));
                            standard.setString(QStringLiteral("choose_athan_asr"),
                                               QStringLiteral("1_Athan Makkah.m4a"));
                            moveClockToPrayer(3);
                        },
                        1500});
    }
    // The notification question, once the first place is chosen and nothing lies over
    // the tab: the user has not decided yet.
    rows.push_back({QStringLiteral("home_notification_question"), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                    [](SettingsStore &standard, SettingsStore &) {
                        londonHome(standard, 1, false);
                        static std::unique_ptr<FakeNotificationCenter> undecided;
                        undecided = std::make_unique<FakeNotificationCenter>();
                        NotificationCenter::setCurrent(undecided.get());
                        moveClock(QTime(12, 40));
                        PrayerManagement().computeTodayPrayerTimes();
                    },
                    800});
    // Makkah with the first-open automatic offset while the device keeps UTC: 03:55 on the
    // device is 06:55 at the place, nine minutes after Sunrise; the hands and arcs say so.
    rows.push_back({QStringLiteral("home_place_zone_differs"), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                    [](SettingsStore &standard, SettingsStore &) {
                        londonHome(standard, 1, false);
                        standard.setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
                        standard.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
                        standard.setDouble(QStringLiteral("latitude"), 21.42664);
                        standard.setDouble(QStringLiteral("longitude"), 39.82563);
                        standard.setString(QStringLiteral("time_zone"), QStringLiteral("Asia/Riyadh"));
                        standard.setDouble(QStringLiteral("utc_offset"), 3.0);
                        standard.setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
                        standard.setString(QStringLiteral("method_calcul_used_db"), QStringLiteral("makkah"));
                        moveClock(QTime(3, 55, 30));
                        PrayerManagement().computeTodayPrayerTimes();
                    },
                    600});
    // A place a damaged store left unreadable: the tab opens the location screen, which
    // says why it asks.
    rows.push_back({QStringLiteral("home_place_unreadable"), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                    [](SettingsStore &standard, SettingsStore &) {
                        londonHome(standard, 1, false);
                        moveClock(QTime(12, 40));
                        standard.setString(QStringLiteral("latitude"), QStringLiteral("north"));
                        PrayerManagement().computeTodayPrayerTimes();
                    },
                    800});
    // No place, chosen by hand (a place a damaged file lost, the location screen closed
    // without a new one): the line points to the city search instead of spinning.
    rows.push_back({QStringLiteral("home_no_place_by_hand"), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                    [](SettingsStore &standard, SettingsStore &) {
                        londonHome(standard, 1, false);
                        moveClock(QTime(12, 40));
                        for (const char *key : {"city_country", "latitude", "longitude"})
                            standard.remove(QLatin1String(key));
                    },
                    800});
    // The recomputation cover after its first step.
    rows.push_back({QStringLiteral("home_progress_cover"), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                    [](SettingsStore &standard, SettingsStore &) {
                        londonHome(standard, 1, false);
                        moveClock(QTime(12, 40));
                        PrayerManagement().computeTodayPrayerTimes();
                        QTimer::singleShot(100, &standard, [&standard] {
                            standard.setBool(QStringLiteral("is_time_calculation_progress"), true);
                        });
                    },
                    1400});
    appendLookEditorShots(rows);
}

void appendLookEditorShots(std::vector<Shot> &rows)
{
    // The editor opened from the side menu, in the dark look.
    rows.push_back({QStringLiteral("look_editor_from_menu_dark"), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
                    [](SettingsStore &standard, SettingsStore &) {
                        londonHome(standard, 2, true);
                        moveClock(QTime(21, 30));
                        PrayerManagement().computeTodayPrayerTimes();
                        standard.setInt(QStringLiteral("look_position"), 1);
                        QTimer::singleShot(200, &standard, [&standard] {
                            standard.setBool(QStringLiteral("clicked_menu_bar"), true);
                            standard.setBool(QStringLiteral("click_analog_clock"), true);
                            standard.setBool(QStringLiteral("look_cus_dis_home"), true);
                        });
                    },
                    900});
    // The editor opened from the home tab's clock, on each look and each clock group.
    for (int look = 1; look <= 3; ++look) {
        for (int group = 1; group <= 3; ++group) {
            if (group != look && !(look == 1 && group == 1))
                continue;
            rows.push_back({QStringLiteral("look_editor_look%1_group%2").arg(look).arg(group), QStringLiteral("Tuvalek"),
                            QStringLiteral("MainView"),
                            [look, group](SettingsStore &standard, SettingsStore &) {
                                londonHome(standard, look, false);
                                moveClock(QTime(12, 40));
                                PrayerManagement().computeTodayPrayerTimes();
                                standard.setInt(QStringLiteral("look_position"), look - 1);
                                standard.setInt(QStringLiteral("tab_num_bottom_clock"), group);
                                standard.setString(QStringLiteral("choose_clock"), QStringLiteral("%1_2").arg(group));
                                standard.setInt(QStringLiteral("choose_clock_value"), 2 + 4 * (group - 1));
                                // The snapshot a tap on the home clock stores at 12:40.
                                standard.setString(QStringLiteral("auto_refresh_prayer_now_cus_look"), QStringLiteral("Asr"));
                                standard.setString(QStringLiteral("auto_refresh_prayer_time_cus_look"), QStringLiteral("15:15"));
                                standard.setString(QStringLiteral("auto_refresh_prayer_sign_cus_look"), QStringLiteral("-"));
                                standard.setString(QStringLiteral("remaining_prayer_string_cus_look"), QStringLiteral("2:35"));
                                // The second look in 12-hour time: the card's time in that form.
                                if (look == 2) {
                                    standard.setInt(QStringLiteral("time_format"), 1);
                                    standard.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
                                }
                                QTimer::singleShot(250, &standard, [&standard] {
                                    standard.setBool(QStringLiteral("click_analog_clock"), true);
                                    standard.setBool(QStringLiteral("look_cus_dis_home"), true);
                                });
                            },
                            900});
        }
    }
}
