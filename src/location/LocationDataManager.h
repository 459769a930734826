#pragma once

#include "platform/DeviceLocationManager.h"
#include "location/ReverseGeocoder.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Stands between the application and the device's location manager: follows the
// location permission (asking for one fix once it is granted where the position is
// wanted), publishes the permission it saw and whether the last lookup found no
// position, turns a coordinate into a city and a country, and carries the time-zone
// functions. It asks nobody for access: the question is the location screen's, asked
// before its first lookup.
//
// One lives for the whole process (sharedLocationDataManager()); callers that only need
// the time-zone functions call the static ones.
class LocationDataManager : public QObject
{
    Q_OBJECT
    // -1 until the first permission check, else a DeviceLocationManager::Authorization.
    Q_PROPERTY(int authorizationStatus READ authorizationStatusValue NOTIFY authorizationStatusChanged)
    // The last lookup ended without a position (no position service, a timeout, a refusal
    // by the service) and none has come since; a new lookup clears it.
    Q_PROPERTY(bool positionNotFound READ positionNotFound NOTIFY positionNotFoundChanged)
    // A fix has been asked of the device and it has not answered yet.
    Q_PROPERTY(bool locating READ locating NOTIFY locatingChanged)
public:
    using Authorization = DeviceLocationManager::Authorization;
    using PlacemarkCompletion = std::function<void(const std::optional<QString> &city,
                                                   const std::optional<QString> &country,
                                                   const std::optional<GeocodingError> &error)>;

    // Makes its own location manager (from PositionSource::create()) unless one is
    // given, and its geocoder from ReverseGeocoder::create() unless one is given.
    // Nothing is requested here: the permission is checked once the event loop runs,
    // as the device would report it to a new observer.
    explicit LocationDataManager(QObject *parent = nullptr,
                                 std::unique_ptr<DeviceLocationManager> manager = nullptr,
                                 std::unique_ptr<ReverseGeocoder> geocoder = nullptr);
    ~LocationDataManager() override;

    DeviceLocationManager *locationManager() const { return m_locationManager.get(); }

    // The permission as last published; none before the first check.
    std::optional<Authorization> authorizationStatus() const { return m_authorizationStatus; }
    int authorizationStatusValue() const
    {
        return m_authorizationStatus ? int(*m_authorizationStatus) : -1;
    }

    bool positionNotFound() const { return m_positionNotFound; }
    bool locating() const { return m_locating; }

    // Acts on the location manager's current permission:
    //   not determined -> publish it; a fix asked for meanwhile waits for the answer;
    //   restricted, denied -> publish it;
    //   authorized always -> nothing (the published value stays);
    //   authorized when in use -> publish it, and ask for one fix when the position is
    //   wanted: the stored place follows the device ("Automatically"), or someone asked
    //   through requestFix() since the last fix was asked for. A place chosen by hand
    //   never needs the device's position, so nothing is asked for it.
    void checkLocationAuthorization();
    // The user wants the device's position (the location screen's automatic road): one
    // fix, now or as soon as access is granted, whatever the stored place. With `waiting`
    // (the screen that shows it), the fix is wanted while that object lives and until
    // withdrawFix(); without, until it comes.
    void requestFix(QObject *waiting = nullptr);
    // `waiting` no longer waits for the fix (its screen closed, the place chosen by other
    // means). When nothing else waits for it and the stored place does not follow the
    // device, the fix is no longer asked: a request under way is withdrawn, and neither its
    // fix nor its failure is told.
    void withdrawFix(QObject *waiting);

    // Reverse-geocodes the coordinate and later, on the main thread, calls completion
    // with (city, country, none) when the first placemark has both, (none, none, error)
    // on an error, and (none, none, none) otherwise. Returns at once. With a context,
    // the completion is dropped once the context is destroyed.
    void placemarkCityCountry(double latitude, double longitude, PlacemarkCompletion completion,
                              QObject *context = nullptr);

    // --- Time-zone functions (they use no object state) -------------------------

    // The zone's offset from UTC now, in hours, daylight saving included and
    // fractions kept (5.75 for Kathmandu); none for an unknown identifier.
    static std::optional<double> utcOffsetHours(const QString &timeZoneId);
    // 1 while the zone is in daylight-saving time now, 0 when not; 2 and the line
    // "Invalid time zone identifier" for an unknown identifier.
    static int isDaylightSavingTime(const QString &timeZoneId);
    // The current time at a whole-hour offset as "HH:mm" (24-hour, Latin digits); none
    // where no zone has that offset.
    static std::optional<QString> currentTimeAtOffset(int hours);

signals:
    void authorizationStatusChanged();
    void positionNotFoundChanged();
    void locatingChanged();

private:
    void publish(Authorization status);
    bool positionWanted() const;
    static bool placeFollowsDevice();
    // The request is answered or withdrawn: nobody waits any more.
    void forgetWaiting();
    void setPositionNotFound(bool notFound);
    void setLocating(bool locating);

    std::unique_ptr<DeviceLocationManager> m_locationManager;
    std::unique_ptr<ReverseGeocoder> m_geocoder;
    std::optional<Authorization> m_authorizationStatus;
    bool m_fixRequested = false;
    // Who waits for the fix asked for: objects that withdraw when they go, and callers
    // that wait until it comes.
    QHash<QObject *, QMetaObject::Connection> m_waiting;
    bool m_waitedUntilAnswered = false;
    bool m_positionNotFound = false;
    bool m_locating = false;
};
