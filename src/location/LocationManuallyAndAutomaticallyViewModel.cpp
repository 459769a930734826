#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "platform/SettingsKeys.h"
#include "shell/components/Theme.h"

#include "platform/AppStorage.h"
#include "location/CalculationSettingsReset.h"
#include "location/CitiesController.h"
#include "platform/Clock.h"
#include "engine/DarkModeManager.h"
#include "platform/DeviceLocationManager.h"
#include "location/HomeFunctions.h"
#include "location/LocationDataManager.h"
#include "location/NetworkManager.h"
#include "location/RecentLocations.h"
#include "location/ReverseGeocoder.h"
#include "platform/SettingsStore.h"
#include "location/SharedLocationObjects.h"
#include "location/StoredPlace.h"

#include <QDebug>
#include <QFile>

namespace {

QPointer<LocationDataManager> g_locationData;
QPointer<DeviceLocationManager> g_saveManager;

void log(const QString &line) { qInfo().noquote() << line; }

using Authorization = DeviceLocationManager::Authorization;

} // namespace

void LocationManuallyAndAutomaticallyViewModel::setLocationServices(LocationDataManager *locationData,
                                                                    DeviceLocationManager *saveManager)
{
    g_locationData = locationData;
    g_saveManager = saveManager;
}

LocationManuallyAndAutomaticallyViewModel::LocationManuallyAndAutomaticallyViewModel(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_lookCustomization(new AppStorage(Keys::LookCustomization, this))
    , m_networkDevice(new AppStorage(QString::fromLatin1(NetworkManager::kNetworkKey), AppStorage::Bool, false, this))
    , m_alertSettingParameters(new AppStorage(QString::fromLatin1(PlaceKeys::alertSettingParameters),
                                              AppStorage::Bool, false, this))
{
    connect(m_networkDevice, &AppStorage::valueChanged, this,
            &LocationManuallyAndAutomaticallyViewModel::followNetworkFlag);
    connect(m_alertSettingParameters, &AppStorage::valueChanged, this,
            &LocationManuallyAndAutomaticallyViewModel::isAlertMSGSettingsChanged);

    m_timerCity.setInterval(kTickMs);
    m_timerCity.setTimerType(Qt::PreciseTimer);
    connect(&m_timerCity, &QTimer::timeout, this, &LocationManuallyAndAutomaticallyViewModel::tick);

    DeviceLocationManager *manager = locationData().locationManager();
    m_watchedManager = manager;
    connect(manager, &DeviceLocationManager::authorizationChanged, this, [this] { readAuthorization(false); });
    // A fix that comes while the screen is shown is taken at once, so that the
    // locate-automatically button does not wait for the next tick.
    connect(manager, &DeviceLocationManager::failed, this, [this] {
        if (m_hasFix || m_fixFailed)
            return;
        m_fixFailed = true;
        emit automaticPanelChanged();
    });
    connect(manager, &DeviceLocationManager::locationsUpdated, this, [this] {
        if (m_fixFailed) {
            m_fixFailed = false;
            emit automaticPanelChanged();
        }
        if (m_hasFix || !takeFix())
            return;
        if (m_network && m_cityNameLocation.isEmpty())
            getCityAndCountry(m_yourLatitude, m_yourLongitude, [](const auto &, const auto &) {});
    });
}

LocationManuallyAndAutomaticallyViewModel::~LocationManuallyAndAutomaticallyViewModel()
{
    m_timerCity.stop();
}

SettingsStore *LocationManuallyAndAutomaticallyViewModel::store() const
{
    return SettingsStore::standard();
}

LocationDataManager &LocationManuallyAndAutomaticallyViewModel::locationData() const
{
    return g_locationData ? *g_locationData : sharedLocationDataManager();
}

DeviceLocationManager &LocationManuallyAndAutomaticallyViewModel::saveManager() const
{
    return g_saveManager ? *g_saveManager : sharedLocationManager();
}

// --- The manual field ------------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::setYourLocationManually(const QString &text)
{
    if (text.contains(u'\n') || text.contains(u'\r')) {
        emit focusReleaseRequested();
        return;
    }
    if (text == m_yourLocationManually)
        return;
    m_yourLocationManually = text;
    CitiesController &cities = CitiesController::sharedCitiesController();
    m_cities.search(text, cities);
    m_citiesUnreadable = cities.lastQueryFailed();
    emit yourLocationManuallyChanged();
}

void LocationManuallyAndAutomaticallyViewModel::fieldTapped()
{
    if (m_heightBorder == 3.0)
        return;
    m_textFieldBorderColor = Theme::accentColor();
    m_heightBorder = 3.0;
    emit fieldChanged();
}

// --- Look ------------------------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::applyColors()
{
    m_theme = m_lookCustomization->toInt();
    const Theme::Palette theme = Theme::palette(m_darkLight->toInt(), m_theme);
    m_textColor = theme.textColor;
    m_imageClose = theme.closeImage;
    if (m_theme == 2 || m_theme == 3)
        m_backgroundImage = Theme::lookImage(theme.dark, int(m_theme));
    // The plain colour also lies under the pictures of the other looks, so that the
    // screen never shows through to the one below it.
    m_backgroundColor = theme.plainBackgroundColor;
    emit colorsChanged();
}

QString LocationManuallyAndAutomaticallyViewModel::backgroundImageSource() const
{
    if (m_theme == 1 || m_backgroundImage.isEmpty())
        return {};
    for (const char *extension : {".svg", ".png", ".jpg"}) {
        const QString path = QStringLiteral(":/images/") + m_backgroundImage + QLatin1String(extension);
        if (QFile::exists(path))
            return QStringLiteral("qrc") + path;
    }
    return {};
}

// --- Appearing, the network flag and the location access ---------------------------

void LocationManuallyAndAutomaticallyViewModel::appear()
{
    SettingsStore &s = *store();
    // Country names come from the default column until the next city search.
    s.setString(Keys::KeyDetectedLanguage.key, QStringLiteral("city_name"));
    loadRecentLocations();

    NetworkManager().startMonitoring();
    m_network = s.boolValue(QString::fromLatin1(NetworkManager::kNetworkKey));
    if (m_network && takeFix()) {
        const double latitude = m_yourLatitude;
        const double longitude = m_yourLongitude;
        std::unique_ptr<ReverseGeocoder> geocoder = ReverseGeocoder::create();
        geocoder->reverseGeocode(latitude, longitude, this,
                                 [this](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
            if (error) {
                log(QStringLiteral("Reverse geocoding failed with error: ") + error->description);
                return;
            }
            if (placemarks.isEmpty()) {
                log(QStringLiteral("No placemark found"));
                return;
            }
            setNames(placemarks.first().locality.value_or(QString()), placemarks.first().country.value_or(QString()));
        });
        if (m_cityNameLocation.isEmpty()) {
            locationData().placemarkCityCountry(latitude, longitude,
                [this](const std::optional<QString> &city, const std::optional<QString> &country,
                       const std::optional<GeocodingError> &error) {
                if (error) {
                    log(QStringLiteral("Error: ") + error->description);
                } else if (city && country) {
                    log(QStringLiteral("$$$ City: ") + *city + QStringLiteral(", Country: ") + *country);
                    setNames(*city, *country);
                } else {
                    log(QStringLiteral("Unable to determine city and country."));
                }
            }, this);
        }
        if (m_cityNameLocation.isEmpty()) {
            getCityAndCountry(latitude, longitude,
                              [](const std::optional<QString> &city, const std::optional<QString> &country) {
                if (city && country)
                    log(QStringLiteral("City: ") + *city + QStringLiteral(", Country: ") + *country);
                else
                    log(QStringLiteral("Unable to retrieve city and country."));
            });
        }
    }

    DarkModeManager(&s).updateScheduledDarkMode();
    applyColors();
    readAuthorization(true);

    // Nobody has answered for location access yet, or access is granted but no fix has
    // come: ask, so that a fix can arrive while the screen is shown.
    const Authorization status = locationData().locationManager()->authorizationStatus();
    if (status == Authorization::NotDetermined || (status == Authorization::AuthorizedWhenInUse && !m_hasFix))
        locationData().checkLocationAuthorization();

    emit automaticPanelChanged();
    if (!m_timerCity.isActive())
        m_timerCity.start();
}

void LocationManuallyAndAutomaticallyViewModel::disappear()
{
    m_timerCity.stop();
}

void LocationManuallyAndAutomaticallyViewModel::readAuthorization(bool onAppear)
{
    const Authorization status = locationData().locationManager()->authorizationStatus();
    m_authorization = int(status);
    switch (status) {
    case Authorization::Restricted:
    case Authorization::Denied:
        m_locationDenied = true;
        if (onAppear)
            log(QStringLiteral("Current location data was restricted or denied."));
        break;
    case Authorization::AuthorizedWhenInUse:
        if (onAppear) {
            store()->setBool(QString::fromLatin1(PlaceKeys::locationPermissionDenied), false);
        }
        m_locationDenied = false;
        break;
    default:
        break;
    }
    emit automaticPanelChanged();
}

void LocationManuallyAndAutomaticallyViewModel::followNetworkFlag()
{
    NetworkManager().startMonitoring();
    m_network = store()->boolValue(QString::fromLatin1(NetworkManager::kNetworkKey));
    if (m_network && !m_hasFix)
        takeFix();
    emit automaticPanelChanged();
}

LocationManuallyAndAutomaticallyViewModel::AutomaticPanel
LocationManuallyAndAutomaticallyViewModel::automaticPanel() const
{
    if (!m_network)
        return NoNetwork;
    switch (Authorization(m_authorization)) {
    case Authorization::Restricted:
    case Authorization::Denied:
        return AccessDenied;
    case Authorization::NotDetermined:
        return m_fixFailed && !m_hasFix ? NoFix : NotDetermined;
    case Authorization::AuthorizedWhenInUse:
        return m_fixFailed && !m_hasFix ? NoFix : WhenInUse;
    default:
        return Waiting;
    }
}

bool LocationManuallyAndAutomaticallyViewModel::buttonAutolocation() const
{
    // Without a fix there is no place to save; with access denied the button opens the
    // application's settings instead.
    return !m_network || (!m_locationDenied && !m_hasFix);
}

// --- The device fix and its names ----------------------------------------------------

bool LocationManuallyAndAutomaticallyViewModel::takeFix()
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
        emit fixChanged();
        emit automaticPanelChanged();
    }
    return m_hasFix;
}

void LocationManuallyAndAutomaticallyViewModel::setNames(const QString &city, const QString &countryName)
{
    // Every answer is kept under the name the place will be saved with.
    const QString country = substituteCountryName(countryName);
    if (city == m_cityNameLocation && country == m_countryNameLocation)
        return;
    m_cityNameLocation = city;
    m_countryNameLocation = country;
    emit placeNameChanged();
}

QString LocationManuallyAndAutomaticallyViewModel::substituteCountryName(const QString &countryName)
{
    return countryName.isEmpty() ? countryName : StoredPlace::substituteCountryName(countryName);
}

QString LocationManuallyAndAutomaticallyViewModel::placeText() const
{
    if (m_cityNameLocation.isEmpty())
        return QStringLiteral("...");
    if (m_countryNameLocation.isEmpty())
        return m_cityNameLocation;
    return CitySearchModel::joinNames(m_cityNameLocation, m_countryNameLocation);
}

void LocationManuallyAndAutomaticallyViewModel::getCityAndCountry(double latitude, double longitude,
                                                                  CityCountryCompletion completion)
{
    std::unique_ptr<ReverseGeocoder> geocoder = ReverseGeocoder::create();
    geocoder->reverseGeocode(latitude, longitude, this,
                             [this, completion](const QList<Placemark> &placemarks,
                                                const std::optional<GeocodingError> &error) {
        if (error) {
            log(QStringLiteral("Reverse geocoding error: ") + error->description);
            completion(std::nullopt, std::nullopt);
            return;
        }
        if (placemarks.isEmpty()) {
            log(QStringLiteral("No placemark found."));
            completion(std::nullopt, std::nullopt);
            return;
        }
        const QString city = placemarks.first().locality.value_or(QString());
        const QString country = placemarks.first().country.value_or(QString());
        setNames(city, country);
        completion(city, country);
    });
}

void LocationManuallyAndAutomaticallyViewModel::tick()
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
        locationData().placemarkCityCountry(latitude, longitude,
            [this](const std::optional<QString> &city, const std::optional<QString> &country,
                   const std::optional<GeocodingError> &error) {
            if (error)
                log(QStringLiteral("Error: ") + error->description);
            else if (city && country)
                setNames(*city, *country);
            else
                log(QStringLiteral("Unable to determine city and country."));
        }, this);

        ReverseGeocoder::create()->reverseGeocode(latitude, longitude, this,
            [this](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
            if (const std::optional<Placemark> first = firstPlacemarkOrPrintWhy(placemarks, error))
                setNames(first->locality.value_or(QString()), first->country.value_or(QString()));
        });

        getCityAndCountry(latitude, longitude, [](const auto &, const auto &) {});

        ReverseGeocoder::create()->reverseGeocode(latitude, longitude, this,
            [this](const QList<Placemark> &placemarks, const std::optional<GeocodingError> &error) {
            const std::optional<Placemark> nearest = nearestPlacemarkOrPrintWhy(placemarks, error);
            if (!nearest)
                return;
            const Placemark &first = *nearest;
            QString city = m_cityNameLocation;
            QString country = m_countryNameLocation;
            if (first.locality)
                city = *first.locality;
            else
                log(QStringLiteral("City information not available."));
            if (first.country)
                country = *first.country;
            else
                log(QStringLiteral("country information not available."));
            setNames(city, country);
        });
    }
}

// --- Saving a place ------------------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::setClickedLocation(bool clicked)
{
    if (m_clickedLocation == clicked)
        return;
    m_clickedLocation = clicked;
    emit clickedLocationChanged();
}

void LocationManuallyAndAutomaticallyViewModel::saveAutomaticLocation()
{
    SettingsStore &s = *store();
    if (m_locationDenied) {
        HomeFunctions(&s).openAppSettings();
        emit dismissRequested();
        return;
    }
    // A place at 0, 0 saved as a success would compute every time for the open sea.
    if (!m_hasFix) {
        log(QStringLiteral("No location fix yet: the place is not saved."));
        return;
    }
    setClickedLocation(true);

    // The place about to be replaced is filed first, once per showing, so that the
    // recent slot keeps its own offset.
    if (m_indexRecentLocation == 0) {
        RecentLocations(&s).fileCurrentPlace();
        m_indexRecentLocation = 1;
    }
    StoredPlace::AutomaticFix fix;
    fix.latitude = m_yourLatitude;
    fix.longitude = m_yourLongitude;
    fix.altitude = m_yourAltitude;
    fix.cityName = m_cityNameLocation;
    fix.countryName = substituteCountryName(m_countryNameLocation);
    fix.fileReplacedPlace = false;
    if (StoredPlace(&s).saveAutomaticLocation(fix, saveManager()) == PlaceChange::Finished)
        emit dismissRequested();
}

void LocationManuallyAndAutomaticallyViewModel::restoreRecentLocation(int slot)
{
    if (RecentLocations(store()).restoreRecentLocation(slot) == PlaceChange::Finished)
        emit dismissRequested();
}

void LocationManuallyAndAutomaticallyViewModel::deleteRecentLocation(int slot)
{
    RecentLocations(store()).deleteRecentPlace(slot);
    removeRecentIndex(slot);
}

void LocationManuallyAndAutomaticallyViewModel::removeRecentIndex(int slot)
{
    m_recent.removeSlot(slot);
}

void LocationManuallyAndAutomaticallyViewModel::loadRecentLocations()
{
    m_recent.load(RecentLocations(store()).recentLocationSlots(), *store(),
                  CitiesController::sharedCitiesController());
}

bool LocationManuallyAndAutomaticallyViewModel::isAlertMSGSettings() const
{
    return m_alertSettingParameters->toBool();
}

void LocationManuallyAndAutomaticallyViewModel::resetCalculationSettings()
{
    CalculationSettingsReset(store()).resetCalculationSettings(m_clickedLocation);
    setClickedLocation(false);
    emit dismissRequested();
}

void LocationManuallyAndAutomaticallyViewModel::keepCalculationSettings()
{
    CalculationSettingsReset(store()).keepCalculationSettings(m_clickedLocation);
    setClickedLocation(false);
    emit dismissRequested();
}

void LocationManuallyAndAutomaticallyViewModel::close()
{
    emit dismissRequested();
}
