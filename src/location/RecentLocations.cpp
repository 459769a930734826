#include "location/RecentLocations.h"
#include "platform/LogCategories.h"

#include "platform/SettingsStore.h"

#include <QDebug>
#include <QPair>
#include <QSet>
#include <algorithm>
#include <limits>

using PlaceKeys::key;

namespace {

QString slotKey(const char *prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

constexpr char kCity[] = "city_country_recent_";
constexpr char kCode[] = "code_country_recent_";
constexpr char kLatitude[] = "latitude_recent_";
constexpr char kLongitude[] = "longitude_recent_";
constexpr char kUtcOffset[] = "utc_offset_recent_";
constexpr char kAltitude[] = "altitude_recent_";
constexpr char kTimeZone[] = "time_zone_recent_";
constexpr char kIsDst[] = "is_dst_offset_recent_";

} // namespace

QStringList RecentLocations::slotKeyPrefixes()
{
    QStringList prefixes;
    for (const char *prefix : {kCity, kCode, kLatitude, kLongitude, kUtcOffset, kAltitude, kTimeZone, kIsDst})
        prefixes.append(QLatin1String(prefix));
    return prefixes;
}

RecentLocations::RecentLocations(SettingsStore *store)
    : m_store(store ? store : SettingsStore::standard())
{
}

void RecentLocations::saveRecentLocation()
{
    using namespace PlaceKeys;
    const qint64 index = m_store->intValue(key(kIndexKey));
    // Slot numbers are ints everywhere else; an index beyond that range is corrupt.
    if (index < 0 || index > std::numeric_limits<int>::max()) {
        qCWarning(lcLocation) << "Invalid recent location index, place not saved";
        return;
    }
    const int n = int(index);
    m_store->setString(slotKey(kCity, n), m_store->string(key(cityCountry)));
    m_store->setString(slotKey(kCode, n), m_store->string(key(codeCountry)));
    m_store->setDouble(slotKey(kLatitude, n), m_store->doubleValue(key(PlaceKeys::latitude)));
    m_store->setDouble(slotKey(kLongitude, n), m_store->doubleValue(key(PlaceKeys::longitude)));
    m_store->setDouble(slotKey(kUtcOffset, n), m_store->doubleValue(key(utcOffset)));
    m_store->setDouble(slotKey(kAltitude, n), m_store->doubleValue(key(PlaceKeys::altitude)));
    m_store->setString(slotKey(kTimeZone, n), m_store->string(key(PlaceKeys::timeZone)));
    m_store->setBool(slotKey(kIsDst, n), m_store->boolValue(key(isDstOffset)));
}

void RecentLocations::fileCurrentPlace()
{
    const qint64 index = m_store->intValue(key(kIndexKey));
    // A missing index reads 0 here, as everywhere; the first-open value is -1.
    m_store->setInt(key(kIndexKey), std::max<qint64>(index, -1) + 1);
    saveRecentLocation();
}

std::optional<RecentPlace> RecentLocations::slot(int n) const
{
    if (n < 0)
        return std::nullopt;
    const double latitude = m_store->doubleValue(slotKey(kLatitude, n));
    if (latitude == 0.0)
        return std::nullopt;
    RecentPlace place;
    place.slot = n;
    place.city = m_store->string(slotKey(kCity, n));
    place.countryCode = m_store->string(slotKey(kCode, n));
    place.latitude = latitude;
    place.longitude = m_store->doubleValue(slotKey(kLongitude, n));
    place.utcOffset = m_store->doubleValue(slotKey(kUtcOffset, n));
    place.altitude = m_store->doubleValue(slotKey(kAltitude, n));
    place.timeZone = m_store->string(slotKey(kTimeZone, n));
    place.isDstOffset = m_store->boolValue(slotKey(kIsDst, n));
    return place;
}

QList<RecentPlace> RecentLocations::recentPlaces() const
{
    QList<RecentPlace> places;
    const qint64 newest = std::min<qint64>(m_store->intValue(key(kIndexKey)),
                                           std::numeric_limits<int>::max());
    QSet<QPair<QString, QString>> seen;
    for (qint64 n = newest; n >= 0 && places.size() < kMaxListed; --n) {
        const std::optional<RecentPlace> place = slot(int(n));
        if (!place)
            continue;
        const QPair<QString, QString> identity(place->city, place->countryCode);
        if (seen.contains(identity))
            continue;
        seen.insert(identity);
        places.append(*place);
    }
    return places;
}

QList<int> RecentLocations::recentLocationSlots() const
{
    QList<int> slotNumbers;
    for (const RecentPlace &place : recentPlaces())
        slotNumbers.append(place.slot);
    return slotNumbers;
}

PlaceChange RecentLocations::restoreRecentLocation(int n)
{
    using namespace PlaceKeys;
    m_store->setString(key(cityCountry), m_store->string(slotKey(kCity, n)));
    m_store->setString(key(codeCountry), m_store->string(slotKey(kCode, n)));
    m_store->setDouble(key(PlaceKeys::latitude), m_store->doubleValue(slotKey(kLatitude, n)));
    m_store->setDouble(key(PlaceKeys::longitude), m_store->doubleValue(slotKey(kLongitude, n)));
    m_store->setDouble(key(utcOffset), m_store->doubleValue(slotKey(kUtcOffset, n)));
    m_store->setDouble(key(PlaceKeys::altitude), m_store->doubleValue(slotKey(kAltitude, n)));
    m_store->setString(key(PlaceKeys::timeZone), m_store->string(slotKey(kTimeZone, n)));
    m_store->setBool(key(isDstOffset), m_store->boolValue(slotKey(kIsDst, n)));

    m_store->setString(key(kindLocation), QString::fromLatin1(PlaceValues::kindRecent));
    m_store->setString(key(imagePosition), QString::fromLatin1(PlaceValues::imagePushPin));
    m_store->setString(key(locationMode), QString::fromLatin1(PlaceValues::manually));
    m_store->setInt(key(firstLatitude), 0);
    m_store->setInt(key(firstLongitude), 0);

    StoredPlace place(m_store);
    if (place.raiseResetQuestionIfNeeded())
        return PlaceChange::AwaitingResetAnswer;

    // The old alarms stay armed until the save replaces them in one write.
    qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
    m_store->setInt(key(saveAlarmState), 1);
    place.raiseNewPlaceFlags();
    m_store->setBool(key(permissionToGoManuallyLocation), false);
    m_store->setBool(key(locationPermissionDenied), false);
    return PlaceChange::Finished;
}

void RecentLocations::deleteRecentLocation(int n)
{
    for (const char *prefix : {kCity, kCode, kLatitude, kLongitude, kUtcOffset, kAltitude, kTimeZone, kIsDst})
        m_store->remove(slotKey(prefix, n));
}

void RecentLocations::deleteRecentPlace(int n)
{
    const std::optional<RecentPlace> place = slot(n);
    if (!place) {
        deleteRecentLocation(n);
        return;
    }
    const qint64 newest = std::min<qint64>(m_store->intValue(key(kIndexKey)),
                                           std::numeric_limits<int>::max());
    for (qint64 other = std::max<qint64>(newest, n); other >= 0; --other) {
        const std::optional<RecentPlace> copy = slot(int(other));
        if (copy && copy->city == place->city && copy->countryCode == place->countryCode)
            deleteRecentLocation(int(other));
    }
}
