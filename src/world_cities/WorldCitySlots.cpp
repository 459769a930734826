#include "world_cities/WorldCitySlots.h"

#include "location/CitiesController.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"
#include "world_cities/WorldCityKeys.h"

#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <memory>

using namespace WorldCityKeys;

WorldCitySlots::WorldCitySlots(SettingsStore *store)
    : m_store(store ? store : SettingsStore::standard())
{
}

int WorldCitySlots::count() const
{
    return std::max(0, SlotCount.read(m_store));
}

bool WorldCitySlots::isOccupied(int slot) const
{
    return slot >= 0 && !CityName.at(slot).read(m_store).isEmpty();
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
    const int n = count();
    QList<int> result;
    QSet<int> seen;
    // The list may hold more positions than cities (older versions kept the identity
    // from 0 to the count and exchanged one pair), so every position up to the count is
    // read and each slot in use is taken once.
    for (int position = 0; position <= n; ++position) {
        const Setting<int> key = OrderAtPosition.at(position);
        if (!key.exists(m_store))
            continue;
        const int slot = key.read(m_store);
        if (slot >= 0 && slot < n && !seen.contains(slot) && isOccupied(slot)) {
            result.append(slot);
            seen.insert(slot);
        }
    }
    for (int slot = 0; slot < n; ++slot) {
        if (!seen.contains(slot) && isOccupied(slot))
            result.append(slot);
    }
    return result;
}

bool WorldCitySlots::isDuplicate(double latitude, double longitude) const
{
    const int n = count();
    for (int slot = 0; slot < n; ++slot) {
        if (!isOccupied(slot))
            continue;
        if (Latitude.at(slot).read(m_store) == latitude && Longitude.at(slot).read(m_store) == longitude)
            return true;
    }
    return false;
}

std::optional<int> WorldCitySlots::appendCity(const WorldCity &city, bool altitudeAsInteger)
{
    if (city.name.isEmpty() || isDuplicate(city.latitude, city.longitude))
        return std::nullopt;
    const int slot = count();
    QList<int> order = orderedSlots();

    CityName.at(slot).write(city.name, m_store);
    Latitude.at(slot).write(city.latitude, m_store);
    Longitude.at(slot).write(city.longitude, m_store);
    CountryCode.at(slot).write(city.countryCode, m_store);
    if (altitudeAsInteger)
        m_store->setInt(Altitude.at(slot).key, qint64(city.altitude));
    else
        Altitude.at(slot).write(city.altitude, m_store);
    UtcOffset.at(slot).write(city.utcOffset, m_store);
    if (city.timeZone.isEmpty())
        TimeZone.at(slot).remove(m_store);
    else
        TimeZone.at(slot).write(city.timeZone, m_store);

    SlotCount.write(slot + 1, m_store);
    order.append(slot);
    writeOrder(order);
    return slot;
}

void WorldCitySlots::writeOrder(const QList<int> &slotNumbers)
{
    const int n = count();
    QList<int> order;
    QSet<int> seen;
    for (int slot : slotNumbers) {
        if (slot >= 0 && slot < n && !seen.contains(slot) && isOccupied(slot)) {
            order.append(slot);
            seen.insert(slot);
        }
    }
    for (int slot = 0; slot < n; ++slot) {
        if (!seen.contains(slot) && isOccupied(slot))
            order.append(slot);
    }
    for (int position = 0; position < order.size(); ++position)
        OrderAtPosition.at(position).write(order.at(position), m_store);
    // Positions past the list would name slots a second time.
    for (int position = int(order.size()); position <= n; ++position)
        OrderAtPosition.at(position).remove(m_store);
}

QList<int> WorldCitySlots::removeSlots(const QList<int> &slotNumbers)
{
    QList<int> removed;
    for (int slot : slotNumbers) {
        if (!isOccupied(slot) || removed.contains(slot))
            continue;
        CityName.at(slot).remove(m_store);
        Latitude.at(slot).remove(m_store);
        Longitude.at(slot).remove(m_store);
        CountryCode.at(slot).remove(m_store);
        Altitude.at(slot).remove(m_store);
        UtcOffset.at(slot).remove(m_store);
        TimeZone.at(slot).remove(m_store);
        removed.append(slot);
    }
    if (!removed.isEmpty())
        writeOrder(orderedSlots());
    return removed;
}

int WorldCitySlots::addRecentCity(const WorldCity &city)
{
    const int number = std::max(-1, RecentIndex.read(m_store)) + 1;
    RecentCityName.at(number).write(city.name, m_store);
    RecentCountryCode.at(number).write(city.countryCode, m_store);
    RecentLatitude.at(number).write(city.latitude, m_store);
    RecentLongitude.at(number).write(city.longitude, m_store);
    RecentUtcOffset.at(number).write(city.utcOffset, m_store);
    RecentAltitude.at(number).write(city.altitude, m_store);
    if (!city.timeZone.isEmpty())
        RecentTimeZone.at(number).write(city.timeZone, m_store);
    RecentIndex.write(number, m_store);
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
    RecentCityName.at(number).remove(m_store);
    RecentCountryCode.at(number).remove(m_store);
    RecentLatitude.at(number).remove(m_store);
    RecentLongitude.at(number).remove(m_store);
    RecentUtcOffset.at(number).remove(m_store);
    RecentAltitude.at(number).remove(m_store);
    RecentTimeZone.at(number).remove(m_store);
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
