/*
 * Applies small operations to the settings store it is given: a re-arm request, the calculation
 * method of the stored place, the previous position and the test for a move. Both method writers
 * resolve the stored city to its default name through a short-lived CitiesController, take the
 * method for that name from DefaultCalculationMethod, and collect index and name in one
 * SettingsChanges. The one state shared between instances is the settings-page opener, kept behind
 * a mutex for the whole process.
 */
#include "location/HomeFunctions.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "platform/Clock.h"
#include "engine/DefaultCalculationMethod.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Held for each read or replacement of the opener below, but not while the opener runs.
QMutex openerMutex;
HomeFunctions::SettingsOpener &installedOpener()
{
    // Built on first use, so it can be installed at any point of start-up; it starts empty.
    static HomeFunctions::SettingsOpener opener;
    return opener;
}

} // namespace

// The store is not owned and must outlive this object; null selects the standard one.
HomeFunctions::HomeFunctions(SettingsStore *store, const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

namespace {

// Each call makes a new controller, so the kept results of the shared one are not disturbed.
std::unique_ptr<CitiesController> openCities(const QString &path)
{
    return path.isEmpty() ? std::make_unique<CitiesController>() : std::make_unique<CitiesController>(path);
}

} // namespace

void HomeFunctions::deleteAllOldAlarms()
{
    // Nothing is removed here: the seven-day save replaces the pending set in one write,
    // so a kill before it leaves the previous week armed.
    qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
    const QString counter = Keys::PermissionAutoRefreshHomeValue.key;
    m_store->setInt(counter, nextCount(m_store->intValue(counter)));
    m_store->setInt(Keys::SaveAlarmState.key, 1);
}

void HomeFunctions::setAppSettingsOpener(SettingsOpener opener)
{
    QMutexLocker lock(&openerMutex);
    installedOpener() = std::move(opener);
}

void HomeFunctions::openAppSettings()
{
    SettingsOpener opener;
    {
        QMutexLocker lock(&openerMutex);
        // Copied under the lock and called after its release: QMutex is not recursive, so an
        // opener that installed another one would otherwise deadlock.
        opener = installedOpener();
    }
    // Calling an empty std::function throws, hence the test.
    if (!opener)
        return;
    const bool opened = opener();
    qCInfo(lcDevice).noquote() << QStringLiteral("Settings opened: ") + QLatin1String(opened ? "true" : "false");
}

QString HomeFunctions::saveDefaultCalculationMethod()
{
    SettingsChanges changes(*m_store);
    const QString answer = saveDefaultCalculationMethod(changes);
    m_store->write(changes);
    return answer;
}

QString HomeFunctions::saveDefaultCalculationMethod(SettingsChanges &changes)
{
    // Read through the pending changes, so a switch, country or coordinates set earlier in the
    // same batch already count here.
    if (changes.intValue(Keys::DefaultSettingsOnOff.key) != 1)
        return QStringLiteral("no save method");
    const QString country = changes.string(Keys::CodeCountry.key);
    const QString city = openCities(m_citiesDatabasePath)
                             ->defaultCityName(changes.string(Keys::CityCountry.key), country,
                                               changes.doubleValue(Keys::Latitude.key),
                                               changes.doubleValue(Keys::Longitude.key));
    DefaultCalculationMethod methods;
    const QString name = methods.defaultCalculationMethod(country, city);
    // Read after defaultCalculationMethod has run on the same object, so index and name come from
    // one lookup.
    changes.setInt(Keys::PrayerTimesCalculationMethodValueInteger.key, methods.indexM);
    changes.setString(Keys::PrayerTimesCalculationMethod.key, name);
    return QStringLiteral("Save method");
}

bool HomeFunctions::repairTranslatedPlaceMethod()
{
    if (!Keys::CityCountry.exists(m_store) || m_store->intValue(Keys::DefaultSettingsOnOff.key) != 1)
        return false;
    const QString stored = m_store->string(Keys::CityCountry.key);
    const QString country = m_store->string(Keys::CodeCountry.key);
    std::unique_ptr<CitiesController> cities = openCities(m_citiesDatabasePath);
    if (!cities->isOpen())
        return false;
    const QString city = cities->defaultCityName(stored, country, m_store->doubleValue(Keys::Latitude.key),
                                                 m_store->doubleValue(Keys::Longitude.key));
    // Equal names mean the place already has its default name or no row matched; neither needs
    // another method.
    if (city == stored)
        return false;

    // The stored name itself is not replaced, so a translated place gets this far at every start,
    // and the outcome of the write decides the answer.
    SettingsChanges changes(*m_store);
    DefaultCalculationMethod methods;
    const QString name = methods.defaultCalculationMethod(country, city);
    changes.setInt(Keys::PrayerTimesCalculationMethodValueInteger.key, methods.indexM);
    changes.setString(Keys::PrayerTimesCalculationMethod.key, name);
    // The code as every writer of the method stores it: the place's by its row.
    const PlaceMethod method = PlaceCalculationMethod::addForPlace(changes, *cities);
    // A lookup that failed says nothing about the place: the stored choice stays.
    if (method.lookupFailed || m_store->write(changes).isEmpty())
        return false;
    qCInfo(lcSettings).noquote() << QStringLiteral("Method of %1 (stored as %2): %3").arg(city, stored, method.code);
    return true;
}

QString HomeFunctions::prayerDisplayName(const QString &name) const
{
    // The weekday number, not its name in the device language: an Arabic or Turkish
    // device has Fridays too.
    if (name == QLatin1String("Dhuhr") && Clock::instance().now().date().dayOfWeek() == Qt::Friday)
        return QStringLiteral("Jumu'ah");
    return name;
}

// Call this before new coordinates are stored; afterwards it would keep the new position as the
// previous one.
void HomeFunctions::savePreviousLocation()
{
    m_store->setDouble(Keys::PasseLatitude.key, m_store->doubleValue(Keys::Latitude.key));
    m_store->setDouble(Keys::PasseLongitude.key, m_store->doubleValue(Keys::Longitude.key));
}

double HomeFunctions::distanceKm(double latitude1, double longitude1, double latitude2, double longitude2)
{
    constexpr double pi = 3.141592653589793;
    const double phi1 = latitude1 * pi / 180.0;
    const double phi2 = latitude2 * pi / 180.0;
    const double dPhi = (latitude2 - latitude1) * pi / 180.0;
    const double dLambda = (longitude2 - longitude1) * pi / 180.0;
    // The squared sines make the sign of a difference irrelevant and handle the date line: from
    // 179 to -179 on the equator the difference is -358 degrees, which gives the same value as 2
    // degrees, about 222 km.
    const double a = std::sin(dPhi / 2) * std::sin(dPhi / 2)
        + std::cos(phi1) * std::cos(phi2) * std::sin(dLambda / 2) * std::sin(dLambda / 2);
    // Rounding can push a just past 1 for antipodal points.
    const double c = 2.0 * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1.0 - a)));
    return 6371.0 * c;
}

bool HomeFunctions::checkLocationMoved(double latitude1, double longitude1, double latitude2,
                                       double longitude2)
{
    if (m_store->boolValue(Keys::IUseLocation.key))
        return false;
    // Along a meridian, 0.1 degree is about 11.1 km and is no move; 0.2 degree is about 22.2 km
    // and is one.
    const double d = distanceKm(latitude1, longitude1, latitude2, longitude2);
    // NaN coordinates give NaN, which is no move.
    if (!(d >= kMoveThresholdKm))
        return false;
    // Written even if the calling screen has gone by then; only the store must live.
    QPointer<SettingsStore> store(m_store);
    // The application object is the timer's context and the lambda does not capture this, so the
    // HomeFunctions instance may be destroyed during the delay.
    QTimer::singleShot(kMoveDelayMs, QCoreApplication::instance(), [store] {
        if (store)
            store->setBool(Keys::IsTimeCalculationProgress.key, true);
    });
    // True means the write is scheduled; the flag is not yet set when the caller gets the answer.
    return true;
}
