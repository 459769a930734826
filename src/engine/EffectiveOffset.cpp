#include "engine/EffectiveOffset.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "platform/ZoneDatabase.h"

#include <QDebug>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

double EffectiveOffset::compute(double utcOffsetHours, const QString &offsetMode, bool isDstOffset)
{
    if (!std::isfinite(utcOffsetHours)) {
        qCInfo(lcSettings).noquote() << "Invalid UTC offset, using 0";
        utcOffsetHours = 0.0;
    }
    const bool manual = offsetMode != QLatin1String("ON");
    const double hours = utcOffsetHours + ((manual && isDstOffset) ? 1.0 : 0.0);
    return std::clamp(hours, kMinHours, kMaxHours);
}

double EffectiveOffset::ofStoredPlace(const SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    if (const std::optional<QTimeZone> zone = followedZone(store))
        return zoneOffsetAt(*zone, Clock::instance().now());
    return compute(store->doubleValue(QStringLiteral("utc_offset")),
                   store->string(QStringLiteral("utc_Offset_auto")),
                   store->boolValue(QStringLiteral("is_dst_offset")));
}

double EffectiveOffset::ofStoredPlaceOn(const QDate &day, const SettingsStore *store)
{
    return ofStoredPlaceOnDay(day, store);
}

QDateTime EffectiveOffset::wallClockAt(const QDateTime &instant, double offsetHours)
{
    if (!std::isfinite(offsetHours))
        offsetHours = 0.0;
    const qint64 secs = std::llround(std::clamp(offsetHours, kMinHours, kMaxHours) * 3600.0);
    return instant.toUTC().addSecs(secs);
}

QDateTime EffectiveOffset::placeNow(const SettingsStore *store)
{
    return wallClockAt(Clock::instance().now(), ofStoredPlace(store));
}

QDateTime EffectiveOffset::instantOfWallClock(const QDate &date, const QTime &wallTime,
                                              const std::optional<QTimeZone> &zone, double fixedHours)
{
    const QDateTime wallAsUtc(date, wallTime, QTimeZone::utc());
    auto at = [&wallAsUtc](double hours) {
        if (!std::isfinite(hours))
            hours = 0.0;
        return wallAsUtc.addSecs(-std::llround(std::clamp(hours, kMinHours, kMaxHours) * 3600.0));
    };
    if (!zone)
        return at(fixedHours);
    // The day's offset first, then the one in force at the instant it gives: the same
    // two steps by which the day's times were read, so a time and its instant agree.
    const double dayOffset = onDay(date, fixedHours, zone);
    const QDateTime first = at(dayOffset);
    const double own = zoneOffsetAt(*zone, first);
    return own == dayOffset ? first : at(own);
}

std::optional<QTimeZone> EffectiveOffset::followedZone(const QString &zoneId, const QString &offsetMode)
{
    if (offsetMode != QLatin1String("ON"))
        return std::nullopt;
    return ZoneDatabase::zone(zoneId);
}

std::optional<QTimeZone> EffectiveOffset::followedZone(const SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    if (!store)
        return std::nullopt;
    if (std::optional<QTimeZone> zone =
            followedZone(store->string(QStringLiteral("time_zone")), store->string(QStringLiteral("utc_Offset_auto"))))
        return zone;
    // No offset was ever stored: no place has been chosen yet (the location screen
    // closed on the first run). Its clock is the device's, not UTC's.
    if (!store->contains(QStringLiteral("utc_offset"))) {
        const QTimeZone device = Clock::instance().timeZone();
        if (device.isValid())
            return device;
    }
    return std::nullopt;
}

double EffectiveOffset::zoneOffsetAt(const QTimeZone &zone, const QDateTime &instant)
{
    const double hours = zone.offsetFromUtc(instant) / 3600.0;
    return std::clamp(hours, kMinHours, kMaxHours);
}

double EffectiveOffset::onDay(const QDate &date, double fixedHours, const std::optional<QTimeZone> &zone)
{
    if (!zone || !date.isValid())
        return fixedHours;
    // Noon is never inside a change (they happen at night), so it names the day's offset.
    return zoneOffsetAt(*zone, QDateTime(date, QTime(12, 0), *zone));
}

double EffectiveOffset::ofStoredPlaceOnDay(const QDate &date, const SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    const std::optional<QTimeZone> zone = followedZone(store);
    if (!zone)
        return ofStoredPlace(store);
    return onDay(date, 0.0, zone);
}

bool EffectiveOffset::changesOn(const QTimeZone &zone, const QDate &date)
{
    if (!date.isValid())
        return false;
    // The instants of the local day's two midnights, bracketed in UTC generously: a
    // change anywhere in the day makes the offsets at its ends differ.
    const QDateTime start = QDateTime(date, QTime(0, 0), Qt::UTC).addSecs(-14 * 3600);
    const QDateTime end = QDateTime(date.addDays(1), QTime(0, 0), Qt::UTC).addSecs(14 * 3600);
    const QTimeZone::OffsetData next = zone.nextTransition(start);
    return next.atUtc.isValid() && next.atUtc < end;
}
