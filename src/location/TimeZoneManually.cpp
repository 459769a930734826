#include "location/TimeZoneManually.h"
#include "platform/SettingsKeys.h"

#include "platform/SettingsStore.h"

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
    if (SettingsStore *s = store()) {
        offset = s->doubleValue(Keys::UtcOffset.key);
        // The stored offset of a place in summer time carries the extra hour; the hand-set
        // offset starts from the standard one, east or west of Greenwich alike.
        if (s->boolValue(Keys::IsDstOffset.key))
            offset -= 1.0;
    }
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
