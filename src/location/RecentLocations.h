#pragma once

#include "location/StoredPlace.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CitiesController;
class SettingsChanges;
class SettingsStore;

// One recent place: a copy of the stored place taken just before it was replaced.
struct RecentPlace
{
    int slot = 0;
    QString city;
    QString countryCode;
    double latitude = 0.0;
    double longitude = 0.0;
    double utcOffset = 0.0;
    double altitude = 0.0;
    QString timeZone;
    bool isDstOffset = false;
};

// The recent places. Slot n is the family of keys "city_country_recent_<n>",
// "code_country_recent_<n>", "latitude_recent_<n>", "longitude_recent_<n>",
// "utc_offset_recent_<n>", "altitude_recent_<n>", "time_zone_recent_<n>",
// "is_dst_offset_recent_<n>"; "index_recent_location" is the newest slot's number
// (-1 before the first) and only grows, so numbers are never reused. A slot whose
// latitude reads 0 (never written or deleted) is empty.
//
// The list and the delete read the slots whose keys the file holds, not the range the index
// gives: a damaged file may have lost the index while keeping its places, or raised it to
// two thousand million. A new slot takes the number after every slot held and after the
// index, never one held; an index that leaves no number after it is passed over.
//
// Every copy writes all eight keys; only a damaged settings file leaves a slot in part.
// Such a slot is made whole as the current place is (PlaceRecord): a place chosen from the
// cities database lies at exactly a row's coordinates, and that row gives a lost name,
// country, altitude or zone; the offset and the daylight-saving flag come from the zone
// by the offset mode of the moment, as the stored place's do (PlaceRecord::rebuiltOffset):
// beside a hand-set offset the summer hour is the flag's, not counted twice.
// A slot that cannot be made whole (a place found by the device's position that lost what
// the device named, the database unreadable) is not listed: restoring it would put the
// place on UTC, or under no name.
class RecentLocations
{
public:
    // The places listed at most.
    static constexpr int kMaxListed = 20;

    // The cities database the one at citiesDatabasePath, or the shipped one when it is
    // empty; opened only for a slot a damage left in part.
    explicit RecentLocations(SettingsStore *store = nullptr, const QString &citiesDatabasePath = QString());
    RecentLocations(RecentLocations &&) noexcept;
    ~RecentLocations();

    // Copies the stored place into the newest slot, whatever the place holds, in one commit:
    // the one "index_recent_location" names, or a slot held past it. The index is not changed.
    void saveRecentLocation();
    // Files the place about to be replaced: the copy into a new slot and the index raised to
    // it, in one commit.
    void fileCurrentPlace();
    // The same added to `changes`, which a change of place writes with the new place in one
    // commit: the copy is of the place the store holds. False, nothing added and a log line,
    // when a slot at the top of int leaves no number for a new one.
    bool fileCurrentPlace(SettingsChanges &changes) const;

    // The slots to list, newest first: one per place (same city name and country code),
    // the newest copy of each, empty slots left out, at most kMaxListed.
    QList<int> recentLocationSlots() const;
    // The same, with each slot's values.
    QList<RecentPlace> recentPlaces() const;
    // The slot's values, made whole; none when it is empty or cannot be made whole.
    std::optional<RecentPlace> slot(int n) const;

    // Makes slot n the stored place again, with the method it is computed with; then
    // finishes the change (requesting the re-arm) or raises the reset question. The slot
    // and the index stay as they are. A slot that slot() does not give is refused, and
    // nothing is written.
    PlaceChange restoreRecentLocation(int n);
    // Forgets slot n: removes its eight keys, in one commit. The stored place and the index
    // stay.
    void deleteRecentLocation(int n);
    // Forgets the place of slot n: every slot with the same city name and country code
    // (the list shows only the newest of them, so deleting that one alone would bring
    // an older copy back), in one commit. The stored place and the index stay.
    void deleteRecentPlace(int n);

    static constexpr char kIndexKey[] = "index_recent_location";
    // The prefixes of the eight numbered keys of a slot.
    static QStringList slotKeyPrefixes();

private:
    // Adds the copy of the stored place into slot n.
    void addCopyOfPlace(SettingsChanges &changes, int n) const;
    // A slot's values with what a damage took of them, by key prefix.
    RecentPlace read(int n, QStringList *lost) const;
    // The slot's lost values, from its database row and its zone; false when they cannot be.
    bool makeWhole(RecentPlace &place, const QStringList &lost) const;
    // Opened at its first use, once.
    CitiesController &cities() const;

    SettingsStore *m_store;
    QString m_citiesDatabasePath;
    mutable std::unique_ptr<CitiesController> m_cities;
};
