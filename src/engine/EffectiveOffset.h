#pragma once

#include <QDateTime>
#include <QString>

class SettingsStore;

// The UTC offset in force at the stored place, in hours (fractions kept, east positive).
//
// "utc_offset" holds the offset as last written: for an automatic offset
// ("utc_Offset_auto" "ON") the zone's offset at the time it was detected, daylight
// saving included; for a manual one the offset chosen from the list, which is the
// zone's standard offset, with the daylight-saving switch ("is_dst_offset") adding one
// hour on top. The calculation library takes the offset in force as it is, so every
// computation for the stored place goes through here.
class EffectiveOffset
{
public:
    // The offsets in use on Earth; the library clamps to the same range, so "now" at the
    // place and the computed times always agree.
    static constexpr double kMinHours = -14.0;
    static constexpr double kMaxHours = 14.0;

    // offsetMode is the stored "utc_Offset_auto": "ON" is automatic; "OFF" is manual, and
    // so is a missing value, as the place writers and the time-zone screen read it.
    // A non-finite offset counts as 0 (one line is printed).
    static double compute(double utcOffsetHours, const QString &offsetMode, bool isDstOffset);

    // The same from the store (the standard store when none is given).
    static double ofStoredPlace(const SettingsStore *store = nullptr);

    // The offset in force at the stored place on another day: with an automatic offset
    // and a known zone ("time_zone"), ofStoredPlace() moved by the zone's own change
    // between now and noon of that day (a daylight-saving change in between); otherwise
    // ofStoredPlace(), since a hand-set offset does not follow the seasons.
    static double ofStoredPlaceOn(const QDate &day, const SettingsStore *store = nullptr);

    // The wall-clock date and time at the given offset for an instant. The result carries
    // no zone of its own (it is expressed as UTC): read its date() and time().
    static QDateTime wallClockAt(const QDateTime &instant, double offsetHours);

    // Clock::instance().now() as the wall clock of the stored place.
    static QDateTime placeNow(const SettingsStore *store = nullptr);
};
