#include "location/TimeZoneManually.h"
#include "platform/SettingsKeys.h"

#include "engine/EffectiveOffset.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QRegularExpression>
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

// The start from `zone` when one is in force, else from what is stored.
TimeZoneManually::Start startFrom(const std::optional<QTimeZone> &zone, double storedOffset,
                                  bool storedDaylightSaving, const QString &offsetMode)
{
    TimeZoneManually::Start start{storedOffset, storedDaylightSaving};
    if (zone) {
        const QDateTime now = Clock::instance().now();
        start.offset = EffectiveOffset::zoneOffsetAt(*zone, now);
        start.daylightSaving = zone->isDaylightTime(now);
    } else if (offsetMode == u"ON") {
        // Without a zone the automatic offset is the stored one as it stands, with no
        // summer hour of its own: so is the manual one it becomes.
        start.daylightSaving = false;
    }
    // The hand-set offset is the standard one, and the switch adds the summer hour back,
    // east or west of Greenwich alike.
    if (start.daylightSaving)
        start.offset -= 1.0;
    // An offset that is no offset is refused: manual mode starts from UTC, and the label
    // says so.
    if (!plausible(start.offset))
        start.offset = 0.0;
    return start;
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

TimeZoneManually::Start TimeZoneManually::startFor(const QString &zoneId, double storedOffset,
                                                   bool storedDaylightSaving, const QString &offsetMode)
{
    // The stored offset is the zone's of the day the place was saved (December's in
    // July); the zone itself knows what is in force now.
    return startFrom(EffectiveOffset::followedZone(zoneId, QStringLiteral("ON")), storedOffset, storedDaylightSaving,
                     offsetMode);
}

TimeZoneManually::Start TimeZoneManually::startFor(const SettingsStore &store)
{
    const QString zoneId = Keys::TimeZone.read(&store);
    std::optional<QTimeZone> zone = EffectiveOffset::followedZone(zoneId, QStringLiteral("ON"));
    // Before a place is chosen no offset is stored, and the "utc_offset" that reads 0 is
    // not the one in force: the device's zone is.
    if (!zone)
        zone = EffectiveOffset::followedZone(&store);
    return startFrom(zone, store.doubleValue(Keys::UtcOffset.key), store.boolValue(Keys::IsDstOffset.key),
                     Keys::UtcOffsetAuto.read(&store));
}

double TimeZoneManually::updateMsgTimeZoneManually()
{
    Start start;
    if (const SettingsStore *s = store())
        start = startFor(*s);
    m_daylightSaving = start.daylightSaving;
    const QString text = label(start.offset);
    if (text != m_msgTimeZoneManually) {
        m_msgTimeZoneManually = text;
        emit msgTimeZoneManuallyChanged();
    }
    return start.offset;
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

std::optional<double> TimeZoneManually::hoursOfLabel(const QString &label)
{
    static const QRegularExpression form(QStringLiteral("^UTC([+\\-\u00B1])(\\d{2}):(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(label);
    if (!match.hasMatch())
        return std::nullopt;
    const int minutes = match.captured(2).toInt() * 60 + match.captured(3).toInt();
    const QChar sign = match.captured(1).front();
    if ((sign == u'\u00B1') != (minutes == 0) || match.captured(3).toInt() >= 60)
        return std::nullopt;
    const double hours = (sign == u'-' ? -minutes : minutes) / 60.0;
    if (!plausible(hours))
        return std::nullopt;
    return hours;
}
