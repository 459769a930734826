#include "location/TimeZoneManually.h"
#include "platform/SettingsKeys.h"

#include "platform/SettingsStore.h"

#include <array>
#include <cmath>

namespace {

// The offsets of the time-zone list, in minutes east of UTC.
constexpr std::array<int, 37> kLabelledMinutes = {
    -720, -660, -600, -570, -540, -480, -420, -360, -300, -240, -210, -180, -120, -60,
    60, 120, 180, 210, 240, 270, 300, 330, 345, 360, 390, 420, 480, 525, 540, 570, 600,
    630, 660, 720, 765, 780, 840,
};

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
    if (!std::isfinite(offset))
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
    static const QString none = QStringLiteral("UTC\u00B100:00");
    if (!std::isfinite(hours) || std::fabs(hours) > 24.0)
        return none;
    const double minutesExact = hours * 60.0;
    const int minutes = int(std::lround(minutesExact));
    // Only offsets that are exactly a listed value have a label of their own.
    if (std::fabs(minutesExact - minutes) > 1e-6)
        return none;
    bool listed = false;
    for (int m : kLabelledMinutes)
        listed = listed || m == minutes;
    if (!listed)
        return none;
    const int magnitude = std::abs(minutes);
    return QStringLiteral("UTC%1%2:%3")
        .arg(minutes > 0 ? QLatin1Char('+') : QLatin1Char('-'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}
