#include "world_cities/WorldCitySlots.h"

#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "location/CitiesController.h"
#include "platform/LogCategories.h"
#include "platform/NumberedKeys.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"
#include "world_cities/WorldCityKeys.h"

#include <QSet>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <memory>

using namespace WorldCityKeys;

namespace {

// The count of slots is the number after the last one, an int too.
constexpr qint64 kLastSlot = std::numeric_limits<int>::max() - 1;
// A recent entry's index is the newest entry's own number.
constexpr qint64 kLastRecentNumber = std::numeric_limits<int>::max();

// What the slots read: the store, or the changes of a choice not yet written, through to
// the store (a slot written earlier in the same choice is in use).
bool occupied(const SettingsChanges &record, int slot)
{
    return slot >= 0 && !CityName.at(slot).read(record).isEmpty();
}

QList<int> slotsInUse(const SettingsChanges &record)
{
    QList<int> inUse = numbersHeld(record, {CityName.prefix});
    inUse.removeIf([&record](int slot) { return !occupied(record, slot); });
    return inUse;
}

// A number that the next entry of a list may take: the one after every entry the file holds
// any key of, so that nothing is written over, or the stored one when it is higher and a
// number at all (it keeps the number of an entry deleted from the end from being taken
// again); none when no number is left after the highest entry held.
std::optional<int> nextNumber(const QList<int> &held, std::optional<qint64> stored, qint64 last)
{
    qint64 next = held.isEmpty() ? 0 : qint64(held.last()) + 1;
    if (stored && *stored <= last)
        next = std::max(next, *stored);
    if (next > last)
        return std::nullopt;
    return int(next);
}

std::optional<qint64> storedValue(const SettingsChanges &record, const QString &key)
{
    return record.contains(key) ? std::optional<qint64>(record.intValue(key)) : std::nullopt;
}

// The slot an add takes: past every slot that holds any key of a city (the expanded flag
// aside, which a delete leaves), and no lower than the stored count. A count that a damage
// lost, lowered or raised to the top of int does not decide it.
std::optional<int> nextFreeSlot(const SettingsChanges &record)
{
    return nextNumber(numbersHeld(record, slotCityPrefixes()), storedValue(record, SlotCount.key), kLastSlot);
}

std::optional<int> nextRecentNumber(const SettingsChanges &record)
{
    std::optional<qint64> next = storedValue(record, RecentIndex.key);
    if (next)
        next = *next < kLastRecentNumber ? std::optional<qint64>(*next + 1) : std::nullopt;
    return nextNumber(numbersHeld(record, recentCityPrefixes()), next, kLastRecentNumber);
}

// A coordinate the key holds, read as the place's are: a number, or the text of one, within
// +-limit degrees. An absent one, which the place reads as 0, is none here.
bool holdsCoordinate(const SettingsChanges &record, const QString &key, double limit)
{
    return record.kind(key) != SettingsStore::Kind::None
        && PrayerCalculation::storedCoordinate(record, key, limit).has_value();
}

bool holdsOffset(const SettingsChanges &record, const QString &key)
{
    const SettingsStore::Kind kind = record.kind(key);
    if (kind != SettingsStore::Kind::Int && kind != SettingsStore::Kind::Double)
        return false;
    const double hours = record.doubleValue(key);
    return std::isfinite(hours) && hours >= EffectiveOffset::kMinHours && hours <= EffectiveOffset::kMaxHours;
}

// The zone a city's clock follows: its own when the system knows it, else the zone of the
// cities-database row at its coordinates (cities saved before zones were kept), else empty.
QString zoneOf(const WorldCity &c, const QString &citiesDatabasePath)
{
    if (ZoneDatabase::holds(c.timeZone))
        return c.timeZone;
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
        cities->getNearbyCity(c.latitude, halfWidth, c.longitude, halfWidth);
        const QString zone = cities->timezone();
        if (ZoneDatabase::holds(zone))
            return zone;
    }
    return {};
}

// The clock a city shows: its zone, the zone of its database row, or the fixed offset it was
// added with (cities saved before zones were kept). The row is looked up last, and only for a
// city that a damage left without either.
bool hasClock(const SettingsChanges &record, const WorldCity &c, const QString &offsetKey)
{
    return ZoneDatabase::holds(c.timeZone) || holdsOffset(record, offsetKey) || !zoneOf(c, QString()).isEmpty();
}

WorldCity readSlot(const SettingsChanges &record, int slot)
{
    WorldCity c;
    c.name = CityName.at(slot).read(record);
    c.countryCode = CountryCode.at(slot).read(record);
    c.latitude = Latitude.at(slot).read(record);
    c.longitude = Longitude.at(slot).read(record);
    c.altitude = Altitude.at(slot).read(record);
    c.utcOffset = UtcOffset.at(slot).read(record);
    c.timeZone = TimeZone.at(slot).read(record);
    return c;
}

// A slot a card can show: a name, both coordinates and a clock. A slot that a damage left
// in part is not shown, as a recent place is not: its card would show the times of
// longitude 0, or a clock on UTC. It stays in the file, in use, and in the order written.
std::optional<WorldCity> wholeCity(const SettingsChanges &record, int slot)
{
    if (!occupied(record, slot) || !holdsCoordinate(record, Latitude.at(slot).key, 90.0)
        || !holdsCoordinate(record, Longitude.at(slot).key, 180.0))
        return std::nullopt;
    const WorldCity c = readSlot(record, slot);
    if (!hasClock(record, c, UtcOffset.at(slot).key))
        return std::nullopt;
    return c;
}

// A recent entry the list offers: a name, a latitude that is not 0 (an entry removed, to
// older versions), a longitude and a clock, as a slot needs them.
std::optional<WorldCity> wholeRecentCity(const SettingsChanges &record, int number)
{
    if (number < 0 || RecentCityName.at(number).read(record).isEmpty()
        || !holdsCoordinate(record, RecentLatitude.at(number).key, 90.0)
        || RecentLatitude.at(number).read(record) == 0.0
        || !holdsCoordinate(record, RecentLongitude.at(number).key, 180.0))
        return std::nullopt;
    WorldCity c;
    c.name = RecentCityName.at(number).read(record);
    c.countryCode = RecentCountryCode.at(number).read(record);
    c.latitude = RecentLatitude.at(number).read(record);
    c.longitude = RecentLongitude.at(number).read(record);
    c.utcOffset = RecentUtcOffset.at(number).read(record);
    c.altitude = RecentAltitude.at(number).read(record);
    c.timeZone = RecentTimeZone.at(number).read(record);
    if (!hasClock(record, c, RecentUtcOffset.at(number).key))
        return std::nullopt;
    return c;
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
    for (int position : numbersHeld(record, {OrderAtPosition.prefix}))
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
    return nextFreeSlot(SettingsChanges(*m_store)).value_or(std::numeric_limits<int>::max());
}

bool WorldCitySlots::isOccupied(int slot) const
{
    return occupied(SettingsChanges(*m_store), slot);
}

std::optional<WorldCity> WorldCitySlots::city(int slot) const
{
    return wholeCity(SettingsChanges(*m_store), slot);
}

QList<int> WorldCitySlots::orderedSlots() const
{
    const SettingsChanges record(*m_store);
    QList<int> shown;
    QSet<std::pair<double, double>> places;
    for (int slot : slotsInOrder(record)) {
        if (!wholeCity(record, slot)) {
            qCInfo(lcLocation).noquote()
                << QStringLiteral("World city %1 in slot %2 is not shown: a damaged settings file left it without "
                                  "its coordinates or its clock.").arg(CityName.at(slot).read(record)).arg(slot);
            continue;
        }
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
        const std::optional<WorldCity> saved = wholeCity(record, slot);
        if (saved && saved->latitude == latitude && saved->longitude == longitude)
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
    const std::optional<int> next = nextFreeSlot(record);
    if (!next) {
        qCWarning(lcLocation).noquote()
            << QStringLiteral("World city %1 is not added: the settings file holds world-city slot %2, and no slot "
                              "number is left after it.")
                   .arg(city.name).arg(numbersHeld(record, slotCityPrefixes()).last());
        return std::nullopt;
    }
    const int slot = *next;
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

    // The count as older versions read it, and never lowered.
    const std::optional<qint64> count = storedValue(record, SlotCount.key);
    if (!count || slot + 1 > *count)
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
    for (int position : numbersHeld(record, {OrderAtPosition.prefix})) {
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

std::optional<int> WorldCitySlots::addRecentCity(const WorldCity &city)
{
    SettingsChanges record(*m_store);
    const std::optional<int> number = addRecentCity(record, city);
    m_store->write(record);
    return number;
}

std::optional<int> WorldCitySlots::addRecentCity(SettingsChanges &record, const WorldCity &city)
{
    const std::optional<int> next = nextRecentNumber(record);
    if (!next) {
        qCWarning(lcLocation).noquote()
            << QStringLiteral("World city %1 is not kept among the recent ones: the settings file holds recent world "
                              "city %2, and no number is left after it.").arg(city.name).arg(kLastRecentNumber);
        return std::nullopt;
    }
    const int number = *next;
    RecentCityName.at(number).write(city.name, record);
    RecentCountryCode.at(number).write(city.countryCode, record);
    RecentLatitude.at(number).write(city.latitude, record);
    RecentLongitude.at(number).write(city.longitude, record);
    RecentUtcOffset.at(number).write(city.utcOffset, record);
    RecentAltitude.at(number).write(city.altitude, record);
    if (!city.timeZone.isEmpty())
        RecentTimeZone.at(number).write(city.timeZone, record);
    // The newest number as older versions read it, and never lowered.
    const std::optional<qint64> index = storedValue(record, RecentIndex.key);
    if (!index || number > *index)
        RecentIndex.write(number, record);
    return number;
}

QList<int> WorldCitySlots::recentNumbers() const
{
    const SettingsChanges record(*m_store);
    const QList<int> held = numbersHeld(record, recentCityPrefixes());
    QList<int> numbers;
    for (auto it = held.crbegin(); it != held.crend(); ++it) {
        if (wholeRecentCity(record, *it))
            numbers.append(*it);
        else if (RecentLatitude.at(*it).read(record) != 0.0)
            qCInfo(lcLocation).noquote()
                << QStringLiteral("Recent world city %1 is not listed: a damaged settings file left it without its "
                                  "name, its coordinates or its clock.").arg(*it);
    }
    return numbers;
}

std::optional<WorldCity> WorldCitySlots::recentCity(int number) const
{
    return wholeRecentCity(SettingsChanges(*m_store), number);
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
    const SettingsChanges record(*m_store);
    if (!occupied(record, slot))
        return {};
    return zoneOf(readSlot(record, slot), citiesDatabasePath);
}
