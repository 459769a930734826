#pragma once

#include <QString>
#include <array>

class CitiesController;
class SettingsStore;

// What the start puts right where the settings store is opened, before anything reads it
// (repairAtOpen), and what the main view applies each time it appears
// (applyStartupSettings): it follows the device's 12/24-hour setting while the format is
// automatic, resets the transient settings, writes the first-open defaults of every part
// of the application while "first_open" is 0 ("first_open" = 1 is written last, so an
// interrupted first run writes them all again), and always ends with the re-arm request
// "save_alarm_state" = 1, which makes the seven-day save replace the pending notifications
// (they stay armed until then). Main thread only.
class StartupSettings
{
public:
    // The version stored as "current_version_tuvalek": the build's project version
    // (CMakeLists.txt), the one source of truth for it.
    static constexpr char kVersion[] = TUVALEK_VERSION;

    struct WorldCity
    {
        int slot;
        const char *name;
        const char *countryCode;
        double latitude;
        double longitude;
        int altitude;  // metres
    };
    // The world cities of a first open, in the order they are written.
    static constexpr std::array<WorldCity, 3> kDefaultWorldCities = {{
        {2, "Al Quds", "PS", 31.76904, 35.21633, 806},
        {1, "Medina", "SA", 24.46861, 39.61417, 589},
        {0, "Makkah", "SA", 21.42664, 39.82563, 333},
    }};

    // Runs the routine on the standard store. What is pending stays armed: the save that
    // the re-arm request starts replaces it as a whole, so closing the application before
    // then leaves the old set, never nothing. The world cities' time zones come from the
    // cities database at the given path (the shipped one). Returns the tab the main view
    // selects: the stored "tag_view", or the home tab while a place the settings file lost
    // is still to be chosen again (placeLost), since that tab asks for it.
    static int applyStartupSettings(const QString &citiesDatabasePath = QString());

    // What the application runs on the store it has just opened, at every start, before
    // the home refresh, the seven-day save or any screen reads it: nothing on a first run
    // whose defaults are not written yet. Otherwise the stored place is made whole again
    // (PlaceRecord::rebuilt) or, when nothing can make it whole, marked to be chosen again
    // ("place_to_choose_again", placeLost); then the method the user had is settled
    // (PlaceCalculationMethod::settleAtStart) and the method last used chosen again when
    // it was lost; after a salvage (recoveredFromDamage) what the damage took reads its
    // first-open default again; and the default method of a place stored under a
    // translated name is put right (HomeFunctions::repairTranslatedPlaceMethod). So no
    // computation ever sees the store between its salvage and its repair, nor a place or a
    // method that a damage, salvaged or not, left in part or out of what it may hold.
    static void repairAtOpen(SettingsStore &store, const QString &citiesDatabasePath = QString());

    // The first-open defaults alone, "first_open" = 1 last.
    static void writeFirstOpenDefaults(SettingsStore &store, const QString &citiesDatabasePath = QString());

    // Whether the store was opened from a damaged file of which some settings could still
    // be read (SettingsStore::keptFromDamagedFile): the user's file, though "first_open"
    // and "first_open_app" may be among what was lost. Such a store takes an existing
    // user's road, and the first-open defaults fill only the keys that are absent, whether
    // "first_open" survived or not, never the notice, so nothing kept is overwritten and
    // what was lost reads its default again; a list's counter ("increment_value_reminders",
    // "increment_value_world_cities", "index_recent_location", "index_city_world_recent")
    // is raised past every entry of its list that was kept. A first run damaged before its
    // defaults were written ("first_open" kept at 0, nothing of the user's) writes them
    // whole instead. A first launch only when nothing could be read.
    static bool recoveredFromDamage(const SettingsStore &store);

    // Whether the user's place cannot be used and is to be asked for again, as on a first
    // run ("place_to_choose_again"): the store takes an existing user's road (neither a
    // first run before its defaults nor one whose first-launch notice is still to come, on
    // which the place is asked for anyway), a place was stored (PlaceRecord::everStored;
    // after a salvage, which may have taken what tells it, that is believed), and either
    // its coordinates do not both read ("latitude" and "longitude" within ±90 / ±180,
    // without which no prayer time can be computed for it) or the rest of its record
    // (PlaceRecord) does not, and nothing in the cities database makes it whole again. A
    // record that can be made whole is, at the start, as a new choice of the same place
    // would write it. The same before and after the start's repair has run. What did
    // survive of a lost place stays where it is.
    static bool placeLost(const SettingsStore &store, const QString &citiesDatabasePath = QString());
    // The same for a store salvaged from a damaged file (recoveredFromDamage), whose notice
    // then says so.
    static bool placeLostInDamage(const SettingsStore &store, const QString &citiesDatabasePath = QString());

    // What the stored "first_open" says. The application writes only the integer 1
    // (after the defaults), so absent or the integer 0 means not yet written, but only
    // in a store without settings of the user's (holdsUserSettings): the store reads a
    // value of another kind in its file as absent, and a damaged "first_open" must not
    // bring the defaults back over the user's place mode, recent places, notice or
    // reminders. Anything else (another number, a fraction, a text, a Boolean), or
    // absent/0 beside the user's settings, is Unknown: the road of an existing user,
    // on which the defaults are never written.
    enum class FirstOpen { DefaultsNotWritten, DefaultsWritten, Unknown };
    static FirstOpen firstOpenState(const SettingsStore &store);

    // Whether the language was chosen: "first_open_app" true, which the language chooser
    // writes. As with "first_open", absent also stands for a value the store could not
    // read (text or a blob under the Boolean kind, an unknown kind), so a "first_open_app"
    // that does not read true is taken as chosen in a store holding settings of the
    // user's (holdsUserSettings), or in one recovered from a damaged file: an existing
    // user never goes through the first launch again. Beside none it is a first launch.
    static bool languageChosen(const SettingsStore &store);

    // Whether the store holds settings of the user's that the first-open defaults would
    // overwrite: a key of the defaults holding another value, or another kind, than the
    // defaults give it (a place mode "Manually", the pin, a recent index, the notice
    // answered, a reminder count, a world city, an athan...). Keys holding the defaults'
    // own values do not count, so a first run cut short half way writes them all again
    // at the next start, and so do keys the defaults never write (a stored place keeps
    // its keys either way); the world cities' offsets, which follow the zones' summer
    // time, are not judged.
    static bool holdsUserSettings(const SettingsStore &store);

private:
    // placeLost with the cities database the repair has open, or, without one, opened for
    // the one lookup that needs it.
    static bool placeLostWith(const SettingsStore &store, CitiesController *cities, const QString &citiesDatabasePath);
};
