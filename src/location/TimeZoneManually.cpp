#include "location/TimeZoneManually.h"
#include "platform/SettingsKeys.h"

#include "engine/EffectiveOffset.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>

#include <array>
#include <cmath>

namespace {

// Beyond a day either way an offset is no offset: a value a damaged store left.
constexpr double kMaxOffsetHours = 24.0;

bool plausible(double hours)
{
    return std::isfinite(hours) && std::fabs(hours) <= kMaxOffsetHours;
}

} // namespace

TimeZoneManually::TimeZoneManually(QObject *parent, SettingsStore *store)
    : QObject(parent), m_explicitStore(store)
{
}

SettingsStore *TimeZoneManually::store() const
{
    return m_explicitStore ? m_explicitStore : SettingsStore::standard();
}

double TimeZoneManually::updateMsgTimeZoneManually()
{
    double offset = 0.0;
    bool daylightSaving = false;
    if (SettingsStore *s = store()) {
        offset = s->doubleValue(Keys::UtcOffset.key);
        daylightSaving = s->boolValue(Keys::IsDstOffset.key);
        // The stored offset is the zone's of the day the place was saved (December's
        // in July); the zone itself knows what is in force now.
        if (const std::optional<QTimeZone> zone
            = EffectiveOffset::followedZone(Keys::TimeZone.read(s), QStringLiteral("ON"))) {
            const QDateTime now = Clock::instance().now();
            offset = EffectiveOffset::zoneOffsetAt(*zone, now);
            daylightSaving = zone->isDaylightTime(now);
        } else if (Keys::UtcOffsetAuto.read(s) == u"ON") {
            // Without a zone the automatic offset is the stored one as it stands, with
            // no summer hour of its own: so is the manual one it becomes.
            daylightSaving = false;
        }
        // The hand-set offset is the standard one, and the switch adds the summer hour
        // back, east or west of Greenwich alike.
        if (daylightSaving)
            offset -= 1.0;
    }
    m_daylightSaving = daylightSaving;
    // An offset that is no offset is refused: manual mode starts from UTC, and the
    // label says so.
    if (!plausible(offset))
        offset = 0.0;
    const QString text = label(offset);
    if (text != m_msgTimeZoneManually) {
        m_msgTimeZoneManually = text;
        emit msgTimeZoneManuallyChanged();
    }
    return offset;
}

QString TimeZoneManually::label(double hours)
{
    if (!plausible(hours))
        return QString();
    const int minutes = int(std::lround(hours * 60.0));
    if (minutes == 0)
        return QStringLiteral("UTC\u00B100:00");
    const int magnitude = std::abs(minutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(minutes > 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}
