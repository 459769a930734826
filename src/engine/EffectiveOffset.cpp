#include "engine/EffectiveOffset.h"
#include "platform/SettingsKeys.h"

#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QDebug>
#include <QTimeZone>
#include <algorithm>
#include <cmath>

double EffectiveOffset::compute(double utcOffsetHours, const QString &offsetMode, bool isDstOffset)
{
    if (!std::isfinite(utcOffsetHours)) {
        qInfo().noquote() << "Invalid UTC offset, using 0";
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
    return compute(store->doubleValue(Keys::UtcOffset.key),
                   store->string(Keys::UtcOffsetAuto.key),
                   store->boolValue(Keys::IsDstOffset.key));
}

double EffectiveOffset::ofStoredPlaceOn(const QDate &day, const SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    const double inForce = ofStoredPlace(store);
    if (!day.isValid() || store->string(QStringLiteral("utc_Offset_auto")) != QLatin1String("ON"))
        return inForce;
    const QTimeZone zone(store->string(QStringLiteral("time_zone")).toUtf8());
    if (!zone.isValid())
        return inForce;
    const QDateTime now = Clock::instance().now();
    const QDateTime noon(day, QTime(12, 0), zone);
    const int change = zone.offsetFromUtc(noon) - zone.offsetFromUtc(now);
    return std::clamp(inForce + change / 3600.0, kMinHours, kMaxHours);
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
