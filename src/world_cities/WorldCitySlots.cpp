#include "world_cities/WorldCitySlots.h"

#include "location/CitiesController.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"
#include "world_cities/WorldCityKeys.h"

#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <limits>
#include <utility>
#include <memory>

using namespace WorldCityKeys;

namespace {

// What the slots read: the store, or the changes of a choice not yet written, through to
// the store (a slot written earlier in the same choice is in use).
int storedCount(const SettingsChanges &record)
{
    return std::max(0, SlotCount.read(record));
}

bool occupied(const SettingsChanges &record, int slot)
{
    return slot >= 0 && !CityName.at(slot).read(record).isEmpty();
}

// The numbers of a family's keys that the store or the changes hold, ascending. The keys
// themselves are read, not the range the count gives: a count that a damage lost, lowered or
// made negative does not cover every city, nor every position of the list.
QList<int> numbersHeld(const SettingsChanges &record, const QString &prefix)
{
    QSet<int> numbers;
    const auto consider = [&](const QString &key) {
        if (!key.startsWith(prefix))
            return;
        const QStringView digits = QStringView(key).mid(prefix.size());
        bool number = false;
        const int n = digits.toInt(&number);
        // "city_world_recent_<n>" is no slot: its rest does not read as a number.
        if (number && n >= 0 && digits == QString::number(n) && record.contains(key))
            numbers.insert(n);
    };
    for (const QString &key : record.store().keys())
        consider(key);
    for (const QString &key : record.keys())
        consider(key);
    QList<int> sorted(numbers.cbegin(), numbers.cend());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QList<int> slotsInUse(const SettingsChanges &record)
{
    QList<int> inUse = numbersHeld(record, CityName.prefix);
    inUse.removeIf([&record](int slot) { return !occupied(record, slot); });
    return inUse;
}

// The slot an add takes: the count, or the one after the highest slot that holds a city
// when a damaged count falls short of it, so that no city is written over.
qint64 nextFreeSlot(const SettingsChanges &record)
{
    const QList<int> inUse = slotsInUse(record);
    return std::max<qint64>(storedCount(record), inUse.isEmpty() ? 0 : qint64(inUse.last()) + 1);
}

// `wanted` as far as it names slots in use, each once, then the other slots in use.
QList<int> wholeOrder(const SettingsChanges &record, const QList<int> &wanted)
{
    const QList<int> inUse = slotsInUse(record);
    const QSet<int> cities(inUse.cbegin(), inUse.cend());
    QList<int> order;
    QSet<int> seen;
    for (int slot : wanted) {
        if (cities.contains(slot) && !seen.contains(slot)) {
            order.append(slot);
            seen.insert(slot);
        }
    }
    for (int slot : inUse) {
        if (!seen.contains(slot))
            order.append(slot);
    }
    return order;
}

QList<int> slotsInOrder(const SettingsChanges &record)
{
    // The list may hold more positions than cities (older versions kept the identity
    // up to position 15 and exchanged one pair), so every position held is read and each
    // slot in use is taken once.
    QList<int> stored;
    for (int position : numbersHeld(record, OrderAtPosition.prefix))
        stored.append(OrderAtPosition.at(position).read(record));
    return wholeOrder(record, stored);
}

} // namespace

WorldCitySlots::WorldCitySlots(SettingsStore *store)
    : m_store(store ? store : SettingsStore::standard())
{
}

int WorldCitySlots::count() const
{
    return int(std::min<qint64>(nextFreeSlot(SettingsChanges(*m_store)), std::numeric_limits<int>::max()));
}

bool WorldCitySlots::isOccupied(int slot) const
{
    return occupied(SettingsChanges(*m_store), slot);
}

std::optional<WorldCity> WorldCitySlots::city(int slot) const
{
    if (!isOccupied(slot))
        return std::nullopt;
    WorldCity c;
    c.name = CityName.at(slot).read(m_store);
    c.countryCode = CountryCode.at(slot).read(m_store);
    c.latitude = Latitude.at(slot).read(m_store);
    c.longitude = Longitude.at(slot).read(m_store);
    c.altitude = Altitude.at(slot).read(m_store);
    c.utcOffset = UtcOffset.at(slot).read(m_store);
    c.timeZone = TimeZone.at(slot).read(m_store);
    return c;
}

QList<int> WorldCitySlots::orderedSlots() const
{
    const SettingsChanges record(*m_store);
    QList<int> shown;
    QSet<std::pair<double, double>> places;
    for (int slot : slotsInOrder(record)) {
        const std::pair<double, double> place(Latitude.at(slot).read(record), Longitude.at(slot).read(record));
        if (places.contains(place))
            continue;
        places.insert(place);
        shown.append(slot);
    }
    return shown;
}

bool WorldCitySlots::isDuplicate(double latitude, double longitude) const
{
    return isDuplicate(SettingsChanges(*m_store), latitude, longitude);
}

bool WorldCitySlots::isDuplicate(const SettingsChanges &record, double latitude, double longitude)
{
    for (int slot : slotsInUse(record)) {
        if (Latitude.at(slot).read(record) == latitude && Longitude.at(slot).read(record) == longitude)
            return true;
    }
    return false;
}

std::optional<int> WorldCitySlots::appendCity(const WorldCity &city, bool altitudeAsInteger)
{
    SettingsChanges record(*m_store);
    const std::optional<int> slot = appendCity(record, city, altitudeAsInteger);
    m_store->write(record);
    return slot;
}

std::optional<int> WorldCitySlots::appendCity(SettingsChanges &record, const WorldCity &city, bool altitudeAsInteger)
{
    if (city.name.isEmpty() || isDuplicate(record, city.latitude, city.longitude))
        return std::nullopt;
    const qint64 next = nextFreeSlot(record);
    if (next >= std::numeric_limits<int>::max())
        return std::nullopt;
    const int slot = int(next);
    QList<int> order = slotsInOrder(record);

    CityName.at(slot).write(city.name, record);
    Latitude.at(slot).write(city.latitude, record);
    Longitude.at(slot).write(city.longitude, record);
    CountryCode.at(slot).write(city.countryCode, record);
    if (altitudeAsInteger)
        record.setInt(Altitude.at(slot).key, qint64(city.altitude));
    else
        Altitude.at(slot).write(city.altitude, record);
    UtcOffset.at(slot).write(city.utcOffset, record);
    if (city.timeZone.isEmpty())
        TimeZone.at(slot).remove(record);
    else
        TimeZone.at(slot).write(city.timeZone, record);
    // A new card opens folded. A slot taken again after its count was lost may still hold
    // the flag of the city deleted from it, which a delete leaves.
    DisplayPrayerTimes.at(slot).remove(record);

    SlotCount.write(slot + 1, record);
    order.append(slot);
    writeOrder(record, order);
    return slot;
}

void WorldCitySlots::writeOrder(const QList<int> &slotNumbers)
{
    SettingsChanges record(*m_store);
    writeOrder(record, slotNumbers);
    m_store->write(record);
}

void WorldCitySlots::writeOrder(SettingsChanges &record, const QList<int> &slotNumbers)
{
    const QList<int> order = wholeOrder(record, slotNumbers);
    // Positions past the list would name slots a second time.
    for (int position : numbersHeld(record, OrderAtPosition.prefix)) {
        if (position >= order.size())
            OrderAtPosition.at(position).remove(record);
    }
    for (int position = 0; position < order.size(); ++position)
        OrderAtPosition.at(position).write(order.at(position), record);
}

QList<int> WorldCitySlots::removeSlots(const QList<int> &slotNumbers)
{
    SettingsChanges record(*m_store);
    const QList<int> removed = removeSlots(record, slotNumbers);
    m_store->write(record);
    return removed;
}

QList<int> WorldCitySlots::removeSlots(SettingsChanges &record, const QList<int> &slotNumbers)
{
    QList<int> removed;
    for (int slot : slotNumbers) {
        if (!occupied(record, slot) || removed.contains(slot))
            continue;
        CityName.at(slot).remove(record);
        Latitude.at(slot).remove(record);
        Longitude.at(slot).remove(record);
        CountryCode.at(slot).remove(record);
        Altitude.at(slot).remove(record);
        UtcOffset.at(slot).remove(record);
        TimeZone.at(slot).remove(record);
        removed.append(slot);
    }
    if (!removed.isEmpty())
        writeOrder(record, slotsInOrder(record));
    return removed;
}

int WorldCitySlots::addRecentCity(const WorldCity &city)
{
    SettingsChanges record(*m_store);
    const int number = addRecentCity(record, city);
    m_store->write(record);
    return number;
}

int WorldCitySlots::addRecentCity(SettingsChanges &record, const WorldCity &city)
{
    const int number = std::max(-1, RecentIndex.read(record)) + 1;
    RecentCityName.at(number).write(city.name, record);
    RecentCountryCode.at(number).write(city.countryCode, record);
    RecentLatitude.at(number).write(city.latitude, record);
    RecentLongitude.at(number).write(city.longitude, record);
    RecentUtcOffset.at(number).write(city.utcOffset, record);
    RecentAltitude.at(number).write(city.altitude, record);
    if (!city.timeZone.isEmpty())
        RecentTimeZone.at(number).write(city.timeZone, record);
    RecentIndex.write(number, record);
    return number;
}

QList<int> WorldCitySlots::recentNumbers() const
{
    QList<int> numbers;
    for (int number = RecentIndex.read(m_store); number >= 0; --number) {
        // An entry whose latitude reads 0 counts as removed.
        if (RecentLatitude.at(number).read(m_store) != 0.0)
            numbers.append(number);
    }
    return numbers;
}

std::optional<WorldCity> WorldCitySlots::recentCity(int number) const
{
    if (number < 0 || RecentLatitude.at(number).read(m_store) == 0.0)
        return std::nullopt;
    WorldCity c;
    c.name = RecentCityName.at(number).read(m_store);
    c.countryCode = RecentCountryCode.at(number).read(m_store);
    c.latitude = RecentLatitude.at(number).read(m_store);
    c.longitude = RecentLongitude.at(number).read(m_store);
    c.utcOffset = RecentUtcOffset.at(number).read(m_store);
    c.altitude = RecentAltitude.at(number).read(m_store);
    c.timeZone = RecentTimeZone.at(number).read(m_store);
    return c;
}

void WorldCitySlots::removeRecentCity(int number)
{
    SettingsChanges record(*m_store);
    RecentCityName.at(number).remove(record);
    RecentCountryCode.at(number).remove(record);
    RecentLatitude.at(number).remove(record);
    RecentLongitude.at(number).remove(record);
    RecentUtcOffset.at(number).remove(record);
    RecentAltitude.at(number).remove(record);
    RecentTimeZone.at(number).remove(record);
    m_store->write(record);
}

QString WorldCitySlots::zoneOfSlot(int slot, const QString &citiesDatabasePath) const
{
    const std::optional<WorldCity> c = city(slot);
    if (!c)
        return {};
    if (ZoneDatabase::holds(c->timeZone))
        return c->timeZone;
    std::unique_ptr<CitiesController> owned;
    CitiesController *cities = nullptr;
    if (citiesDatabasePath.isEmpty()) {
        cities = &CitiesController::sharedCitiesController();
    } else {
        owned = std::make_unique<CitiesController>(citiesDatabasePath);
        cities = owned.get();
    }
    // A slot's coordinates are those of its database row; a small box also finds rows
    // whose coordinates were rounded when stored.
    for (double halfWidth : {0.0, 0.01}) {
        cities->getNearbyCity(c->latitude, halfWidth, c->longitude, halfWidth);
        const QString zone = cities->timezone();
        if (ZoneDatabase::holds(zone))
            return zone;
    }
    return {};
}
