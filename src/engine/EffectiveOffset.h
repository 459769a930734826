#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <optional>

class SettingsStore;

// The UTC offset in force at the stored place, in hours (fractions kept, east positive).
//
// "utc_offset" holds the offset as last written: for an automatic offset
// ("utc_Offset_auto" "ON") the zone's offset at the time it was detected, daylight
// saving included; for a manual one the offset chosen from the list, which is the
// zone's standard offset, with the daylight-saving switch ("is_dst_offset") adding one
// hour on top. The calculation library takes the offset in force as it is, so every
// computation for the stored place goes through here.
//
// An automatic offset is only a snapshot of the day it was written: when "time_zone"
// names a zone the system knows, the offset in force on each day (and at each instant)
// comes from that zone's rules instead, so daylight-saving changes after the place was
// saved are followed. A manual offset, or a zone the database does not hold, keeps the
// stored value (with the manual switch's hour).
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

    // The same from the store (the standard store when none is given), as in force now
    // (Clock::instance()).
    static double ofStoredPlace(const SettingsStore *store = nullptr);

    // The zone whose rules an automatic offset follows: `zoneId` when `offsetMode` is
    // "ON" and the system's zone database files it under that name (ZoneDatabase); none
    // otherwise.
    static std::optional<QTimeZone> followedZone(const QString &zoneId, const QString &offsetMode);
    // The same for the stored place ("time_zone", "utc_Offset_auto"); and, while no place
    // has been stored ("utc_offset" absent), the device's zone: before the first place the
    // clocks and times show the device's time. That is the zone the device runs on, named
    // in the database or not (a rule in TZ). A place stored with offset 0 keeps 0.
    static std::optional<QTimeZone> followedZone(const SettingsStore *store = nullptr);

    // The offset in hours that `zone` has at `instant`, within kMinHours..kMaxHours.
    static double zoneOffsetAt(const QTimeZone &zone, const QDateTime &instant);
    // The offset in force on `date` at the place: the zone's offset at the day's local
    // noon when a zone is followed, else `fixedHours`. On a day with a daylight-saving
    // change the events on the other side of the change have their own offset
    // (zoneOffsetAt of their instant).
    static double onDay(const QDate &date, double fixedHours, const std::optional<QTimeZone> &zone);
    // The stored place's offset on `date`.
    static double ofStoredPlaceOnDay(const QDate &date, const SettingsStore *store = nullptr);
    // True when `zone` changes its offset within about a day of `date`: the day's events
    // are then checked one by one against the change.
    static bool changesOn(const QTimeZone &zone, const QDate &date);
    // The same (the name the Hijri calendar sheet uses).
    static double ofStoredPlaceOn(const QDate &day, const SettingsStore *store = nullptr);

    // The wall-clock date and time at the given offset for an instant. The result carries
    // no zone of its own (it is expressed as UTC): read its date() and time().
    static QDateTime wallClockAt(const QDateTime &instant, double offsetHours);

    // Clock::instance().now() as the wall clock of the stored place.
    static QDateTime placeNow(const SettingsStore *store = nullptr);

    // The instant at which the place's clock reads `wallTime` on `date`: with a zone, at
    // the offset the zone has at that instant (a prayer after a night's clock change
    // takes the new offset, one before it the old); without one, at `fixedHours`.
    static QDateTime instantOfWallClock(const QDate &date, const QTime &wallTime,
                                        const std::optional<QTimeZone> &zone, double fixedHours);
};
