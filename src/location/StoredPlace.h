#pragma once

#include <QString>
#include <memory>

class CitiesController;
class DeviceLocationManager;
class SettingsChanges;
class SettingsStore;
struct Cities;

// The keys of the stored place and of the flags that a new place raises.
namespace PlaceKeys {
inline constexpr char cityCountry[] = "city_country";
inline constexpr char codeCountry[] = "code_country";
inline constexpr char latitude[] = "latitude";
inline constexpr char longitude[] = "longitude";
inline constexpr char altitude[] = "altitude";
inline constexpr char timeZone[] = "time_zone";
inline constexpr char utcOffset[] = "utc_offset";
inline constexpr char isDstOffset[] = "is_dst_offset";
inline constexpr char utcOffsetAuto[] = "utc_Offset_auto";
inline constexpr char locationMode[] = "location_automatically_manually";
inline constexpr char kindLocation[] = "kind_location";
inline constexpr char imagePosition[] = "image_position";
inline constexpr char firstLatitude[] = "first_latitude";
inline constexpr char firstLongitude[] = "first_longitude";
inline constexpr char manualTimeZoneString[] = "manual_time_zone_string";
inline constexpr char passeLatitude[] = "passe_latitude";
inline constexpr char passeLongitude[] = "passe_longitude";

inline constexpr char permissionByLocation[] = "permission_by_Location";
inline constexpr char isTimeCalculationProgress[] = "is_time_calculation_progress";
inline constexpr char iUseLocation[] = "i_use_location";
inline constexpr char isChangedDateHijriClicked[] = "is_changed_date_hijri_clicked";
inline constexpr char permissionToGoManuallyLocation[] = "permission_to_go_manually_location";
inline constexpr char locationPermissionDenied[] = "location_permission_denied";
inline constexpr char msgLocationRedNot[] = "msg_location_red_not";
inline constexpr char permissionAutoLocation[] = "permission_auto_location";
inline constexpr char saveAlarmState[] = "save_alarm_state";
inline constexpr char permissionAlertSettingParameters[] = "permission_alert_setting_parameters";
inline constexpr char alertSettingParameters[] = "alert_setting_parameters";
inline constexpr char persistentNotification[] = "persistent_notification";
inline constexpr char persistentNotificationWithTime[] = "persistent_notification_with_time";
inline constexpr char fristOpenPersistentNotification[] = "frist_open_persistent_notification";

// One of the names above as the store's key.
inline QString key(const char *name) { return QString::fromLatin1(name); }
} // namespace PlaceKeys

namespace PlaceValues {
inline constexpr char automatically[] = "Automatically";
inline constexpr char manually[] = "Manually";
inline constexpr char kindAutomatic[] = "Location Automatically";
inline constexpr char kindManual[] = "Location Manually";
inline constexpr char kindRecent[] = "Recent Locations";
inline constexpr char imageLocation[] = "location";
inline constexpr char imagePushPin[] = "baseline_push_pin";
} // namespace PlaceValues

// How a change of place ended.
enum class PlaceChange {
    // Everything is written and the re-arm is requested: the location screen closes.
    Finished,
    // The place is written, but the user had changed calculation settings by hand:
    // "alert_setting_parameters" is true and the screen keeps showing until the reset
    // question is answered (CalculationSettingsReset).
    AwaitingResetAnswer,
    // Nothing is written: the place could not be made whole (a recent place that a damaged
    // settings file left in part). The screen stays.
    Refused,
};

// The place for which prayer times are computed, as the settings store keeps it.
struct Place
{
    QString city;
    QString countryCode;
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    QString timeZone;
    double utcOffset = 0.0;
    bool isDstOffset = false;
};

// Reads and writes the stored place. The writers here are those of the location screen:
// the automatic save, the choice of a city in the search; the restore of a recent place
// is RecentLocations::restoreRecentLocation. Each writes the place first, with the
// calculation method it is computed with (PlaceCalculationMethod::addForPlace) and the
// place it replaces filed among the recent ones in the same commit, and then either
// finishes the change or raises the reset question.
class StoredPlace
{
public:
    // The store is the given one or SettingsStore::standard(); the cities database the
    // one at citiesDatabasePath, or the shipped one when it is empty.
    explicit StoredPlace(SettingsStore *store = nullptr, const QString &citiesDatabasePath = QString());

    Place current() const;

    // What the automatic save is given by the location screen.
    struct AutomaticFix
    {
        double latitude = 0.0;  // of the device fix; 0 and 0 without one
        double longitude = 0.0;
        double altitude = 0.0;  // kept when the location manager knows no altitude
        QString cityName;       // from reverse geocoding, may be empty
        QString countryName;    // from reverse geocoding, may be empty
        // True for the first save from one showing of the screen: the place it replaces
        // is filed as a recent place, in the commit of the new place.
        bool fileReplacedPlace = false;
    };

    // The action of the locate-automatically button once access is granted. Writes the
    // fix as the place with the device's time zone (not "utc_offset"), asks
    // locationManager for fixes and takes its altitude.
    PlaceChange saveAutomaticLocation(const AutomaticFix &fix, DeviceLocationManager &locationManager);

    // The choice of a city in the search list. fileReplacedPlace as above (the first tap
    // of one list).
    PlaceChange saveChosenCity(const Cities &city, bool fileReplacedPlace);

    // The country name that reverse geocoding gave, as the place keeps it: no name and
    // the names of Western Sahara become "Morocco", the names of Israel "Palestine";
    // exact texts, any other name unchanged.
    static QString substituteCountryName(const QString &countryName);

    // The first-time switch of the persistent notification: on while
    // "frist_open_persistent_notification" is still 0, once.
    void switchOnPersistentNotificationFirstTime();

    // When the user has changed calculation settings by hand, raises the reset question
    // and answers true; otherwise false.
    bool raiseResetQuestionIfNeeded();

    // The flags that make the screens recompute after a change of place.
    void raiseNewPlaceFlags();

    // Whether a place that a damaged settings file lost, or left in part, is still to be
    // chosen again ("place_to_choose_again", and its record still not whole: PlaceRecord).
    bool toBeChosenAgain() const;
    static bool toBeChosenAgain(const SettingsStore &store);
    // Whether prayer times are computed for the stored place: both coordinates stored and
    // read as coordinates (PrayerCalculation::storedPlaceReadable), and the place not to
    // be chosen again. Nothing is computed, shown, armed or exported for any other: times
    // for latitude and longitude 0, or on another clock or by another method, mislead.
    bool computable() const;
    static bool computable(const SettingsStore &store);
    // Before any place the clocks follow the device's zone, and no offset is stored
    // (EffectiveOffset::followedZone): one that stands there without a place ever stored
    // (left by a switch to a hand-set offset and back) would hold them on it, season after
    // season. Removes it and says so; true when it did.
    static bool followDeviceZoneWithoutPlace(SettingsStore &store);
    // The stored place's name as the place lines show it: none while the place is to be
    // chosen again, whatever survived of its name, since nothing is computed for it.
    QString shownName() const;

private:
    std::unique_ptr<CitiesController> makeCities() const;
    // A hand-set offset that is not stored (a damaged file took it) starts from `zone` as
    // a switch to a hand-set offset does, with its daylight-saving switch and label, added
    // to the place's changes; the offset. Keeping "nothing" would put the place on UTC.
    double seedHandSetOffset(SettingsChanges &place, const QString &zone);

    SettingsStore *m_store;
    QString m_citiesDatabasePath;
};
