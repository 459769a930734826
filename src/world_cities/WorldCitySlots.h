#pragma once

#include <QList>
#include <QString>
#include <optional>

class SettingsChanges;
class SettingsStore;

// One saved or recent world city as the slot record holds it.
struct WorldCity
{
    QString name;
    QString countryCode;
    double latitude = 0.0;  // degrees, north positive
    double longitude = 0.0; // degrees, east positive
    double altitude = 0.0;  // metres
    double utcOffset = 0.0; // hours east of UTC when the city was added
    QString timeZone;       // IANA identifier; empty for slots saved before it was kept
};

// The user's saved world cities: numbered slots of settings keys, an order list that
// names the slot shown at each list position, a count of slots ever allocated, and the
// open-ended list of recently added cities.
//
// The slots are the user's data. Every change here leaves the order list a permutation
// of the slots in use (positions 0 .. n-1 for n cities), never reuses a slot number and
// writes a slot with its count and its place in the list in one commit. Each change also
// has a form that adds its keys to a choice the caller commits whole.
class WorldCitySlots
{
public:
    explicit WorldCitySlots(SettingsStore *store = nullptr);

    // The number of slots ever allocated, which is the number of the next free slot: the
    // stored count, or the slot after the highest one that holds any key of a city when a
    // damage lost, lowered, made negative or raised the count to the top of int. INT_MAX
    // when a slot at the top leaves no number for another.
    int count() const;
    // Whether the slot is in use: it holds a name. A slot that a damage left in part is in use
    // (it keeps its place in the order written and is never written over), but not shown.
    bool isOccupied(int slot) const;
    // The city of a slot a card can show: a name, both coordinates and a clock (its zone, the
    // zone of its cities-database row, or the fixed offset it was added with). None for a
    // slot empty or in part.
    std::optional<WorldCity> city(int slot) const;

    // The slots shown, in display order: those the order list names (each once, in
    // list order), then any slot in use it misses, in slot order, less the slots in part.
    // The slots and positions the file holds are read, whatever the count says. A city that
    // a damaged file holds in two slots (the same coordinates) is shown once, by the first of
    // them; the other slot is kept, and the order written still names it.
    QList<int> orderedSlots() const;

    // A city shown at exactly these coordinates.
    bool isDuplicate(double latitude, double longitude) const;
    static bool isDuplicate(const SettingsChanges &record, double latitude, double longitude);

    // Saves the city in the next free slot, `count()`, last in the list, and raises the
    // stored count past it: an add never writes over a city, nor over a part of one. Returns
    // the slot, or none when it duplicates a saved city, or when no slot number is left
    // (a slot at the top of int held; said in the log).
    std::optional<int> appendCity(const WorldCity &city, bool altitudeAsInteger);
    std::optional<int> appendCity(SettingsChanges &record, const WorldCity &city, bool altitudeAsInteger);

    // Makes the list show exactly `slots` in this order. Slots not in use are left out
    // and slots in use that are missing are kept at the end, so the result is always a
    // permutation of the slots in use.
    void writeOrder(const QList<int> &slotNumbers);
    void writeOrder(SettingsChanges &record, const QList<int> &slotNumbers);

    // Removes the data keys of each slot in use among `slots` and closes the gaps in the
    // order list. The count keeps its value. Returns the slots removed.
    QList<int> removeSlots(const QList<int> &slotNumbers);
    QList<int> removeSlots(SettingsChanges &record, const QList<int> &slotNumbers);

    // --- Recent entries ------------------------------------------------------------

    // Writes a recent entry after every entry the file holds any key of, and after
    // "index_city_world_recent", and raises the index to it. Returns its number, or none
    // when an entry at the top of int leaves no number for it (said in the log).
    std::optional<int> addRecentCity(const WorldCity &city);
    std::optional<int> addRecentCity(SettingsChanges &record, const WorldCity &city);
    // The numbers of the recent entries that exist, newest first: those the file holds,
    // whatever the index says, with a name, both coordinates (a latitude of 0 is an entry
    // removed) and a clock, as a slot needs them.
    QList<int> recentNumbers() const;
    std::optional<WorldCity> recentCity(int number) const;
    void removeRecentCity(int number);

    // The zone a slot in use follows: the stored one when the system knows it, else
    // the zone of the cities-database row at the slot's coordinates (slots saved before
    // zones were kept), else empty (the stored fixed offset is used then).
    QString zoneOfSlot(int slot, const QString &citiesDatabasePath = QString()) const;

private:
    SettingsStore *m_store;
};
