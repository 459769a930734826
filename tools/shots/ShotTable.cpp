/*
 * Builds the table of pictures to take: each row names a module and a view type in it, may give a
 * setup function that receives two settings stores, and may give the milliseconds to wait before
 * the picture. The table stores the setups without running them. When run, a setup writes the keys
 * its view will read, puts fakes in place of location, compass, calendar, mail and notification
 * services, and may start timers that act on the view once it is up, so those timers have to fire
 * within the row's wait. Fakes are function-local statics, because the services keep pointers to
 * them after the setup has returned. Most setups start with ordinaryLaunch or a helper that calls
 * it, then override single keys, so the order of writes matters.
 */
#include "Shots.h"

#include "location/AutomaticLocationPanelViewModel.h"
#include "platform/DeviceLocationManager.h"
#include "location/LocationDataManager.h"
#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "platform/PositionSource.h"
#include "location/RecentLocations.h"
#include "platform/SettingsStore.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"
#include "platform/Clock.h"
#include "hijri/CalendarHijriAndGregorianViewModel.h"
#include "platform/HeadingSource.h"
#include "qibla/QiblaBearing.h"
#include "qibla/MagneticDeclination.h"
#include "platform/CalendarStore.h"
#include "reminders/editor/ReminderFormViewModel.h"

#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "shell/NotificationStoreStatusViewModel.h"
#include "shell/SettingsSaveStatusViewModel.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QFile>
#include <QPointer>
#include "platform/UrlOpener.h"
#include "shell/MenuBarViewModel.h"
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <QTimeZone>
#include <QWindow>
#include <QTimer>

// The shared "now" of the pictures that need a date: qiblaTab takes the declination for it and
// calendarExport counts its seven days from it. It is given in UTC so that the zone of the machine
// does not shift it; in Makkah, at UTC+3, it is 12:41.
QDateTime shotMoment()
{
    return QDateTime(QDate(2026, 3, 10), QTime(9, 41), QTimeZone("UTC"));
}

namespace {

// A launch after the first: the language chosen, the first-open defaults written, the
// notice accepted, a place stored.
void ordinaryLaunch(SettingsStore &standard, int tag)
{
    // These keys are the baseline other helpers build on. The place gets a name but no country
    // code or coordinates, so a helper whose screen needs those writes them itself, and whatever
    // differs from this baseline has to be written after this call or it is overwritten.
    standard.setBool(QStringLiteral("first_open_app"), true);
    standard.setInt(QStringLiteral("first_open"), 1);
    standard.setBool(QStringLiteral("show_important_notice"), false);
    // The number picks the tab the main view opens on: the shots here use 1 for the prayer times,
    // 2 for the reminders and 4 for the Qibla.
    standard.setInt(QStringLiteral("tag_view"), tag);
    standard.setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
    standard.setString(QStringLiteral("image_position"), QStringLiteral("location"));
    // Look 1 is the starting point for every caller. Helpers with a look parameter write this key
    // a second time afterwards, and that later value counts.
    standard.setInt(QStringLiteral("look_customization"), 1);
}

Shot mainViewOnTab(int tag)
{
    // The tag is captured by value because the setup runs long after this function has returned.
    // It also goes into the name, so tag 3 gives "main_tab3". The second store is not needed here.
    return {QStringLiteral("main_tab%1").arg(tag), QStringLiteral("Tuvalek"), QStringLiteral("MainView"),
            [tag](SettingsStore &standard, SettingsStore &) { ordinaryLaunch(standard, tag); }, 400};
}

// The location screens: the device stands in Paris with location access granted (or
// refused), the place stored is Makkah.
void locationScreen(SettingsStore &standard, DeviceLocationManager::Authorization access)
{
    // Built on the first call and reused by every later location shot. The object is never
    // deleted, so the pointer handed to setLocationServices stays valid for the rest of the run.
    static LocationDataManager *const device = [] {
        auto source = std::make_unique<FakePositionSource>();
        PositionFix fix;
        fix.latitude = 48.85341;
        fix.longitude = 2.3488;
        fix.altitude = 35.0;
        // The position has to be set while the source is still held here: the next statement moves
        // the source into the manager, and the local pointer is null from then on.
        source->setLastKnownPosition(fix);
        return new LocationDataManager(nullptr, std::make_unique<DeviceLocationManager>(nullptr, std::move(source)));
    }();
    // A second, separate manager whose source has no position set. Like the device it is created
    // once and never deleted.
    static DeviceLocationManager *const saver =
        new DeviceLocationManager(nullptr, std::make_unique<FakePositionSource>());
    // Installed again on every call, even though the objects are static, because
    // locationScreenWithoutFix installs a pair of its own. Without this line a shot that follows
    // one of those would get the device that finds nothing.
    AutomaticLocationPanelViewModel::setLocationServices(device, saver);
    ordinaryLaunch(standard, 0);
    // The access state is stored as the integer of the enum value. The key comes from the
    // manager's own constant, so that setup and manager cannot drift apart. The two
    // "location_question" shots remove this key again after the call.
    standard.setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey), int(access));
    standard.setBool(QStringLiteral("network_device"), true);
    standard.setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
    standard.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
    // Makkah's coordinates, while the fake device reports Paris: a picture that shows the device's
    // position can therefore be told from one that shows the stored place.
    standard.setDouble(QStringLiteral("latitude"), 21.42664);
    standard.setDouble(QStringLiteral("longitude"), 39.82563);
    standard.setInt(QStringLiteral("index_recent_location"), -1);
}

// The location screen on a device whose position never comes: the request fails as it
// does without a position service.
void locationScreenWithoutFix(SettingsStore &standard)
{
    // A view on the fake source without ownership, kept so that the timer below can make the
    // request fail. The source is owned by the manager inside the device, which is never deleted,
    // so the pointer does not dangle.
    static FakePositionSource *source = nullptr;
    static LocationDataManager *const device = [] {
        auto fake = std::make_unique<FakePositionSource>();
        // Has to come before the move in the next statement, after which the local pointer is
        // null. This runs during the first call alone; later calls find the pointer already set.
        source = fake.get();
        return new LocationDataManager(nullptr, std::make_unique<DeviceLocationManager>(nullptr, std::move(fake)));
    }();
    static DeviceLocationManager *const saver =
        new DeviceLocationManager(nullptr, std::make_unique<FakePositionSource>());
    // Replaces the Paris device that locationScreen may have installed for an earlier shot.
    AutomaticLocationPanelViewModel::setLocationServices(device, saver);
    ordinaryLaunch(standard, 0);
    // Access is granted here, so what the picture shows is a failed lookup and not a refusal.
    standard.setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                    int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
    standard.setBool(QStringLiteral("network_device"), true);
    standard.setInt(QStringLiteral("index_recent_location"), -1);
    // The failure is delayed so that the view is up and has asked for a position first. Shots
    // built on this wait 500 or 800 ms, well past the 200. The store is the timer's context, so
    // the failure is dropped if the store is destroyed earlier, and the lambda needs no capture
    // because the source pointer is static.
    QTimer::singleShot(200, &standard, [] { source->fail(QStringLiteral("No position source is available.")); });
}

// The home tab on a first run whose position lookup ended without a position, in a look
// light or dark: no place yet, and the place line says so.
void homeWithoutPosition(SettingsStore &standard, int look, bool dark)
{
    // Comes first because it stores a place name through ordinaryLaunch; the loop that follows
    // takes the place out again. In the opposite order the home tab would show Makkah and not the
    // missing position.
    locationScreenWithoutFix(standard);
    // All four parts of a place are removed, including those not written above, so the result does
    // not depend on what the store held before.
    for (const char *key : {"city_country", "code_country", "latitude", "longitude"})
        standard.remove(QString::fromLatin1(key));
    standard.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Automatically"));
    standard.setBool(QStringLiteral("location_permission_denied"), false);
    // Overrides the look 1 that ordinaryLaunch has just stored.
    standard.setInt(QStringLiteral("look_customization"), look);
    standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
    // Kept equal to the dark_light value written before it, so that the two dark-mode keys do not
    // contradict each other.
    standard.setBool(QStringLiteral("is_turn_on_now_dark_mode"), dark);
    // The clock face of the first-open defaults.
    standard.setString(QStringLiteral("choose_clock"), QStringLiteral("1_1"));
    standard.setInt(QStringLiteral("tab_num_bottom_clock"), 1);
    standard.setString(QStringLiteral("select_clock_image_background"), QStringLiteral("clock_bg_7"));
    standard.setString(QStringLiteral("select_second_indicator_style"), QStringLiteral("orangeWithCirlce"));
}

// Earlier places, filed the way a change of place files them.
void recentPlaces(SettingsStore &standard)
{
    // The order of this list is the order of filing. The shot "location_method_notice" restores a
    // recent place by index and expects Casablanca, so adding, removing or moving an entry can
    // change which place it picks.
    const struct { const char *city; const char *code; double latitude; double longitude; } places[] = {
        {"Istanbul", "TR", 41.01384, 28.94966}, {"Jakarta", "ID", -6.21462, 106.84513},
        {"Casablanca", "MA", 33.58831, -7.61138}, {"Paris", "FR", 48.85341, 2.3488},
    };
    // fileCurrentPlace takes no arguments: the place to file is read from the store given here.
    // That is why the loop writes each place as the current one before filing it.
    RecentLocations recent(&standard);
    for (const auto &place : places) {
        // All four keys are written on each pass before the place is filed. If one were left out,
        // a place would be filed with a value of the one before it, such as Jakarta with
        // Istanbul's country code.
        standard.setString(QStringLiteral("city_country"), QString::fromUtf8(place.city));
        standard.setString(QStringLiteral("code_country"), QString::fromLatin1(place.code));
        standard.setDouble(QStringLiteral("latitude"), place.latitude);
        standard.setDouble(QStringLiteral("longitude"), place.longitude);
        recent.fileCurrentPlace();
    }
    // Puts Makkah back as the current place. Without these four writes the last entry of the list,
    // Paris, would remain current. A shot that wants a different current place or a broken
    // coordinate must write it after this helper.
    standard.setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
    standard.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
    standard.setDouble(QStringLiteral("latitude"), 21.42664);
    standard.setDouble(QStringLiteral("longitude"), 39.82563);
}

// Types into the location screen's field once it is on screen: `arabic` in the Arabic
// shot, `latin` otherwise.
void typeCity(SettingsStore &standard, const QString &arabic = QStringLiteral("باريس"),
              const QString &latin = QStringLiteral("Pari"))
{
    // A language index of 1 selects the Arabic text. The index is read while the setup runs and
    // not when the timer fires, so the language must already be in the store by then.
    const QString text = standard.intValue(QStringLiteral("language_index")) == 1 ? arabic : latin;
    // The text is copied into the timer's lambda because the local is gone when it fires. After
    // 150 ms the screen's view model is expected to exist; it does not exist yet while the setup
    // runs.
    QTimer::singleShot(150, &standard, [text] {
        // The setup is given no window, so each top-level window is searched, and one without the
        // location screen is passed over. If the screen is found nowhere, nothing is typed and the
        // picture shows an empty field.
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (auto *screen = window->findChild<LocationManuallyAndAutomaticallyViewModel *>())
                screen->setYourLocationManually(text);
        }
    });
}

// The time-zone screens for a place in Paris (winter at the shot's moment), with the
// hand-set summer hour on, kept in automatic mode too.
void timeZonePlace(SettingsStore &standard, bool automatic)
{
    ordinaryLaunch(standard, 0);
    standard.setString(QStringLiteral("city_country"), QStringLiteral("Paris"));
    standard.setString(QStringLiteral("code_country"), QStringLiteral("FR"));
    standard.setDouble(QStringLiteral("latitude"), 48.85341);
    standard.setDouble(QStringLiteral("longitude"), 2.3488);
    // The zone and the offset below have to agree: Europe/Paris is one hour ahead of UTC in March
    // until the change to summer time at the end of the month, which is after the shots' moment.
    standard.setString(QStringLiteral("time_zone"), QStringLiteral("Europe/Paris"));
    standard.setDouble(QStringLiteral("utc_offset"), 1.0);
    // Stored in both modes and not just the manual one, so the automatic pictures show how a
    // summer hour set by hand is treated there.
    standard.setBool(QStringLiteral("is_dst_offset"), true);
    // This key and the next describe one choice and change together: automatic gives "ON" and 0,
    // manual gives "OFF" and 1.
    standard.setString(QStringLiteral("utc_Offset_auto"), automatic ? QStringLiteral("ON") : QStringLiteral("OFF"));
    standard.setInt(QStringLiteral("frist_click_manual_time_zone"), automatic ? 0 : 1);
    // Matches the numeric offset of 1.0 above. The shot "timezone_list" replaces this text
    // afterwards to have a different row of the list chosen.
    standard.setString(QStringLiteral("manual_time_zone_string"), QStringLiteral("UTC+01:00"));
    standard.setString(QStringLiteral("time_format_value_msg"), QStringLiteral("USE_24_HOUR_FORMAT_13_00"));
}

// The prayer times tab in Makkah (UTC+3 all year) on Thursday 12 March 2026 at a
// wall-clock time of the place, with the first-open athan modes (Asr silenced).
void prayerTimesAt(SettingsStore &standard, int hour, int minute, int dark, int look)
{
    // Opens on tab 1, which lets "main_prayer_times" use the same setup for the whole main view.
    // The look it stores is replaced further down by the parameter.
    ordinaryLaunch(standard, 1);
    standard.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
    standard.setDouble(QStringLiteral("latitude"), 21.42664);
    standard.setDouble(QStringLiteral("longitude"), 39.82563);
    standard.setDouble(QStringLiteral("altitude"), 277.0);
    // Three hours, the same amount that is subtracted from the wall-clock time at the end of this
    // function. A change of place here needs both numbers changed.
    standard.setDouble(QStringLiteral("utc_offset"), 3.0);
    standard.setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
    standard.setString(QStringLiteral("method_calcul_used_db"), QStringLiteral("makkah"));
    standard.setString(QStringLiteral("al_asr_juristic_method_value"), QStringLiteral("shafii"));
    standard.setString(QStringLiteral("fajr_ishaa_time_adjustments_value"), QStringLiteral("angleNight"));
    standard.setInt(QStringLiteral("dark_light"), dark);
    standard.setInt(QStringLiteral("look_customization"), look);
    // Asr is missing from the list on purpose of the picture: it gets the silenced icon after the
    // loop, and sunrise the vibration icon.
    for (const char *word : {"fajr", "dhuhr", "maghrib", "ishaa"})
        standard.setString(QStringLiteral("image_volume_") + QLatin1String(word), QStringLiteral("volume_up_2"));
    standard.setString(QStringLiteral("image_volume_asr"), QStringLiteral("volume_off_1"));
    standard.setString(QStringLiteral("image_volume_sunrise"), QStringLiteral("vibration_up"));
    // The cast is unchecked, so a FixedClock must have been installed as the clock before this
    // runs. The time is built as if it were UTC and then moved back by Makkah's three hours: 04:10
    // in Makkah becomes 01:10 UTC. An hour before 3 would correctly fall on the previous UTC day.
    // The clock is shared, so a shot that needs a different day has to set it again after this
    // call.
    static_cast<FixedClock &>(Clock::instance())
        .setNow(QDateTime(QDate(2026, 3, 12), QTime(hour, minute), QTimeZone("UTC")).addSecs(-3 * 3600));
}

// The athan settings as the first-open defaults leave them, Asr switched off.
void athanSettings(SettingsStore &standard)
{
    ordinaryLaunch(standard, 1);
    // Asr is left out of this loop; its mode is set to "OFF" below. Each word here gets two keys
    // that have to agree, the mode itself and the icon that stands for it.
    for (const char *word : {"fajr", "dhuhr", "maghrib", "ishaa", "jumuah"}) {
        standard.setString(QLatin1String(word) + QStringLiteral("_mode_volume"), QStringLiteral("ON"));
        standard.setString(QStringLiteral("image_volume_") + QLatin1String(word), QStringLiteral("volume_up_2"));
    }
    // Unlike the loop above, this one includes Asr: a prayer that is switched off still has a
    // sound chosen for it.
    for (const char *word : {"fajr", "dhuhr", "asr", "maghrib", "ishaa", "jumuha"})
        standard.setString(QStringLiteral("choose_athan_") + QLatin1String(word), QStringLiteral("1_Athan Makkah.m4a"));
    standard.setString(QStringLiteral("asr_mode_volume"), QStringLiteral("OFF"));
    standard.setString(QStringLiteral("sunrise_mode_volume"), QStringLiteral("VIBRATION"));
}

// The calendar sheet over Makkah's times; once on screen it takes the given tab and,
// when given, a chosen day, and its grid steps the given number of months on.
Shot calendarSheet(const char *name, bool hijriTab, QDate day, bool dark, int look, int monthsOn = 0)
{
    // Everything the setup needs is captured by value, since it outlives this call. The 500 ms at
    // the end have to cover the timers inside, which fire at 150 ms and then 50 ms later, and
    // leave time for the sheet to redraw.
    return {QString::fromLatin1(name), QStringLiteral("Tuvalek"), QStringLiteral("CalendarHijriAndGregorianView"),
            [hijriTab, day, dark, look, monthsOn](SettingsStore &standard, SettingsStore &) {
                // The sheet is the view itself in this shot, so the tab number has no visible part
                // in it; the call is here for the stored place and the first-launch keys.
                ordinaryLaunch(standard, 1);
                standard.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
                standard.setDouble(QStringLiteral("latitude"), 21.42664);
                standard.setDouble(QStringLiteral("longitude"), 39.82563);
                standard.setDouble(QStringLiteral("altitude"), 277.0);
                standard.setDouble(QStringLiteral("utc_offset"), 3.0);
                standard.setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("OFF"));
                standard.setString(QStringLiteral("method_calcul_used_db"), QStringLiteral("makkah"));
                standard.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_24"));
                // Written after ordinaryLaunch, like the look below, so that the parameters win
                // over the baseline.
                standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
                standard.setInt(QStringLiteral("look_customization"), look);
                // The tab, the day and the steps are actions on the sheet's view model and not
                // stored settings, so they have to wait until the sheet exists.
                QTimer::singleShot(150, &standard, [hijriTab, day, monthsOn] {
                    for (QWindow *window : QGuiApplication::topLevelWindows()) {
                        auto *sheet = window->findChild<CalendarHijriAndGregorianViewModel *>();
                        // A window that does not hold the sheet is left alone, and the search goes
                        // on with the next one.
                        if (!sheet)
                            continue;
                        // The switch is made just for the Gregorian tab. For the Hijri tab nothing
                        // is called, which relies on the sheet opening there by itself.
                        if (!hijriTab)
                            sheet->selectTab(false);
                        // A default-constructed QDate is invalid and stands for "no day chosen":
                        // the sheet then stays on the day it opened with. The day is chosen after
                        // the tab, so it applies to the tab in the picture.
                        if (day.isValid())
                            sheet->chooseDay(day);
                        // The grid of the tab now shown.
                        QTimer::singleShot(50, window, [window, monthsOn] {
                            // Runs in a second timer because switching the tab may replace the
                            // grid; the delay lets the new one come into being. The window is the
                            // timer's context, so nothing runs if it has been closed. Every month
                            // grid found in the window is stepped.
                            for (auto *grid : window->findChildren<MonthGridViewModel *>()) {
                                // One call per month, so 14 makes fourteen calls in a row. With
                                // the default of 0 the loop body never runs and the grid stays
                                // where the chosen day or today put it.
                                for (int step = 0; step < monthsOn; ++step)
                                    grid->showNextMonth();
                            }
                        });
                    }
                });
            },
            500};
}

// The Hijri correction panel and screen with a correction stored.
Shot hijriCorrection(const char *name, const char *type, int correction, bool dark, int look)
{
    // The type decides between the full screen and the panel; both read the same stored
    // correction, so one helper serves them.
    return {QString::fromLatin1(name), QStringLiteral("Tuvalek"), QString::fromLatin1(type),
            [correction, dark, look](SettingsStore &standard, SettingsStore &) {
                ordinaryLaunch(standard, 1);
                // Signed days: the shots use 1, -2 and 0, where 0 stands for no correction in
                // force.
                standard.setInt(QStringLiteral("value_day_hijri"), correction);
                standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
                standard.setInt(QStringLiteral("look_customization"), look);
            },
            400};
}

// An about screen in light or dark mode and a look.
Shot aboutScreen(const char *name, const char *type, int dark, int look)
{
    return {QString::fromLatin1(name), QStringLiteral("Tuvalek"), QString::fromLatin1(type),
            [dark, look](SettingsStore &standard, SettingsStore &) {
                // No ordinaryLaunch here: the about screens get no stored place and no
                // first-launch keys, just the colours and the version.
                standard.setInt(QStringLiteral("dark_light"), dark);
                standard.setInt(QStringLiteral("look_customization"), look);
                // TUVALEK_VERSION has to be a string literal supplied by the build, since
                // QStringLiteral accepts nothing else. The pictures showing this text therefore
                // change with the version.
                standard.setString(QStringLiteral("current_version_tuvalek"), QStringLiteral(TUVALEK_VERSION));
            },
            400};
}

// The Qibla tab in Paris with a compass that reads the given true heading offset from
// the Qibla (0: aligned); no compass at all when `compass` is false.
Shot qiblaTab(const char *name, bool compass, double offFromQibla, bool dark, int look)
{
    return {QString::fromLatin1(name), QStringLiteral("Tuvalek"), QStringLiteral("QiblaView"),
            [compass, offFromQibla, dark, look](SettingsStore &standard, SettingsStore &) {
                // Stores Makkah as the place, so the three writes that follow are needed to move
                // it to Paris. They use the same coordinates as the bearing and declination below,
                // and a change to one has to be made in all of them.
                ordinaryLaunch(standard, 4);
                standard.setString(QStringLiteral("city_country"), QStringLiteral("Paris"));
                standard.setDouble(QStringLiteral("latitude"), 48.85341);
                standard.setDouble(QStringLiteral("longitude"), 2.3488);
                standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
                standard.setInt(QStringLiteral("look_customization"), look);
                // Static so that both lambdas below can reach it without a capture. A QPointer
                // turns null by itself when the source is destroyed with its view, so a timer that
                // fires late finds nothing instead of a dangling pointer.
                static QPointer<FakeHeadingSource> heading;
                // Each setup replaces the factory of the shot before it, because whether there is
                // a compass is captured inside. Without a compass a source is still created; it is
                // told through its first argument that there is none.
                HeadingSource::setFactory([compass](QObject *parent) {
                    auto source = std::make_unique<FakeHeadingSource>(compass, parent);
                    // Taken before the return, which passes the ownership to the caller. From then
                    // on this pointer is the one way for the timer to reach the source.
                    heading = source.get();
                    return source;
                });
                // The direction to the Qibla from Paris as a true bearing, measured from
                // geographic north. A compass measures from magnetic north, so the declination is
                // needed to convert between them.
                const double qibla = QiblaBearing::qiblaAngle(48.85341, 2.3488);
                // Computed for the fixed moment of the shots and not for today, so the slow yearly
                // change of the declination does not alter the pictures. If the model has no value
                // for the date, 0 is used, and true and magnetic heading are then the same.
                const double declination = MagneticDeclination::degreesAt(48.85341, 2.3488, 0.0,
                    MagneticDeclination::decimalYear(shotMoment())).value_or(0.0);
                // Delayed until the view has asked the factory for its source; before that there
                // is no object to give a heading to.
                QTimer::singleShot(150, &standard, [qibla, declination, offFromQibla] {
                    // The fake has to report a magnetic heading, so the wanted true heading is
                    // converted back by applying the declination with its sign reversed. Say the
                    // Qibla is at 119 degrees, the declination is 2 and the offset 75: the true
                    // heading wanted is 194, the fake reports 192, and adding the 2 again gives
                    // 194, which is 75 off the Qibla.
                    if (heading)
                        heading->setHeading(MagneticDeclination::trueHeading(qibla + offFromQibla, -declination));
                });
            },
            400};
}

// The export screen with a calendar that takes events (or none at all), and, when
// `exported`, an export of 7 days made on the shot's day.
void calendarExport(SettingsStore &standard, bool calendarAvailable, bool exported, bool dark)
{
    // Both stores are static because setCurrent is given a bare address that must stay valid after
    // this function returns. They are shared by all the export shots, so anything one shot writes
    // into them is still there for the next.
    static FakeCalendarStore available(CalendarAccess::Authorized);
    static FakeCalendarStore missing(CalendarAccess::Unavailable);
    // Set on every call, so that a shot with a working calendar is not left with the unavailable
    // one of the shot before it.
    CalendarStore::setCurrent(calendarAvailable ? &available : &missing);
    ordinaryLaunch(standard, 0);
    if (exported) {
        // Seven days counting the first: from 10 March the last one is 10 + 6, which is 16 March.
        const QDate last = shotMoment().date().addDays(6);
        standard.setBool(QStringLiteral("first_permission_Export_After"), true);
        // The last exported day is stored in three separate integers, here 16, 3 and 2026. They
        // must come from the same date, or an export that crosses the end of a month would be
        // stored as a different day.
        standard.setInt(QStringLiteral("export_google_calendar_day"), last.day());
        standard.setInt(QStringLiteral("export_google_calendar_month"), last.month());
        standard.setInt(QStringLiteral("export_google_calendar_year"), last.year());
    }
    // The dark pictures use look 3 in place of the baseline's 1. In the light case neither key is
    // touched, so dark_light keeps whatever the store started with.
    if (dark) {
        standard.setInt(QStringLiteral("dark_light"), 1);
        standard.setInt(QStringLiteral("look_customization"), 3);
    }
}

// The settings as a user who has chosen a few things by hand leaves them, in Makkah.
void settingsScreen(SettingsStore &standard)
{
    // The shared base of all the settings shots. Variants call it first and then change single
    // keys, and appendSettingsScreens writes the look and dark mode over it at the end.
    ordinaryLaunch(standard, 0);
    standard.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
    standard.setDouble(QStringLiteral("latitude"), 21.42664);
    standard.setDouble(QStringLiteral("longitude"), 39.82563);
    standard.setBool(QStringLiteral("auto_mode"), true);
    // 0 goes with the method and rules chosen by hand below. The variant
    // "settings_calculation_default" turns it to 1 and leaves those choices stored.
    standard.setInt(QStringLiteral("default_settings_on_off"), 0);
    standard.setString(QStringLiteral("prayer_times_calculation_method"), QStringLiteral("Muslim World League (MWL)"));
    standard.setInt(QStringLiteral("prayer_times_calculation_method_value_Integer"), 2);
    // The choice is stored twice, as the name the screens list and as the value for the
    // calculation. The two must name the same rule, here and for the high-latitude method below.
    standard.setString(QStringLiteral("al_asr_juristic_method"), QStringLiteral("HANAFI"));
    standard.setString(QStringLiteral("al_asr_juristic_method_value"), QStringLiteral("hanafi"));
    standard.setString(QStringLiteral("fajr_ishaa_time_adjustments"), QStringLiteral("ANGLE_BASED_METHOD"));
    standard.setString(QStringLiteral("fajr_ishaa_time_adjustments_value"), QStringLiteral("angleNight"));
    standard.setInt(QStringLiteral("enable_prayer_times_adjustment"), 1);
    // Between them the three values cover a positive amount, a negative one and one below a whole
    // minute, so the pictures show how fractions and signs are displayed. The other prayers have
    // no adjustment stored.
    standard.setDouble(QStringLiteral("times_adjustment_Fajr"), 12.9);
    standard.setDouble(QStringLiteral("times_adjustment_Asr"), -7.5);
    standard.setDouble(QStringLiteral("times_adjustment_Ishaa"), 0.4);
    // Names the prayer the adjustment sheet is opened for. The 12-hour variant changes it to
    // Ishaa.
    standard.setString(QStringLiteral("prayer_times_adjustment"), QStringLiteral("Fajr"));
    // Fixed texts and not results worked out from the coordinates above, so the settings pictures
    // do not depend on the calculation or on the clock.
    standard.setString(QStringLiteral("prayer_time_fajr"), QStringLiteral("05:24"));
    standard.setString(QStringLiteral("prayer_time_sunrise"), QStringLiteral("06:41"));
    standard.setString(QStringLiteral("prayer_time_maghrib"), QStringLiteral("18:33"));
    standard.setString(QStringLiteral("prayer_time_ishaa"), QStringLiteral("20:03"));
    // 24-hour display. The 12-hour variants set this to 1 and store "TIME_12" along with it.
    standard.setInt(QStringLiteral("time_format"), 2);
    standard.setBool(QStringLiteral("persistent_notification"), true);
    standard.setInt(QStringLiteral("persistent_notification_with_time"), 30);
}

// The settings screens in each look (1 plain, 2 and 3 pictured), light and dark.
void appendSettingsScreens(std::vector<Shot> &table)
{
    using Setup = std::function<void(SettingsStore &)>;
    // Setup is a std::function so that the plain function settingsScreen and the lambdas of the
    // variants fit into one array. The 16 screens times the 6 looks below add 96 rows to the
    // table.
    const struct { const char *name; const char *type; Setup setup; } screens[] = {
        {"settings_menu", "ApplicationSettings", settingsScreen},
        {"settings_calculation", "PrayerTimesCalculation", settingsScreen},
        {"settings_calculation_default", "PrayerTimesCalculation",
         [](SettingsStore &s) {
             // The base comes first in this and the other variants, because it writes the same
             // key; the other way round it would undo the change.
             settingsScreen(s);
             s.setInt(QStringLiteral("default_settings_on_off"), 1);
         }},
        {"settings_method", "PrayerTimesCalculationMethod", settingsScreen},
        {"settings_asr", "AsrJuristicMethod", settingsScreen},
        {"settings_high_latitudes", "AdjustmentHigherLatitudes", settingsScreen},
        {"settings_adjustments", "AdjustPrayerTimes", settingsScreen},
        {"settings_adjustments_off", "AdjustPrayerTimes",
         [](SettingsStore &s) {
             settingsScreen(s);
             s.setInt(QStringLiteral("enable_prayer_times_adjustment"), 0);
         }},
        {"settings_adjustment_sheet", "ChangeTimesAdjustment", settingsScreen},
        {"settings_adjustment_sheet_12_hour", "ChangeTimesAdjustment",
         [](SettingsStore &s) {
             // Prayer, clock format and adjustment change together here: the sheet opens for
             // Ishaa, in 12-hour time, with 45 minutes in place of the 0.4 of the base.
             settingsScreen(s);
             s.setString(QStringLiteral("prayer_times_adjustment"), QStringLiteral("Ishaa"));
             s.setInt(QStringLiteral("time_format"), 1);
             s.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
             s.setDouble(QStringLiteral("times_adjustment_Ishaa"), 45.0);
         }},
        {"settings_time_format", "TimeFormat", settingsScreen},
        {"settings_athan_reminders", "AthanAndReminders", settingsScreen},
        {"settings_persistent", "PersistentNotification", settingsScreen},
        {"settings_permissions", "AppPermissions",
         [](SettingsStore &s) {
             settingsScreen(s);
             s.setInt(QStringLiteral("location_authorization_status"), 4);
         }},
        {"settings_dark_mode", "DarkMode", settingsScreen},
        {"settings_dark_mode_scheduled", "DarkMode",
         [](SettingsStore &s) {
             // The scheduled mode excludes the automatic one that the base switched on, so that is
             // turned off here. The schedule key is also what the loop below tests to leave this
             // variant's dark-mode keys alone.
             settingsScreen(s);
             s.setBool(QStringLiteral("auto_mode"), false);
             s.setBool(QStringLiteral("is_turn_on_scheduled"), true);
             s.setBool(QStringLiteral("choose_ishaa_to_fajr"), true);
             s.setInt(QStringLiteral("first_view_in_dark_mode"), 1);
         }},
    };
    // The suffix is appended to the screen's name: "settings_menu" in look 1 and light,
    // "settings_menu_look2_dark" in look 2 and dark.
    const struct { const char *suffix; int look; bool dark; } looks[] = {
        {"", 1, false}, {"_dark", 1, true}, {"_look2", 2, false}, {"_look2_dark", 2, true},
        {"_look3", 3, false}, {"_look3_dark", 3, true},
    };
    for (const auto &screen : screens) {
        for (const auto &look : looks) {
            // Copied out of the two arrays, which are locals and gone when this function returns.
            // The lambda below is kept in the table and run much later, so it may not refer to
            // either array.
            Setup setup = screen.setup;
            const int lookNumber = look.look;
            const bool dark = look.dark;
            table.push_back({QString::fromLatin1(screen.name) + QLatin1String(look.suffix), QStringLiteral("Tuvalek"),
                             QString::fromLatin1(screen.type),
                             [setup, lookNumber, dark](SettingsStore &standard, SettingsStore &) {
                                 // Runs before the look is written, because every setup in the
                                 // list reaches ordinaryLaunch, which stores look 1. In the other
                                 // order all six pictures of a screen would have the same look.
                                 setup(standard);
                                 standard.setInt(QStringLiteral("look_customization"), lookNumber);
                                 standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
                                 // The dark-mode sheet decides the look itself: dark now for
                                 // the dark pictures (unless scheduled).
                                 if (dark && !standard.boolValue(QStringLiteral("is_turn_on_scheduled"))) {
                                     // In the light pictures this branch is skipped and the
                                     // automatic mode of settingsScreen remains. In the dark ones
                                     // "automatic" would leave the choice to the view, which could
                                     // turn the picture light. The writes apply to every dark
                                     // settings shot, not just to the dark-mode sheet.
                                     standard.setBool(QStringLiteral("auto_mode"), false);
                                     standard.setBool(QStringLiteral("is_turn_on_now_dark_mode"), true);
                                 }
                             },
                             400});
        }
    }
}

// Three reminders as the forms store them, shown in the order 3, 1, 2.
void storedReminders(SettingsStore &standard, bool dark)
{
    // Tab 2 makes the main view open on the reminders. The forms and the delete, reorder and sound
    // screens use the same data but are shown by themselves.
    ordinaryLaunch(standard, 2);
    standard.setInt(QStringLiteral("dark_light"), dark ? 1 : 0);
    // The number n becomes the ending of every key of the reminder. The prayer is an index into
    // the two arrays below, and the days are indexes into the weekday list, counted from 0 for
    // Monday.
    struct Row { int n; const char *name; int prayer; const char *time; const char *unit; const char *relation; bool on; QList<int> days; const char *sound; };
    // Read with the same index as the tokens that follow, so both arrays must keep the same order
    // and length. Index 3 gives the key "reminder_asr_" and the token "RemindersAsr".
    static const char *const prayerKeys[6] = {"reminder_fajr_", "reminder_sunrise_", "reminder_dhuhr_",
                                              "reminder_asr_", "reminder_maghrib_", "reminder_ishaa_"};
    static const char *const tokens[6] = {"RemindersFajr", "RemindersSunrise", "RemindersDhuhr",
                                          "RemindersAsr", "RemindersMaghrib", "RemindersIshaa"};
    static const char *const days[7] = {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    // Decides between the Arabic and the English names. The names are user data and are not
    // translated by the app, so the setup has to pick them.
    const bool arabic = standard.intValue(QStringLiteral("language_index")) == 1;
    // The three differ in as many respects as possible: one on every day, one switched off and set
    // for Friday, and one whose 75 minutes are more than an hour, on Monday, Wednesday and Friday.
    const Row rows[] = {
        {1, arabic ? "قراءة القرآن" : "Quran", 0, "15", "min", "before", true, {0, 1, 2, 3, 4, 5, 6}, "10Alarm clock.m4a"},
        {2, arabic ? "صلاة الضحى" : "Duha", 1, "20", "min", "after", false, {4}, "11Soft bell.m4a"},
        {3, arabic ? "أذكار المساء" : "Evening adhkar", 3, "75", "min", "after", true, {0, 2, 4}, "12Birds.m4a"},
    };
    for (const Row &r : rows) {
        const QString n = QString::number(r.n);
        standard.setString(QStringLiteral("reminder_name_") + n, QString::fromUtf8(r.name));
        // The switch is stored twice, as text here and as a boolean in the next line. Both come
        // from the same field so that they cannot disagree.
        standard.setString(QStringLiteral("reminder_on_off_") + n, r.on ? QStringLiteral("ON") : QStringLiteral("OFF"));
        standard.setBool(QStringLiteral("reminders_toggle_turn_off_on_") + n, r.on);
        standard.setString(QStringLiteral("reminder_time_") + n, QString::fromLatin1(r.time));
        standard.setString(QStringLiteral("reminder_time_form_") + n, QStringLiteral("minutes"));
        standard.setString(QStringLiteral("reminder_time_form_min_h_") + n, QString::fromLatin1(r.unit));
        standard.setString(QStringLiteral("reminder_before_or_after_") + n, QString::fromLatin1(r.relation));
        // Writes all six prayer keys of the reminder and not just the one that applies: for
        // reminder 3, "reminder_asr_3" gets its token and the other five get an empty text. A
        // token left there from earlier would otherwise count as a second prayer.
        for (int p = 0; p < 6; ++p)
            standard.setString(QLatin1String(prayerKeys[p]) + n, p == r.prayer ? QString::fromLatin1(tokens[p]) : QString());
        // Seven flags for each reminder, written as 0 as well as 1. Reminder 2 has day 4 alone, so
        // "repeat_on_in_friday_2" is 1 and its other six are 0.
        for (int d = 0; d < 7; ++d)
            standard.setInt(QStringLiteral("repeat_on_in_%1_").arg(QLatin1String(days[d])) + n, r.days.contains(d) ? 1 : 0);
        standard.setString(QStringLiteral("value_sound_") + n, QString::fromLatin1(r.sound));
    }
    // One more than the highest number used above. If a row is added to the list, this value and
    // the order keys below have to grow with it.
    standard.setInt(QStringLiteral("increment_value_reminders"), 4);
    // The number in the key is the position and the value is the reminder shown there, so position
    // 1 holds reminder 3. The three values have to be the numbers 1 to 3, each once.
    standard.setInt(QStringLiteral("all_change_order_reminders_1"), 3);
    standard.setInt(QStringLiteral("all_change_order_reminders_2"), 1);
    standard.setInt(QStringLiteral("all_change_order_reminders_3"), 2);
    standard.setString(QStringLiteral("state_change_order"), QStringLiteral("reminders"));
    // The same sound as the first reminder's, stored in two keys. It is the choice the forms and
    // the sound picker start from, apart from the sounds stored for each reminder.
    standard.setString(QStringLiteral("chose_sound_reminders"), QStringLiteral("10Alarm clock.m4a"));
    standard.setString(QStringLiteral("selected_sound_reminders"), QStringLiteral("10Alarm clock.m4a"));
    standard.setString(QStringLiteral("by_add_or_edit_reminders"), QStringLiteral("add"));
}

// Fills the add form once it is on screen and taps SAVE: entries that fail one check.
void failedSave(SettingsStore &standard, int step)
{
    // Waits for the form because the entries go through its view model, just as typed ones would,
    // and are not settings it could read at the start.
    QTimer::singleShot(150, &standard, [step] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            auto *form = window->findChild<ReminderFormViewModel *>();
            if (!form)
                continue;
            // Each step up to 4 fills in one thing more, so that the form gets past the earlier
            // checks and stops at the next: step 1 leaves the name empty, step 2 has no prayer,
            // step 3 no day and step 4 no time.
            if (step > 1) form->setName(QStringLiteral("Quran"));
            // A toggle, so it selects the prayer just because the form opens with none selected;
            // calling it twice would clear the choice again. The same holds for the day below.
            if (step > 2) form->toggleApplyTo(0);
            if (step > 3) form->toggleRepeatOn(4);
            // From step 5 on name, prayer and day are all filled in, so what remains to fail is
            // the time itself. Zero is a number but no usable distance.
            if (step == 5) form->setEnterTime(QStringLiteral("0"));
            // One minute above the 480 that the shot's name mentions, which are 8 hours: the
            // smallest whole number that fails the check.
            if (step == 6) form->setEnterTime(QStringLiteral("481"));
            // The same limit reached through the other unit: 9 hours are 540 minutes, while 9
            // minutes would pass. The unit therefore has to be changed before saving.
            if (step == 7) {
                form->setEnterTime(QStringLiteral("9"));
                form->selectTimeUnit(QStringLiteral("hours"));
            }
            // Called last, after all the entries of the step. The alert it raises is what the
            // picture is taken for; the shots wait 500 ms, so 350 ms remain for it to appear.
            form->saveReminder();
        }
    });
}

// Opens the add form's unit menu once the form is on screen, as a click on its box does.
void openUnitMenu(SettingsStore &standard)
{
    // The menu can be opened once the form's items have been created, and not from the setup
    // itself.
    QTimer::singleShot(150, &standard, [] {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            for (QObject *object : window->findChildren<QObject *>()) {
                // Compares the class by name because QQuickMenu belongs to Qt's private classes
                // and has no public header to cast with. "open" is then called by name through the
                // meta-object system. Every menu found is opened, which works as long as the form
                // has a single one.
                if (object->inherits("QQuickMenu"))
                    QMetaObject::invokeMethod(object, "open");
            }
        }
    });
}

} // namespace

const std::vector<Shot> &shotTable()
{
    // Built by a lambda called on the spot, so that the vector can be extended row by row and
    // still end up const. Initialisation happens on the first call and never again; later calls
    // get the same rows.
    static const std::vector<Shot> table = [] {
    // A row gives the name, the module, the view type, the setup and the wait in milliseconds. A
    // setup of nullptr means there is nothing to prepare, so it has to be tested before it is
    // called. Rows that end after the setup take the default wait of Shot.
    std::vector<Shot> rows{
        // The shared views side by side; 1.2 s lets the on/off rings take their colour.
        {"components", "TuvalekShots", "ComponentsGallery", nullptr, 1200},

        // First launch: the bar after four ticks.
        {"splash", "Tuvalek", "FirstScreen", nullptr, 450},
        // The language chooser as the first launch shows it (no back button, no mark) and
        // as the side menu shows it (the stored language marked).
        {"language_first_launch", "Tuvalek", "LanguageSettings",
         [](SettingsStore &standard, SettingsStore &) {
             // first_open_app is not set here, unlike in the row below: the difference between the
             // two keys is what separates the first launch from a visit through the menu.
             standard.setBool(QStringLiteral("show_language_settings"), true);
         }},
        {"language_from_menu", "Tuvalek", "LanguageSettings",
         [](SettingsStore &standard, SettingsStore &) {
             standard.setBool(QStringLiteral("first_open_app"), true);
         }},
        // The main view's first showing writes the first-open defaults, which put up the
        // important notice over the next-prayer screen.
        {"notice", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) {
             // Not ordinaryLaunch: that would store the first-open mark and record the notice as
             // accepted, and this picture is of the notice.
             standard.setBool(QStringLiteral("first_open_app"), true);
         },
         500},
        // A notification file written by a newer version, which this one cannot use: the
        // main view says so first, then that athans ring only while it is open.
        {"notification_file_newer", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) {
             // Needed so that the important notice, accepted here, does not cover the message
             // about the file.
             ordinaryLaunch(standard, 0);
             // Created once and kept for the whole run, so that a second run of this setup does
             // not try to create the table in the existing file again, which would throw.
             static LinuxNotificationCenter *const centre = [] {
                 // Static because the notification centre goes on using the file, the notifier and
                 // the player after this lambda has returned. The folder deletes itself and the
                 // file in it when the program ends.
                 static QTemporaryDir folder;
                 static FakeDesktopNotifier notifier;
                 static FakeAudioPlayer player;
                 const QString file = folder.filePath(QStringLiteral("notifications.sqlite"));
                 {
                     // The inner block closes this connection before NotificationStore opens the
                     // same file, so the store sees finished writes and no lock.
                     SQLite::Database db(QFile::encodeName(file).toStdString(),
                                         SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
                     db.exec("CREATE TABLE requests (id INTEGER PRIMARY KEY, identifier TEXT NOT NULL,"
                             " at_secs INTEGER NOT NULL)");
                     // SQLite keeps this number in the file header for the application's own use.
                     // It is what marks the file as written by a newer version.
                     db.exec("PRAGMA user_version=9");
                 }
                 return new LinuxNotificationCenter(std::make_unique<NotificationStore>(file), notifier, player);
             }();
             // A message already told is not told again in the same run. Forgetting that lets this
             // picture show it no matter which shots came earlier.
             NotificationStoreStatusViewModel::forgetToldForTests();
             // Taken by the main view as it is made; the screens after it have the usual one.
             NotificationCenter::setCurrent(centre);
             // A timer of 0 ms runs when control gets back to the event loop. The view therefore
             // has to be created in the same go as this setup; by the time other shots are
             // prepared the usual centre is in place again.
             QTimer::singleShot(0, [] { NotificationCenter::setCurrent(nullptr); });
         },
         500},
        // A settings file found damaged at the start: what still read of it is kept (the
        // place and the choices on its first pages), and the main view says so first.
        {"settings_file_damaged", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &suite) {
             // One folder for the whole run but a file per language index, such as
             // "settings-1.sqlite". A second language thus starts with a new file and not with the
             // one damaged by the first.
             static QTemporaryDir folder;
             const QString file = folder.filePath(
                 QStringLiteral("settings-%1.sqlite").arg(standard.intValue(QStringLiteral("language_index"))));
             {
                 // Lives in an inner block so that the store is closed and its data written out
                 // before the file is opened as raw bytes below.
                 SettingsStore written(file);
                 // The language has to be carried over by hand: the new store replaces the one
                 // this setup received, and without the index the picture would fall back to the
                 // default language.
                 written.setInt(QStringLiteral("language_index"), standard.intValue(QStringLiteral("language_index")));
                 ordinaryLaunch(written, 0);
                 // Later rows, on the last pages, whose headers are overwritten below.
                 for (int n = 0; n < 200; ++n)
                     written.setString(QStringLiteral("city_world_recent_%1").arg(n), QString(40, QLatin1Char('x')));
             }
             QFile damaged(file);
             // Goes to 4096 bytes before the end, the start of the last page with SQLite's usual
             // page size. A table page begins with its header, so the bytes written there make
             // that page unreadable and leave the pages before it intact. If opening or seeking
             // fails, nothing is written and the file stays whole.
             if (damaged.open(QIODevice::ReadWrite) && damaged.seek(damaged.size() - 4096))
                 damaged.write(QByteArray(200, '\x5a'));
             damaged.close();
             // Lets the message appear again if an earlier shot has already shown it, as in the
             // notification shot above.
             SettingsSaveStatusViewModel::forgetToldForTests();
             // From here on the app reads the damaged file and no longer the store passed in. The
             // new store gets the application as its parent, so it outlives this setup; the second
             // store is handed on unchanged.
             SettingsStore::install(new SettingsStore(file, QCoreApplication::instance()), &suite);
         },
         500},
        mainViewOnTab(0),
        mainViewOnTab(1),
        mainViewOnTab(2),
        mainViewOnTab(3),
        mainViewOnTab(4),
        // The side menu opened over the prayer-times tab, as its menu button opens it.
        {"side_menu", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) {
             ordinaryLaunch(standard, 1);
             // A fixed text, so this picture stays the same when TUVALEK_VERSION changes, unlike
             // those of aboutScreen.
             standard.setString(QStringLiteral("current_version_tuvalek"), QStringLiteral("2.1.1"));
             // Set after the main view is up, so it reaches the view as a change, the way a click
             // does. The store may be captured by reference because it is also the timer's
             // context: once it is destroyed the timer no longer fires.
             QTimer::singleShot(200, &standard, [&standard] {
                 standard.setBool(QStringLiteral("clicked_menu_bar"), true);
             });
         },
         600},
        // A feedback row tapped with no mail program set up: the address to copy.
        {"side_menu_no_mail", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) {
             // Static because setCurrent receives its address and the tap happens 400 ms after the
             // setup has returned.
             static FakeUrlOpener opener;
             // Makes the opener report that nothing handles mail links, which is what leads the
             // menu to offer the address for copying.
             opener.setHandled(QStringLiteral("mailto"), false);
             UrlOpener::setCurrent(&opener);
             ordinaryLaunch(standard, 1);
             QTimer::singleShot(200, &standard, [&standard] {
                 standard.setBool(QStringLiteral("clicked_menu_bar"), true);
             });
             // Fires 200 ms after the menu was opened, so that its items and their view models
             // exist. The picture follows at 800 ms, once the message is up.
             QTimer::singleShot(400, &standard, [] {
                 // View models hang under the drawn items, not under the window.
                 std::function<void(QQuickItem *)> walk = [&walk](QQuickItem *item) {
                     // Looks at direct children alone because the walk itself visits every item
                     // below. A recursive search would find the same menu again from each of its
                     // ancestors and send the mail request several times.
                     for (MenuBarViewModel *menu : item->findChildren<MenuBarViewModel *>(Qt::FindDirectChildrenOnly))
                         menu->sendContactEmail();
                     // Follows the visual tree, which need not match the QObject tree that
                     // findChildren searches. The lambda is held in a std::function so that it can
                     // call itself through the reference it captured.
                     for (QQuickItem *child : item->childItems())
                         walk(child);
                 };
                 for (QWindow *window : QGuiApplication::topLevelWindows()) {
                     // A window that is not a Qt Quick window has no content item to start from
                     // and is skipped.
                     if (auto *quick = qobject_cast<QQuickWindow *>(window))
                         walk(quick->contentItem());
                 }
             });
         },
         800},
        {"side_menu_dark", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) {
             ordinaryLaunch(standard, 4);
             standard.setInt(QStringLiteral("dark_light"), 1);
             standard.setInt(QStringLiteral("look_customization"), 3);
             QTimer::singleShot(200, &standard, [&standard] {
                 standard.setBool(QStringLiteral("clicked_menu_bar"), true);
             });
         },
         600},
        // The location screen: automatic with access granted, with access refused, the
        // city search with its results, the recent places, and the reset question.
        {"location_automatic", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
         },
         500},
        {"location_denied", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::Denied);
             // Can follow locationScreen without harm to the picture, since both leave Makkah as
             // the current place and this one does not touch the access state.
             recentPlaces(standard);
         },
         500},
        {"location_search", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             recentPlaces(standard);
             // The text goes in at 150 ms, so 450 ms of the row's 600 remain for the search and
             // for drawing the results.
             typeCity(standard);
         },
         600},
        // A search in another language than the interface's, and a short one that finds
        // nothing.
        {"location_search_other_language", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             // The two arguments are swapped on purpose of the shot: the Arabic interface gets the
             // French name of Cairo and the other languages get the Arabic one, so the query is
             // never in the language of the interface.
             typeCity(standard, QStringLiteral("Le Caire"), QStringLiteral("القاهرة"));
         },
         600},
        {"location_search_nothing", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             typeCity(standard, QStringLiteral("فز"), QStringLiteral("Fez"));
         },
         600},
        {"location_recent", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             recentPlaces(standard);
             standard.setInt(QStringLiteral("dark_light"), 1);
         },
         500},
        {"location_no_fix", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreenWithoutFix(standard);
             // Also supplies what locationScreenWithoutFix leaves out: Makkah's country code and
             // coordinates are in the store because this helper writes them at its end.
             recentPlaces(standard);
         },
         500},
        // Nobody has answered for location access yet: the screen asks first, light and
        // dark.
        {"location_question", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::NotDetermined);
             // locationScreen writes the access key on every call, so it is taken out again here.
             // A store without the key is the state of a device where the question has never been
             // answered.
             standard.remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
         },
         500},
        {"location_question_dark", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::NotDetermined);
             standard.remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
             standard.setInt(QStringLiteral("dark_light"), 1);
             standard.setInt(QStringLiteral("look_customization"), 3);
         },
         500},
        // The position was not found on a first run: the home tab's place line says so.
        {"home_position_not_found", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) { homeWithoutPosition(standard, 1, false); }, 800},
        {"home_position_not_found_dark", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) { homeWithoutPosition(standard, 2, true); }, 800},
        // A long name wraps in the field, which keeps to its underline.
        {"location_long_name", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             QTimer::singleShot(150, &standard, [] {
                 for (QWindow *window : QGuiApplication::topLevelWindows()) {
                     // Sets the text directly and not through typeCity, as this name is the same
                     // in every language.
                     if (auto *screen = window->findChild<LocationManuallyAndAutomaticallyViewModel *>())
                         screen->setYourLocationManually(QStringLiteral("Llanfairpwllgwyngyllgogerychwyrndrobwll"));
                 }
             });
         },
         500},
        {"location_reset_alert", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             // Set before the view exists, so the question is already open when the screen first
             // appears and no timer is needed.
             standard.setBool(QStringLiteral("alert_setting_parameters"), true);
         },
         500},
        // The place stored cannot be read: the screen says why it asks.
        {"location_place_unreadable", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             recentPlaces(standard);
             // A latitude reaches from -90 to 90, so 91 cannot be a real place. It has to be
             // written after recentPlaces, which stores Makkah's valid latitude at its end; the
             // recent places themselves stay readable.
             standard.setDouble(QStringLiteral("latitude"), 91.0);
         },
         500},
        // Casablanca, a recent place, chosen while the cities database cannot be read:
        // its times keep Makkah's method, and the screen says so before it closes.
        {"location_method_notice", "Tuvalek", "LocationManuallyAndAutomaticallyView",
         [](SettingsStore &standard, SettingsStore &) {
             locationScreen(standard, DeviceLocationManager::Authorization::AuthorizedWhenInUse);
             recentPlaces(standard);
             // The method of the current place, which is expected to stay in force because no
             // other can be looked up for the new one.
             standard.setString(QStringLiteral("method_calcul_used_db"), QStringLiteral("makkah"));
             // With the default settings on, a change of place would normally bring its own method
             // along, and so there is something for the notice to report.
             standard.setInt(QStringLiteral("default_settings_on_off"), 1);
             QTimer::singleShot(150, &standard, [] {
                 for (QWindow *window : QGuiApplication::topLevelWindows()) {
                     if (auto *screen = window->findChild<LocationManuallyAndAutomaticallyViewModel *>()) {
                         // A path that does not exist makes the lookup fail. It must be set before
                         // the place is restored, or the restore would still use the working
                         // database.
                         screen->setCitiesDatabasePath(QStringLiteral("/nonexistent/TuvalekDB.db"));
                         screen->restoreRecentLocation(2);
                     }
                 }
             });
         },
         600},
        // The about screens of the side menu, light and dark (the dark ones in the
        // pictured looks where the look changes the colours).
        aboutScreen("about", "AboutTuvalek", 0, 1),
        aboutScreen("about_dark", "AboutTuvalek", 1, 1),
        aboutScreen("current_version", "CurrentVersion", 0, 1),
        aboutScreen("current_version_dark", "CurrentVersion", 1, 1),
        aboutScreen("invite_friends", "InviteFriendsToTuvalek", 0, 1),
        aboutScreen("invite_friends_dark", "InviteFriendsToTuvalek", 1, 1),
        aboutScreen("apps_iphone", "MakerAppsList", 0, 2),
        aboutScreen("apps_iphone_dark", "MakerAppsList", 1, 3),
        aboutScreen("apps_android", "MakerAppsGallery", 0, 1),
        aboutScreen("apps_android_dark", "MakerAppsGallery", 1, 1),
        // The time zone and daylight-saving settings in both modes, and the list of
        // hand-set offsets.
        // The calendar sheet: today (in Ramadan) on the Hijri tab, an occasion day (Eid
        // el-Fitr) and Eid al-Adha on the Gregorian tab, light and dark.
        calendarSheet("calendar_hijri_today", true, QDate(), false, 1),
        calendarSheet("calendar_hijri_eid", true, QDate(2026, 3, 20), false, 1),
        calendarSheet("calendar_hijri_dark", true, QDate(), true, 1),
        calendarSheet("calendar_gregorian_adha", false, QDate(2026, 5, 26), false, 2),
        calendarSheet("calendar_gregorian_dark", false, QDate(2026, 3, 25), true, 3),
        // Stepped on to a month far from today: the way back to it beside the titles.
        calendarSheet("calendar_hijri_later", true, QDate(), false, 1, 14),
        // The Hijri correction screen and the panel of the prayer list (with a correction
        // in force the panel opens on its explanation).
        hijriCorrection("hijri_correction", "HijriCalendar", 1, false, 1),
        hijriCorrection("hijri_correction_dark", "HijriCalendar", -2, true, 3),
        hijriCorrection("hijri_panel", "HijriCorrectionPanel", 0, false, 1),
        hijriCorrection("hijri_panel_dark_alert", "HijriCorrectionPanel", 1, true, 1),
        // The Qibla tab aligned and not aligned in each look, light and dark, and on a
        // machine without a compass.
        qiblaTab("qibla_aligned", true, 0.5, false, 1),
        qiblaTab("qibla_turned", true, 75.0, false, 1),
        qiblaTab("qibla_aligned_dark", true, -1.0, true, 1),
        qiblaTab("qibla_turned_dark", true, 200.0, true, 1),
        qiblaTab("qibla_aligned_look2", true, 1.5, false, 2),
        qiblaTab("qibla_turned_look2", true, -40.0, false, 2),
        qiblaTab("qibla_aligned_look2_dark", true, 1.0, true, 2),
        qiblaTab("qibla_turned_look2_dark", true, 30.0, true, 2),
        qiblaTab("qibla_aligned_look3", true, -0.5, false, 3),
        qiblaTab("qibla_turned_look3", true, 120.0, false, 3),
        qiblaTab("qibla_aligned_look3_dark", true, 0.0, true, 3),
        qiblaTab("qibla_turned_look3_dark", true, -90.0, true, 3),
        qiblaTab("qibla_no_compass", false, 0.0, false, 1),
        {"timezone_automatic", "Tuvalek", "TimeZoneDstSettings",
         [](SettingsStore &standard, SettingsStore &) { timeZonePlace(standard, true); }},
        // The time format left to the system: its footer says so.
        {"timezone_automatic_time_format", "Tuvalek", "TimeZoneDstSettings",
         [](SettingsStore &standard, SettingsStore &) {
             timeZonePlace(standard, true);
             // Replaces the 24-hour choice that timeZonePlace has just stored; the order of the
             // two calls matters.
             standard.setString(QStringLiteral("time_format_value_msg"),
                                QStringLiteral("AUTOMATIC_BASED_ON_PHONE_SETTINGS"));
         }},
        {"timezone_manual", "Tuvalek", "TimeZoneDstSettings",
         [](SettingsStore &standard, SettingsStore &) { timeZonePlace(standard, false); }},
        {"timezone_manual_dark", "Tuvalek", "TimeZoneDstSettings",
         [](SettingsStore &standard, SettingsStore &) {
             timeZonePlace(standard, false);
             standard.setInt(QStringLiteral("dark_light"), 1);
             standard.setInt(QStringLiteral("look_customization"), 3);
         }},
        // The calendar export before and after an export, and with no calendar to write.
        {"export_calendar", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) { calendarExport(standard, true, false, false); }},
        {"export_calendar_dark", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) { calendarExport(standard, true, false, true); }},
        {"export_calendar_done", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) { calendarExport(standard, true, true, false); }},
        {"export_calendar_done_dark", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) { calendarExport(standard, true, true, true); }},
        {"export_calendar_denied", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) { calendarExport(standard, false, false, false); }},
        // No place chosen yet: nothing to export.
        {"export_calendar_no_place", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) {
             calendarExport(standard, true, false, false);
             // calendarExport stores a place name through ordinaryLaunch, so the place can be
             // removed only after it. The calendar itself is available here, which leaves the
             // missing place as the one reason not to export.
             for (const char *key : {"city_country", "code_country", "latitude", "longitude"})
                 standard.remove(QString::fromLatin1(key));
         }},
        {"export_calendar_denied_dark", "Tuvalek", "CalendarExport",
         [](SettingsStore &standard, SettingsStore &) { calendarExport(standard, false, false, true); }},
        {"timezone_list", "Tuvalek", "ChooseYourTimezone",
         [](SettingsStore &standard, SettingsStore &) {
             timeZonePlace(standard, false);
             // Changes just the text of the chosen offset. The numeric offset stays at Paris's
             // 1.0, so this setup suits the list and not a screen that calculates with it.
             standard.setString(QStringLiteral("manual_time_zone_string"), QStringLiteral("UTC+03:00"));
         }},
        // The prayer times tab before Fajr, mid-afternoon and after Ishaa, and paged to
        // Friday; light and dark.
        {"prayer_times_before_fajr", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) { prayerTimesAt(standard, 4, 10, 0, 1); }, 500},
        {"prayer_times_afternoon_dark", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) { prayerTimesAt(standard, 15, 20, 1, 1); }, 500},
        {"prayer_times_12_hour", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) {
             prayerTimesAt(standard, 12, 40, 0, 1);
             // The format is stored as a number and as a text, and both have to be changed to get
             // 12-hour times. The same pair appears in the two shots that follow.
             standard.setInt(QStringLiteral("time_format"), 1);
             standard.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
         },
         500},
        // 12-hour times beside the longest names with the time left: the countdown to
        // Maghrib, and Friday's noon row a few minutes after Jumu'ah.
        {"prayer_times_12_hour_maghrib", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) {
             prayerTimesAt(standard, 17, 34, 0, 1);
             standard.setInt(QStringLiteral("time_format"), 1);
             standard.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
         },
         500},
        {"prayer_times_12_hour_jumuah", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) {
             prayerTimesAt(standard, 12, 40, 0, 1);
             standard.setInt(QStringLiteral("time_format"), 1);
             standard.setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
             // prayerTimesAt has set the clock to Thursday the 12th, so it is set once more to
             // Friday the 13th: 12:40 in Makkah is 09:40 UTC. It has to come after that call. The
             // cast depends on the same FixedClock being installed.
             static_cast<FixedClock &>(Clock::instance())
                 .setNow(QDateTime(QDate(2026, 3, 13), QTime(12, 40), QTimeZone("UTC")).addSecs(-3 * 3600));
         },
         500},
        {"prayer_times_after_ishaa", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) { prayerTimesAt(standard, 21, 5, 0, 1); }, 500},
        {"prayer_times_paged_friday_dark", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) {
             prayerTimesAt(standard, 10, 0, 1, 1);
             // Jumu'ah set to vibrate: Friday's noon row shows its icon, not Dhuhr's.
             standard.setString(QStringLiteral("jumuah_mode_volume"), QStringLiteral("VIBRATION"));
             // Mode and icon are separate keys and both are set to vibration, so that they match.
             // Dhuhr keeps the sounding icon from prayerTimesAt, which makes it visible which of
             // the two the row uses.
             standard.setString(QStringLiteral("image_volume_jumuah"), QStringLiteral("vibration_up"));
             QTimer::singleShot(150, &standard, [] {
                 for (QWindow *window : QGuiApplication::topLevelWindows()) {
                     if (auto *screen = window->findChild<PrayerTimesViewModel *>())
                         screen->showNextDay();
                 }
             });
         },
         600},
        // The Hijri correction panel opened over the tab by a tap on the date.
        {"prayer_times_hijri_panel", "Tuvalek", "PrayerTimesView",
         [](SettingsStore &standard, SettingsStore &) {
             prayerTimesAt(standard, 10, 0, 0, 1);
             QTimer::singleShot(150, &standard, [] {
                 for (QWindow *window : QGuiApplication::topLevelWindows()) {
                     if (auto *screen = window->findChild<PrayerTimesViewModel *>())
                         screen->openHijriAdjustPanel();
                 }
             });
         },
         600},
        // Launched straight onto the prayer times tab: its times and countdown without any
        // other screen opened first.
        {"main_prayer_times", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) { prayerTimesAt(standard, 13, 40, 0, 1); }, 900},
        // The athan settings sheet and the athan sound picker (Maghrib's), light and dark.
        {"athan_settings", "Tuvalek", "VolumeSettings",
         [](SettingsStore &standard, SettingsStore &) { athanSettings(standard); }},
        {"athan_settings_dark", "Tuvalek", "VolumeSettings",
         [](SettingsStore &standard, SettingsStore &) {
             athanSettings(standard);
             standard.setInt(QStringLiteral("dark_light"), 1);
         }},
        {"athan_picker", "Tuvalek", "ChooseAthan",
         [](SettingsStore &standard, SettingsStore &) {
             athanSettings(standard);
             // Tells the picker whose sound is being chosen. athanSettings does not write this
             // key, so without it no prayer would be named.
             standard.setString(QStringLiteral("save_prayer_name_selected"), QStringLiteral("Maghrib"));
         },
         700},
        // The reminders tab empty and with reminders, the forms, each check's alert, the
        // sound picker, the delete and reorder screens; light and dark.
        {"reminders_empty", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) { ordinaryLaunch(standard, 2); }, 400},
        {"reminders_empty_dark", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) {
             ordinaryLaunch(standard, 2);
             standard.setInt(QStringLiteral("dark_light"), 1);
         },
         400},
        {"reminders_list", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); }, 500},
        {"reminders_list_dark", "Tuvalek", "MainView",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, true); }, 500},
        {"reminder_add", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); }},
        {"reminder_add_dark", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, true); }},
        {"reminder_add_unit_menu", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) {
             storedReminders(standard, false);
             // Just starts a timer, so its place after storedReminders is not critical; the menu
             // opens at 150 ms and the row waits 500.
             openUnitMenu(standard);
         },
         500},
        {"reminder_edit", "Tuvalek", "EditReminders",
         [](SettingsStore &standard, SettingsStore &) {
             storedReminders(standard, false);
             standard.setInt(QStringLiteral("edit_reminders"), 3);
         }},
        {"reminder_edit_dark", "Tuvalek", "EditReminders",
         [](SettingsStore &standard, SettingsStore &) {
             storedReminders(standard, true);
             standard.setInt(QStringLiteral("edit_reminders"), 1);
         }},
        {"reminder_alert_name", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); failedSave(standard, 1); }, 500},
        {"reminder_alert_prayer", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); failedSave(standard, 2); }, 500},
        {"reminder_alert_day", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); failedSave(standard, 3); }, 500},
        {"reminder_alert_time", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); failedSave(standard, 4); }, 500},
        {"reminder_alert_zero", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, true); failedSave(standard, 5); }, 500},
        {"reminder_alert_480", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); failedSave(standard, 6); }, 500},
        {"reminder_alert_hours", "Tuvalek", "AddReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); failedSave(standard, 7); }, 500},
        {"reminder_sound", "Tuvalek", "ChooseSound",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); }, 700},
        {"reminder_sound_dark", "Tuvalek", "ChooseSound",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, true); }, 700},
        {"reminders_delete", "Tuvalek", "DeleteReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); }},
        {"reminders_delete_dark", "Tuvalek", "DeleteReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, true); }},
        {"reminders_reorder", "Tuvalek", "ChangeOrderReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, false); }},
        {"reminders_reorder_dark", "Tuvalek", "ChangeOrderReminders",
         [](SettingsStore &standard, SettingsStore &) { storedReminders(standard, true); }},
    };
    // The next-prayer tab at several moments, in every look.
    appendHomeShots(rows);
    // The settings screens, in every look.
    appendSettingsScreens(rows);
    // The world-cities tab and its screens.
    for (const Shot &shot : worldCityShots())
        rows.push_back(shot);
    // The helpers above append to the local vector, so it has to stay modifiable up to this point.
    // Returning it turns it into the const table without copying the rows one by one.
    return rows;
    }();
    // A reference to the static table, valid until the program ends. Callers may keep pointers to
    // its rows, since nothing adds to the table after it is built.
    return table;
}
