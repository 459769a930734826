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
// Only a damaged settings file leaves part of it: every writer of a place writes them all.
// A place missing any of them is computed or named wrongly, however right its coordinates:
// without "utc_offset" every time is on the device's clock, without "code_country" the
// method is the library's default, without "time_zone" summer time is not followed.
class PlaceRecord
{
public:
    // The keys of the record the store does not hold: "latitude", "longitude",
    // "city_country", "code_country", "altitude", "time_zone", "utc_offset",
    // "location_automatically_manually" and "image_position"; "is_dst_offset" too while the
    // offset is set by hand ("utc_Offset_auto" "OFF"), as it then adds an hour.
    // ("kind_location" is written with the place but read by nobody; the method,
    // "method_calcul_used_db", follows from the others at each save; the offset mode is a
    // first-open default, written again whenever it is lost.)
    static QStringList missingKeys(const SettingsStore &store);
    static bool whole(const SettingsStore &store) { return missingKeys(store).isEmpty(); }

    using Writes = QList<std::pair<QString, QVariant>>;

    // What makes whole again a record whose coordinates survived, key by key: what a new
    // choice of the same place writes, the rest left as it is. A place chosen from the
    // cities database lies at exactly a row's coordinates: that row gives its name (in the
    // column of the last search, "key_detected_language"), country, altitude and zone, as
    // the city search does. Without such a row (a place found by the device's position,
    // or a recent place that was) only the mode's pin, the offset and the daylight-saving
    // flag are rebuilt, from the zone kept; a name, country, altitude or zone came from
    // the device and its naming then, and a mode lost with them says nothing of the place.
    // The offset as the place writers set it: the zone's now while it is automatic
    // ("utc_Offset_auto" "ON", also for an offset mode lost, unless the manual offset had
    // been seeded: "frist_click_manual_time_zone" 1); a hand-set one from its label
    // ("manual_time_zone_string"), else from the zone as a switch to manual seeds it.
    // A lost offset mode that was hand-set is rebuilt too, even in a whole record.
    // Empty for a whole record; none when it cannot be made whole (a coordinate missing,
    // nothing to rebuild it from, the cities database unreadable): the place is then to
    // be chosen again.
    static std::optional<Writes> rebuilt(const SettingsStore &store, CitiesController &cities);

    // The automatic offset a pick of a place writes for its zone: the zone's offset now,
    // summer time included (a floating-point number); the whole hours of the place's
    // database row (an integer) when the zone is that row's and no zone the system knows.
    // None otherwise.
    static std::optional<QVariant> zoneOffsetNow(const QString &zone, const std::optional<Cities> &row);
};
