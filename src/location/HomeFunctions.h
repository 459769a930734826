#pragma once

#include <QString>
#include <functional>

class SettingsChanges;
class SettingsStore;

// Small operations that many screens share. No state of its own: make one where needed.
// Every operation runs on the main thread.
class HomeFunctions
{
public:
    // The cities database is the one at citiesDatabasePath, or the shipped one when empty.
    explicit HomeFunctions(SettingsStore *store = nullptr, const QString &citiesDatabasePath = QString());

    // The re-arm request: raises "permission_auto_refresh_home_value" by one (the home
    // screens recompute) and sets "save_alarm_state" = 1 (the next seven-day save
    // replaces the pending notifications; until then the previous ones stay armed).
    void deleteAllOldAlarms();

    // Shows the application's own page of its permissions, where notifications and the
    // position are allowed again. Linux has no system page for that; the shell installs
    // the opener at start-up (without one, nothing opens and nothing is printed).
    // Prints "Settings opened: true" or "Settings opened: false".
    void openAppSettings();
    using SettingsOpener = std::function<bool()>;
    static void setAppSettingsOpener(SettingsOpener opener);

    // While "default_settings_on_off" is 1, stores the place's default calculation
    // method (index and display name) and answers "Save method"; otherwise writes
    // nothing and answers "no save method". The city is taken under its row's default
    // name, whatever language it was searched in. The index and the name are one commit.
    QString saveDefaultCalculationMethod();
    // The same, of the store as the changes leave it, added to them.
    QString saveDefaultCalculationMethod(SettingsChanges &changes);

    // At start: a place stored under a translated name (chosen from an Arabic or French
    // search) before methods were looked up by the place's row may carry the method of
    // its country instead of its city's. While the default settings are on, stores the
    // place's default method again ("prayer_times_calculation_method_value_Integer",
    // "prayer_times_calculation_method", and the code "method_calcul_used_db" as
    // PlaceCalculationMethod::addForPlace chooses it), in one commit; a method the user
    // picked by hand ("default_settings_on_off" 0) and the place itself stay. Answers
    // whether anything was written.
    bool repairTranslatedPlaceMethod();

    // "Jumu'ah" for "Dhuhr" on a Friday of the device clock, whatever the device
    // language; any other name, or any other day, unchanged.
    QString prayerDisplayName(const QString &name) const;

    // Keeps the stored coordinates as "passe_latitude" / "passe_longitude".
    void savePreviousLocation();

    // Great-circle distance in kilometres (haversine, Earth radius 6371 km).
    static double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);
    // While no place was set by the user ("i_use_location" false), a move of 15 km or
    // more shows the recomputation cover ("is_time_calculation_progress" = true) three
    // seconds later, even if the calling screen has gone. Answers whether it did.
    bool checkLocationMoved(double latitude1, double longitude1, double latitude2, double longitude2);

    static constexpr double kMoveThresholdKm = 15.0;
    static constexpr int kMoveDelayMs = 3000;

private:
    SettingsStore *m_store;
    QString m_citiesDatabasePath;
};
