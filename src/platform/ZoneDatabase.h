#pragma once

#include <QString>
#include <QTimeZone>

#include <optional>

// The system's time-zone database, asked by name. One rule for every zone the application
// judges or follows (the stored place's, a recent place's, a world city's, the device's):
// a zone is known when the database files it under that name, link names included
// ("Etc/UTC", "Asia/Calcutta", "America/Yellowknife"), or when it is one of the fixed UTC
// offsets Qt names itself ("UTC", "UTC+05:30").
//
// Qt's own QTimeZone::isTimeZoneIdAvailable() lists only the zones of zone.tab and so
// refuses every link, while QTimeZone(name).isValid() also takes a POSIX rule ("ABC-3")
// or anything the C library makes a zone of: neither is the rule.
class ZoneDatabase
{
public:
    // The zone filed under `name`; none for an empty, unknown or malformed name.
    static std::optional<QTimeZone> zone(const QString &name);
    static bool holds(const QString &name) { return zone(name).has_value(); }
};
