#pragma once

#include "location/Cities.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

class CitiesController;
class SettingsStore;

// The stored place as a whole: the keys its prayer times and its texts are read from.
// Every writer of a place writes them all; only a damaged settings file (salvaged or not)
// leaves part of it, or a value that none of them writes. A place missing any of them is
// computed or named wrongly, however right its coordinates: without "utc_offset" every
// time is on the device's clock, without "code_country" the method is the library's
// default, without "time_zone" summer time is not followed.
class PlaceRecord
{
public:
    // Whether the store holds, under one of the place's keys, a value that key may hold: a
    // latitude or longitude as the calculation reads it (within ±90 / ±180), an altitude
    // between the ocean's deepest and the edge of space, an offset within the range in use
    // on Earth, a zone the system's zone database files under that name (ZoneDatabase; or
    // none, "", where no zone is followed: no place yet, or an offset set by hand), one of the
    // values its writers write for a mode, a pin, a kind or a daylight-saving flag, a label
    // of the hand-set offset that reads, text for a name or a country. Any other key:
    // whether it is there. A value outside what its key may hold reads as lost, and is
    // rebuilt or asked for as a lost one is: it would compute the times wrongly as surely.
    static bool holds(const SettingsStore &store, const QString &key);
    // The same for a copy of the place under another key (a recent place's slot): whether
    // `key` holds a value that the place's key `placeKey` may hold.
    static bool holdsAs(const SettingsStore &store, const QString &key, const QString &placeKey);

    // The keys of the record the store does not hold (holds()): "latitude", "longitude",
    // "city_country", "code_country", "altitude", "time_zone", "utc_offset",
    // "location_automatically_manually" and "image_position"; "is_dst_offset" too while the
    // offset is set by hand ("utc_Offset_auto" "OFF"), as it then adds an hour.
    // ("kind_location" is written with the place but read by nobody; the method,
    // "method_calcul_used_db", follows from the others at each save; the offset mode is a
    // first-open default, written again whenever it is lost.)
    static QStringList missingKeys(const SettingsStore &store);
    static bool whole(const SettingsStore &store) { return missingKeys(store).isEmpty(); }

    // Whether a place was ever stored: something that only a writer of a place writes is
    // there ("latitude", "longitude", "altitude", "kind_location"), or "i_use_location",
    // which a finished change of place sets and nothing clears, is true. The first fix of
    // the splash screen names a city, a country and a zone before any place is chosen: that
    // is no place yet.
    static bool everStored(const SettingsStore &store);

    using Writes = QList<std::pair<QString, QVariant>>;

    // What makes whole again a record whose coordinates survived, key by key: what a new
    // choice of the same place writes, the rest left as it is. A place chosen from the
    // cities database lies at exactly a row's coordinates: that row gives its name (in the
    // column of the last search, "key_detected_language"), country, altitude and zone, as
    // the city search does. Without such a row (a place found by the device's position,
    // or a recent place that was) only the mode's pin, the offset and the daylight-saving
    // flag are rebuilt, from the zone kept; a name, country, altitude or zone came from
    // the device and its naming then, and a mode lost with them says nothing of the place.
    // The offset as rebuiltOffset() gives it. A lost offset mode is written again too, even
    // in a whole record: "OFF" when the manual offset had been seeded and not left since
    // ("frist_click_manual_time_zone" 1), else "ON", its first-open value.
    // Empty for a whole record; none when it cannot be made whole (a coordinate missing,
    // nothing to rebuild it from, the cities database unreadable): the place is then to
    // be chosen again.
    static std::optional<Writes> rebuilt(const SettingsStore &store, CitiesController &cities);

    // The offset and daylight-saving flag of a place at `zone` (its database row `row`,
    // if any) whose own were lost in part, by the store's offset mode, as the place
    // writers set them. Automatic ("utc_Offset_auto" "ON"): the offset kept, else the
    // zone's now (zoneOffsetNow); the flag kept, else the zone's now. Hand-set: the offset
    // kept, else the hand-set label's ("manual_time_zone_string"), else the zone's
    // standard offset now as a switch to a hand-set offset seeds it; the flag kept, else
    // the zone's summer time now. So the summer hour is counted once: in the automatic
    // offset, or by the flag beside a hand-set one. None when the offset has nothing to
    // come back from.
    struct Offset
    {
        QVariant hours;  // a floating-point number, or the row's whole hours as an integer
        bool daylightSaving = false;
    };
    static std::optional<Offset> rebuiltOffset(const SettingsStore &store, const QString &zone,
                                               const std::optional<Cities> &row, std::optional<double> keptHours,
                                               std::optional<bool> keptDaylightSaving);

    // The offset mode as the place's readers should take it: "ON" or "OFF" as stored; one
    // that is lost (absent, or another text) is "OFF" when the manual offset had been
    // seeded and not left since, else "ON".
    static QString offsetMode(const SettingsStore &store);

    // The automatic offset a pick of a place writes for its zone: the zone's offset now,
    // summer time included (a floating-point number); the whole hours of the place's
    // database row (an integer) when the zone is that row's and no zone the system knows.
    // None otherwise.
    static std::optional<QVariant> zoneOffsetNow(const QString &zone, const std::optional<Cities> &row);
};
