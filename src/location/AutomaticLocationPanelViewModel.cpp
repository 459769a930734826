#include "location/AutomaticLocationPanelViewModel.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "location/CitySearchModel.h"
#include "platform/DeviceLocationManager.h"
#include "location/HomeFunctions.h"
#include "location/LocationDataManager.h"
#include "location/NetworkManager.h"
#include "platform/SettingsStore.h"
#include "location/SharedLocationObjects.h"
#include "location/StoredPlace.h"

namespace {

QPointer<LocationDataManager> g_locationData;
QPointer<DeviceLocationManager> g_saveManager;

using Authorization = DeviceLocationManager::Authorization;

} // namespace

void AutomaticLocationPanelViewModel::setLocationServices(LocationDataManager *locationData,
                                                          DeviceLocationManager *saveManager)
{
    g_locationData = locationData;
    g_saveManager = saveManager;
}

AutomaticLocationPanelViewModel::AutomaticLocationPanelViewModel(QObject *parent)
    : QObject(parent)
    , m_networkDevice(new AppStorage(QString::fromLatin1(NetworkManager::kNetworkKey), AppStorage::Bool, false, this))
{
    connect(m_networkDevice, &AppStorage::valueChanged, this, &AutomaticLocationPanelViewModel::followNetworkFlag);

    m_timerCity.setInterval(kTickMs);
    m_timerCity.setTimerType(Qt::PreciseTimer);
    connect(&m_timerCity, &QTimer::timeout, this, &AutomaticLocationPanelViewModel::tick);

    LocationDataManager &data = locationData();
    DeviceLocationManager *manager = data.locationManager();
    connect(manager, &DeviceLocationManager::authorizationChanged, this, [this] { readAuthorization(false); });
    connect(&data, &LocationDataManager::positionNotFoundChanged, this,
            &AutomaticLocationPanelViewModel::automaticPanelChanged);
    // A fix that comes while the screen is shown is taken at once, so that the
    // locate-automatically button does not wait for the next tick.
    connect(manager, &DeviceLocationManager::locationsUpdated, this, [this] {
        if (m_hasFix || !takeFix())
            return;
        if (m_network && m_cityNameLocation.isEmpty())
            nameFromGeocoder(m_yourLatitude, m_yourLongitude);
    });
}

AutomaticLocationPanelViewModel::~AutomaticLocationPanelViewModel()
{
    m_timerCity.stop();
}

SettingsStore *AutomaticLocationPanelViewModel::store() const
{
    return SettingsStore::standard();
}

LocationDataManager &AutomaticLocationPanelViewModel::locationData()
{
    return g_locationData ? *g_locationData : sharedLocationDataManager();
}

DeviceLocationManager &AutomaticLocationPanelViewModel::saveManager() const
{
    return g_saveManager ? *g_saveManager : sharedLocationManager();
}

// --- Naming the place ----------------------------------------------------------------

// A part the answer lacks keeps the name already known.
void AutomaticLocationPanelViewModel::nameFromGeocoder(double latitude, double longitude)
{
    ReverseGeocoder::create()->reverseGeocode(latitude, longitude, this,
        [this](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
        if (const std::optional<Placemark> first = namingPlacemark(placemarks, error))
            setNames(first->locality.value_or(m_cityNameLocation), first->country.value_or(m_countryNameLocation));
    });
}

// A failure of this lookup is said by the reverse lookups made with it.
void AutomaticLocationPanelViewModel::nameFromPlacemarkLookup(double latitude, double longitude)
{
    locationData().placemarkCityCountry(latitude, longitude,
        [this](const std::optional<QString> &city, const std::optional<QString> &country,
               const std::optional<GeocodingError> &) {
        if (city && country)
            setNames(*city, *country);
    }, this);
}

// --- Appearing, the network flag and the location access ---------------------------

void AutomaticLocationPanelViewModel::appear()
{
    SettingsStore &s = *store();
    NetworkManager().startMonitoring();
    m_network = s.boolValue(QString::fromLatin1(NetworkManager::kNetworkKey));
    if (m_network && takeFix()) {
        const double latitude = m_yourLatitude;
        const double longitude = m_yourLongitude;
        nameFromGeocoder(latitude, longitude);
        // The lookups below name the place too; a failure of theirs is the one just said.
        if (m_cityNameLocation.isEmpty())
            nameFromPlacemarkLookup(latitude, longitude);
    }

    readAuthorization(true);

    // Nobody has answered for location access yet: the user is asked first, and the
    // lookup waits for the answer. Access granted but no fix yet: a lookup, so that a fix
    // can arrive while the screen is shown. The screen is where the user looks for the
    // device's place, whatever place is stored.
    const Authorization status = locationData().locationManager()->authorizationStatus();
    if (status == Authorization::NotDetermined)
        setPositionQuestion(true);
    else if (status == Authorization::AuthorizedWhenInUse && !m_hasFix)
        locationData().requestFix(this);

    emit automaticPanelChanged();
    if (!m_timerCity.isActive())
        m_timerCity.start();
}

void AutomaticLocationPanelViewModel::disappear()
{
    m_timerCity.stop();
}

void AutomaticLocationPanelViewModel::readAuthorization(bool onAppear)
{
    const Authorization status = locationData().locationManager()->authorizationStatus();
    m_authorization = int(status);
    switch (status) {
    case Authorization::Restricted:
    case Authorization::Denied:
        m_locationDenied = true;
        if (onAppear)
            qCInfo(lcLocation) << "Location permission refused: the place cannot be found automatically.";
        break;
    case Authorization::AuthorizedWhenInUse:
        if (onAppear)
            store()->setBool(QString::fromLatin1(PlaceKeys::locationPermissionDenied), false);
        m_locationDenied = false;
        break;
    default:
        break;
    }
    // Decided meanwhile (on the application's page of its permissions): nothing is left
    // to ask, and a grant starts the lookup the screen waited for.
    if (m_positionQuestion && status != Authorization::NotDetermined) {
        setPositionQuestion(false);
        if (status == Authorization::AuthorizedWhenInUse && !m_hasFix)
            locationData().requestFix(this);
    }
    emit automaticPanelChanged();
}

void AutomaticLocationPanelViewModel::setPositionQuestion(bool shown)
{
    if (shown == m_positionQuestion)
        return;
    m_positionQuestion = shown;
    emit positionQuestionChanged();
}

void AutomaticLocationPanelViewModel::answerPositionQuestion(bool allow)
{
    if (!m_positionQuestion)
        return;
    setPositionQuestion(false);
    LocationDataManager &data = locationData();
    DeviceLocationManager *manager = data.locationManager();
    // Only an open question records an answer: a decision made elsewhere stands.
    if (manager->authorizationStatus() != Authorization::NotDetermined)
        return;
    if (allow) {
        // The lookup follows the grant.
        data.requestFix(this);
        store()->setBool(QString::fromLatin1(PlaceKeys::locationPermissionDenied), false);
        manager->setUserAuthorization(Authorization::AuthorizedWhenInUse);
    } else {
        qCInfo(lcLocation) << "Location access not allowed: the place is chosen from the city search.";
        manager->setUserAuthorization(Authorization::Denied);
        emit searchRequested();
    }
    readAuthorization(false);
}

void AutomaticLocationPanelViewModel::followNetworkFlag()
{
    NetworkManager().startMonitoring();
    m_network = store()->boolValue(QString::fromLatin1(NetworkManager::kNetworkKey));
    if (m_network && !m_hasFix)
        takeFix();
    emit automaticPanelChanged();
}

AutomaticLocationPanelViewModel::AutomaticPanel AutomaticLocationPanelViewModel::automaticPanel() const
{
    if (!m_network)
        return NoNetwork;
    switch (Authorization(m_authorization)) {
    case Authorization::Restricted:
    case Authorization::Denied:
        return AccessDenied;
    case Authorization::NotDetermined:
        return NotDetermined;
    case Authorization::AuthorizedWhenInUse:
        return locationData().positionNotFound() && !m_hasFix ? NoFix : WhenInUse;
    default:
        return Waiting;
    }
}

bool AutomaticLocationPanelViewModel::buttonAutolocation() const
{
    // Without a fix there is no place to save; with access denied the button opens the
    // application's settings instead.
    return !m_network || (!m_locationDenied && !m_hasFix);
}

// --- The device fix and its names ----------------------------------------------------

bool AutomaticLocationPanelViewModel::takeFix()
{
    const std::optional<PositionFix> fix = locationData().locationManager()->location();
    const bool had = m_hasFix;
    const double latitude = m_yourLatitude;
    const double longitude = m_yourLongitude;
    m_hasFix = fix.has_value();
    m_yourLatitude = fix ? fix->latitude : 0.0;
    m_yourLongitude = fix ? fix->longitude : 0.0;
    m_yourAltitude = fix && fix->altitude ? *fix->altitude : 0.0;
    if (had != m_hasFix || latitude != m_yourLatitude || longitude != m_yourLongitude) {
        m_namingFailureSaid.clear();
        emit fixChanged();
        emit automaticPanelChanged();
    }
    return m_hasFix;
}

void AutomaticLocationPanelViewModel::setNames(const QString &city, const QString &countryName)
{
    // Every answer is kept under the name the place will be saved with.
    const QString country = substituteCountryName(countryName);
    if (city == m_cityNameLocation && country == m_countryNameLocation)
        return;
    m_cityNameLocation = city;
    m_countryNameLocation = country;
    m_namingFailureSaid.clear();
    emit placeNameChanged();
}

std::optional<Placemark> AutomaticLocationPanelViewModel::namingPlacemark(const QList<Placemark> &placemarks,
                                                                          const std::optional<GeocodingError> &error)
{
    if (!error && !placemarks.isEmpty())
        return placemarks.first();
    QString why;
    if (!error)
        why = QStringLiteral("No place found at the position.");
    else if (error->code == GeocodingError::kNetwork)
        why = QStringLiteral("No internet connection: the place has no name.");
    else
        why = QStringLiteral("Cannot name the place: ") + error->description;
    if (why != m_namingFailureSaid) {
        m_namingFailureSaid = why;
        if (error && error->code != GeocodingError::kNetwork)
            qCWarning(lcLocation).noquote() << why;
        else
            qCInfo(lcLocation).noquote() << why;
    }
    return std::nullopt;
}

QString AutomaticLocationPanelViewModel::substituteCountryName(const QString &countryName)
{
    return countryName.isEmpty() ? countryName : StoredPlace::substituteCountryName(countryName);
}

QString AutomaticLocationPanelViewModel::placeText() const
{
    if (m_cityNameLocation.isEmpty())
        return QStringLiteral("...");
    if (m_countryNameLocation.isEmpty())
        return m_cityNameLocation;
    return CitySearchModel::joinNames(m_cityNameLocation, m_countryNameLocation);
}

void AutomaticLocationPanelViewModel::tick()
{
    m_progressCity += -0.1;
    emit progressCityChanged();
    // The first tick takes the fix; later ticks take it only while none has come.
    if (m_progressCity == 0.0 || !m_hasFix)
        takeFix();

    // Without a fix there is nothing to look up.
    if (m_hasFix && m_cityNameLocation.isEmpty()) {
        const double latitude = m_yourLatitude;
        const double longitude = m_yourLongitude;
        // One request of each kind per tick: asking the geocoder again for the same
        // point would only bring the same answer.
        nameFromPlacemarkLookup(latitude, longitude);
        nameFromGeocoder(latitude, longitude);
    }
}

// --- Saving the device's place ---------------------------------------------------------

void AutomaticLocationPanelViewModel::saveAutomaticLocation()
{
    SettingsStore &s = *store();
    if (m_locationDenied) {
        HomeFunctions(&s).openAppSettings();
        emit dismissRequested();
        return;
    }
    // A place at 0, 0 saved as a success would compute every time for the open sea.
    if (!m_hasFix) {
        qCInfo(lcLocation) << "No position yet: the place is not saved.";
        return;
    }
    emit automaticSaveStarted();

    StoredPlace::AutomaticFix fix;
    fix.latitude = m_yourLatitude;
    fix.longitude = m_yourLongitude;
    fix.altitude = m_yourAltitude;
    fix.cityName = m_cityNameLocation;
    fix.countryName = substituteCountryName(m_countryNameLocation);
    // The place about to be replaced is filed once per showing, with its own offset, in the
    // commit of the new place.
    fix.fileReplacedPlace = m_indexRecentLocation == 0;
    m_indexRecentLocation = 1;
    if (StoredPlace(&s).saveAutomaticLocation(fix, saveManager()) == PlaceChange::Finished)
        emit placeSaved();
}
