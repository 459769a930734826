#include "location/LocationDataManager.h"
#include "platform/LogCategories.h"

#include "platform/Clock.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"
#include "location/StoredPlace.h"

#include <QLocale>
#include <QPointer>
#include <QTimeZone>
#include <QDebug>

LocationDataManager::LocationDataManager(QObject *parent,
                                         std::unique_ptr<DeviceLocationManager> manager,
                                         std::unique_ptr<ReverseGeocoder> geocoder)
    : QObject(parent)
    , m_locationManager(manager ? std::move(manager) : std::make_unique<DeviceLocationManager>())
    , m_geocoder(geocoder ? std::move(geocoder) : ReverseGeocoder::create())
{
    // A child, so that it follows this object to another thread; still owned here.
    m_locationManager->setParent(this);
    connect(m_locationManager.get(), &DeviceLocationManager::authorizationChanged, this,
            &LocationDataManager::checkLocationAuthorization);
    connect(m_locationManager.get(), &DeviceLocationManager::failed, this, [this](const QString &description) {
        qCWarning(lcLocation).noquote() << "Position unavailable:" << description;
        forgetWaiting();
        setLocating(false);
        setPositionNotFound(true);
    });
    // A fix stays in the location manager; readers take it from there.
    connect(m_locationManager.get(), &DeviceLocationManager::locationsUpdated, this, [this] {
        forgetWaiting();
        setLocating(false);
        setPositionNotFound(false);
    });
    QMetaObject::invokeMethod(this, &LocationDataManager::checkLocationAuthorization,
                              Qt::QueuedConnection);
}

LocationDataManager::~LocationDataManager()
{
    m_locationManager.reset();
}

void LocationDataManager::publish(Authorization status)
{
    if (m_authorizationStatus == status)
        return;
    m_authorizationStatus = status;
    emit authorizationStatusChanged();
}

void LocationDataManager::checkLocationAuthorization()
{
    switch (m_locationManager->authorizationStatus()) {
    case Authorization::NotDetermined:
        publish(Authorization::NotDetermined);
        break;
    case Authorization::Restricted:
        m_fixRequested = false;
        publish(Authorization::Restricted);
        break;
    case Authorization::Denied:
        m_fixRequested = false;
        publish(Authorization::Denied);
        break;
    case Authorization::AuthorizedAlways:
        break;
    case Authorization::AuthorizedWhenInUse:
        publish(Authorization::AuthorizedWhenInUse);
        if (positionWanted()) {
            m_fixRequested = false;
            setPositionNotFound(false);
            setLocating(true);
            m_locationManager->requestLocation();
        }
        break;
    }
}

void LocationDataManager::setPositionNotFound(bool notFound)
{
    if (notFound == m_positionNotFound)
        return;
    m_positionNotFound = notFound;
    emit positionNotFoundChanged();
}

void LocationDataManager::setLocating(bool locating)
{
    if (locating == m_locating)
        return;
    m_locating = locating;
    emit locatingChanged();
}

void LocationDataManager::requestFix(QObject *waiting)
{
    if (!waiting)
        m_waitedUntilAnswered = true;
    else if (!m_waiting.contains(waiting))
        m_waiting.insert(waiting, connect(waiting, &QObject::destroyed, this, [this, waiting] { withdrawFix(waiting); }));
    m_fixRequested = true;
    checkLocationAuthorization();
}

void LocationDataManager::withdrawFix(QObject *waiting)
{
    const auto found = m_waiting.find(waiting);
    if (found == m_waiting.end())
        return;
    disconnect(found.value());
    m_waiting.erase(found);
    if (!m_waiting.isEmpty() || m_waitedUntilAnswered || placeFollowsDevice())
        return;
    m_fixRequested = false;
    if (m_locating) {
        m_locationManager->cancelLocationRequest();
        setLocating(false);
    }
}

void LocationDataManager::forgetWaiting()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_waiting))
        disconnect(connection);
    m_waiting.clear();
    m_waitedUntilAnswered = false;
}

bool LocationDataManager::positionWanted() const
{
    return m_fixRequested || placeFollowsDevice();
}

bool LocationDataManager::placeFollowsDevice()
{
    const SettingsStore *store = SettingsStore::standard();
    return store && store->string(Keys::LocationAutomaticallyManually.key) == QLatin1String(PlaceValues::automatically);
}

void LocationDataManager::placemarkCityCountry(double latitude, double longitude,
                                               PlacemarkCompletion completion, QObject *context)
{
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    m_geocoder->reverseGeocode(
        latitude, longitude, this,
        [completion = std::move(completion), guard, guarded](
            const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
            if (guarded && !guard)
                return;
            if (error) {
                completion(std::nullopt, std::nullopt, error);
                return;
            }
            // A partial placemark (a locality without a country) counts as no answer.
            if (!placemarks.isEmpty() && placemarks.first().locality && placemarks.first().country) {
                completion(placemarks.first().locality, placemarks.first().country, std::nullopt);
                return;
            }
            completion(std::nullopt, std::nullopt, std::nullopt);
        });
}

std::optional<double> LocationDataManager::utcOffsetHours(const QString &timeZoneId)
{
    const std::optional<QTimeZone> zone = ZoneDatabase::zone(timeZoneId);
    if (!zone)
        return std::nullopt;
    return zone->offsetFromUtc(Clock::instance().now()) / 3600.0;
}

int LocationDataManager::isDaylightSavingTime(const QString &timeZoneId)
{
    const std::optional<QTimeZone> zone = ZoneDatabase::zone(timeZoneId);
    if (!zone) {
        qCInfo(lcLocation).noquote() << "Invalid time zone identifier:" << timeZoneId;
        return 2;
    }
    return zone->isDaylightTime(Clock::instance().now()) ? 1 : 0;
}

std::optional<QString> LocationDataManager::currentTimeAtOffset(int hours)
{
    // QTimeZone covers offsets of up to 14 hours either way.
    if (hours < -14 || hours > 14)
        return std::nullopt;
    const QTimeZone zone(hours * 3600);
    if (!zone.isValid())
        return std::nullopt;
    // Latin digits whatever the device language: readers split this text at ':'.
    return QLocale::c().toString(Clock::instance().now().toTimeZone(zone), QStringLiteral("HH:mm"));
}
