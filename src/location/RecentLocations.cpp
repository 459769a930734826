#include "location/RecentLocations.h"
#include "platform/LogCategories.h"

#include "location/Cities.h"
#include "location/CitiesController.h"
#include "location/PlaceCalculationMethod.h"
#include "location/PlaceRecord.h"
#include "platform/NumberedKeys.h"
#include "platform/SettingsChanges.h"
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

void removeRecentSlot(SettingsChanges &changes, int n)
{
    for (const char *prefix : {kCity, kCode, kLatitude, kLongitude, kUtcOffset, kAltitude, kTimeZone, kIsDst})
        changes.remove(slotKey(prefix, n));
}

constexpr qint64 kLastSlotNumber = std::numeric_limits<int>::max();

// The numbers of the slots the file holds any key of, ascending, a slot in part included.
QList<int> heldSlots(const SettingsChanges &record)
{
    return numbersHeld(record, RecentLocations::slotKeyPrefixes());
}

// The stored index, none when the key is absent. A damaged file may hold any number there.
std::optional<qint64> storedIndex(const SettingsChanges &record)
{
    const QString indexKey = key(RecentLocations::kIndexKey);
    return record.contains(indexKey) ? std::optional<qint64>(record.intValue(indexKey)) : std::nullopt;
}

} // namespace

QStringList RecentLocations::slotKeyPrefixes()
{
    QStringList prefixes;
    for (const char *prefix : {kCity, kCode, kLatitude, kLongitude, kUtcOffset, kAltitude, kTimeZone, kIsDst})
        prefixes.append(QLatin1String(prefix));
    return prefixes;
}

RecentLocations::RecentLocations(SettingsStore *store, const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

RecentLocations::RecentLocations(RecentLocations &&) noexcept = default;
RecentLocations::~RecentLocations() = default;

void RecentLocations::saveRecentLocation()
{
    SettingsChanges copy(*m_store);
    const QList<int> held = heldSlots(copy);
    qint64 newest = held.isEmpty() ? -1 : held.last();
    // The index stays on the newest number when that slot is deleted.
    if (const std::optional<qint64> index = storedIndex(copy); index && *index <= kLastSlotNumber)
        newest = std::max(newest, *index);
    if (newest < 0) {
        qCWarning(lcLocation) << "No recent place to copy the place into: none is filed, and the index names none.";
        return;
    }
    addCopyOfPlace(copy, int(newest));
    m_store->write(copy);
}

void RecentLocations::fileCurrentPlace()
{
    SettingsChanges filed(*m_store);
    if (fileCurrentPlace(filed))
        m_store->write(filed);
}

bool RecentLocations::fileCurrentPlace(SettingsChanges &changes) const
{
    const QList<int> held = heldSlots(changes);
    qint64 next = held.isEmpty() ? 0 : qint64(held.last()) + 1;
    // The index keeps its numbers from being taken again after the newest slot is deleted;
    // one that a damage lost, lowered or raised past every slot number only loses that.
    const std::optional<qint64> index = storedIndex(changes);
    if (index && *index < kLastSlotNumber)
        next = std::max(next, *index + 1);
    if (next > kLastSlotNumber) {
        qCWarning(lcLocation).noquote()
            << QStringLiteral("The place %1 is not filed among the recent places: the settings file holds recent "
                              "place %2, and no number is left after it.")
                   .arg(m_store->string(key(PlaceKeys::cityCountry)))
                   .arg(held.last());
        return false;
    }
    // The index and the slot it names are one commit: the list never finds either without the
    // other. The index is the newest slot's number for older readers, and never goes down.
    if (!index || next > *index)
        changes.setInt(key(kIndexKey), next);
    addCopyOfPlace(changes, int(next));
    return true;
}

void RecentLocations::addCopyOfPlace(SettingsChanges &changes, int n) const
{
    using namespace PlaceKeys;
    // The place the store holds: the changes may already hold the place that replaces it.
    changes.setString(slotKey(kCity, n), m_store->string(key(cityCountry)));
    changes.setString(slotKey(kCode, n), m_store->string(key(codeCountry)));
    changes.setDouble(slotKey(kLatitude, n), m_store->doubleValue(key(PlaceKeys::latitude)));
    changes.setDouble(slotKey(kLongitude, n), m_store->doubleValue(key(PlaceKeys::longitude)));
    changes.setDouble(slotKey(kUtcOffset, n), m_store->doubleValue(key(utcOffset)));
    changes.setDouble(slotKey(kAltitude, n), m_store->doubleValue(key(PlaceKeys::altitude)));
    changes.setString(slotKey(kTimeZone, n), m_store->string(key(PlaceKeys::timeZone)));
    changes.setBool(slotKey(kIsDst, n), m_store->boolValue(key(isDstOffset)));
}

CitiesController &RecentLocations::cities() const
{
    if (!m_cities)
        m_cities = m_citiesDatabasePath.isEmpty() ? std::make_unique<CitiesController>()
                                                  : std::make_unique<CitiesController>(m_citiesDatabasePath);
    return *m_cities;
}

RecentPlace RecentLocations::read(int n, QStringList *lost) const
{
    using namespace PlaceKeys;
    // Each slot key holds what its key of the stored place may hold; anything else is lost.
    const std::pair<const char *, const char *> copies[] = {
        {kCity, cityCountry},   {kCode, codeCountry},     {kLatitude, PlaceKeys::latitude},
        {kLongitude, PlaceKeys::longitude}, {kUtcOffset, utcOffset}, {kAltitude, PlaceKeys::altitude},
        {kTimeZone, PlaceKeys::timeZone},   {kIsDst, isDstOffset}};
    for (const auto &[prefix, placeKey] : copies) {
        if (!PlaceRecord::holdsAs(*m_store, slotKey(prefix, n), key(placeKey)))
            lost->append(QLatin1String(prefix));
    }
    RecentPlace place;
    place.slot = n;
    place.city = m_store->string(slotKey(kCity, n));
    place.countryCode = m_store->string(slotKey(kCode, n));
    place.latitude = m_store->doubleValue(slotKey(kLatitude, n));
    place.longitude = m_store->doubleValue(slotKey(kLongitude, n));
    place.utcOffset = m_store->doubleValue(slotKey(kUtcOffset, n));
    place.altitude = m_store->doubleValue(slotKey(kAltitude, n));
    place.timeZone = m_store->string(slotKey(kTimeZone, n));
    place.isDstOffset = m_store->boolValue(slotKey(kIsDst, n));
    return place;
}

bool RecentLocations::makeWhole(RecentPlace &place, const QStringList &lost) const
{
    const auto isLost = [&lost](const char *prefix) { return lost.contains(QLatin1String(prefix)); };
    if (isLost(kLatitude) || isLost(kLongitude))
        return false;
    // A database that cannot be read has no row: what needs one is not made whole.
    const std::optional<Cities> row = cities().cityAt(place.latitude, place.longitude);
    if (row) {
        if (isLost(kCity))
            place.city = row->city_name;
        if (isLost(kCode))
            place.countryCode = row->country_code;
        if (isLost(kAltitude))
            place.altitude = row->altitude;
        if (isLost(kTimeZone))
            place.timeZone = row->timezone;
    } else if (isLost(kCity) || isLost(kCode) || isLost(kAltitude) || isLost(kTimeZone)) {
        return false;
    }
    // As the stored place's offset is rebuilt: the restore writes both beside the offset
    // mode of the moment, and a hand-set offset takes the summer hour from the flag alone.
    const std::optional<PlaceRecord::Offset> offset = PlaceRecord::rebuiltOffset(
        *m_store, place.timeZone, row, isLost(kUtcOffset) ? std::nullopt : std::optional<double>(place.utcOffset),
        isLost(kIsDst) ? std::nullopt : std::optional<bool>(place.isDstOffset));
    if (!offset)
        return false;
    place.utcOffset = offset->hours.toDouble();
    place.isDstOffset = offset->daylightSaving;
    return true;
}

std::optional<RecentPlace> RecentLocations::slot(int n) const
{
    if (n < 0 || m_store->doubleValue(slotKey(kLatitude, n)) == 0.0)
        return std::nullopt;
    QStringList lost;
    RecentPlace place = read(n, &lost);
    if (!lost.isEmpty() && !makeWhole(place, lost))
        return std::nullopt;
    return place;
}

QList<RecentPlace> RecentLocations::recentPlaces() const
{
    QList<RecentPlace> places;
    const QList<int> held = heldSlots(SettingsChanges(*m_store));
    QSet<QPair<QString, QString>> seen;
    for (auto it = held.crbegin(); it != held.crend() && places.size() < kMaxListed; ++it) {
        const int n = *it;
        const std::optional<RecentPlace> place = slot(n);
        if (!place) {
            if (m_store->doubleValue(slotKey(kLatitude, n)) != 0.0)
                qCInfo(lcLocation).noquote()
                    << QStringLiteral("Recent place %1 is not listed: a damaged settings file left it in part, and "
                                      "nothing makes it whole.").arg(n);
            continue;
        }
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
    const std::optional<RecentPlace> place = slot(n);
    if (!place) {
        qCWarning(lcLocation).noquote()
            << QStringLiteral("Recent place %1 is not restored: it is empty, or a damaged settings file left it in "
                              "part and nothing makes it whole. The stored place stays.").arg(n);
        return PlaceChange::Refused;
    }
    // The place and its method, in one commit.
    SettingsChanges restored(*m_store);
    restored.setString(key(cityCountry), place->city);
    restored.setString(key(codeCountry), place->countryCode);
    restored.setDouble(key(PlaceKeys::latitude), place->latitude);
    restored.setDouble(key(PlaceKeys::longitude), place->longitude);
    restored.setDouble(key(utcOffset), place->utcOffset);
    restored.setDouble(key(PlaceKeys::altitude), place->altitude);
    restored.setString(key(PlaceKeys::timeZone), place->timeZone);
    restored.setBool(key(isDstOffset), place->isDstOffset);

    restored.setString(key(kindLocation), QString::fromLatin1(PlaceValues::kindRecent));
    restored.setString(key(imagePosition), QString::fromLatin1(PlaceValues::imagePushPin));
    restored.setString(key(locationMode), QString::fromLatin1(PlaceValues::manually));
    restored.setInt(key(firstLatitude), 0);
    restored.setInt(key(firstLongitude), 0);
    PlaceCalculationMethod::addForPlace(restored, cities());
    m_store->write(restored);

    StoredPlace stored(m_store);
    if (stored.raiseResetQuestionIfNeeded())
        return PlaceChange::AwaitingResetAnswer;

    // The old alarms stay armed until the save replaces them in one write.
    qCInfo(lcNotifications) << "Re-arm requested; what is armed stays until the save replaces it.";
    m_store->setInt(key(saveAlarmState), 1);
    stored.raiseNewPlaceFlags();
    m_store->setBool(key(permissionToGoManuallyLocation), false);
    m_store->setBool(key(locationPermissionDenied), false);
    return PlaceChange::Finished;
}

void RecentLocations::deleteRecentLocation(int n)
{
    SettingsChanges deletion(*m_store);
    removeRecentSlot(deletion, n);
    m_store->write(deletion);
}

void RecentLocations::deleteRecentPlace(int n)
{
    const std::optional<RecentPlace> place = slot(n);
    if (!place) {
        deleteRecentLocation(n);
        return;
    }
    // Every copy goes in one commit: a kill part-way would leave a slot in part, or an older
    // copy that the list then shows.
    SettingsChanges deletion(*m_store);
    for (int other : heldSlots(deletion)) {
        const std::optional<RecentPlace> copy = slot(other);
        if (copy && copy->city == place->city && copy->countryCode == place->countryCode)
            removeRecentSlot(deletion, other);
    }
    m_store->write(deletion);
}
