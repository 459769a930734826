#include "engine/PrayerManagement.h"
#include "platform/SettingsKeys.h"

#include "platform/Clock.h"
#include "engine/DecimalText.h"
#include "engine/EffectiveOffset.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <limits>

namespace {

// One clock field of a library text (two digits); 0 when it does not read or lies
// outside 0..limit, so a malformed text never yields a negative difference.
int clockField(QStringView piece, int limit)
{
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    const std::optional<qint64> v = readDecimalInteger(piece);
    return (v && *v >= 0 && *v <= limit) ? int(*v) : 0;
}

} // namespace

PrayerManagement::PrayerManagement()
    : m_instant(Clock::instance().now())
    , m_zone(EffectiveOffset::followedZone())
    , m_offset(EffectiveOffset::ofStoredPlace())
{
    m_now = EffectiveOffset::wallClockAt(m_instant, m_offset);
}

QString PrayerManagement::computeTodayPrayerTimes()
{
    SettingsStore *store = SettingsStore::standard();

    // The offset may have changed since construction; "now" and the times must use the same.
    const PrayerCalculationInput input = PrayerCalculation::storedInput(store);
    m_zone = input.zone;
    m_offset = input.zone ? EffectiveOffset::zoneOffsetAt(*input.zone, m_instant) : input.utcOffset;
    m_now = EffectiveOffset::wallClockAt(m_instant, m_offset);

    m_times = PrayerCalculation::compute(input, m_now.date());

    // The six times of one day in one commit: a reader never finds Fajr of today beside
    // Ishaa of yesterday (or of the method before).
    SettingsChanges day(*store);
    day.setString(Keys::PrayerTimeFajr.key, m_times.fajr);
    day.setString(Keys::PrayerTimeSunrise.key, m_times.sunrise);
    day.setString(Keys::PrayerTimeDhuhr.key, m_times.dhuhr);
    day.setString(Keys::PrayerTimeAsr.key, m_times.asr);
    day.setString(Keys::PrayerTimeMaghrib.key, m_times.maghrib);
    day.setString(Keys::PrayerTimeIshaa.key, m_times.ishaa);
    store->write(day);

    const int nowMinutes = m_now.time().hour() * 60 + m_now.time().minute();
    prayerName = choosePrayer(nowMinutes, m_times);
    const std::array<QString, 6> texts = m_times.inOrder();
    static const QString names[6] = {QStringLiteral("Fajr"), QStringLiteral("Sunrise"),
                                      QStringLiteral("Dhuhr"), QStringLiteral("Asr"),
                                      QStringLiteral("Maghrib"), QStringLiteral("Ishaa")};
    for (int i = 0; i < 6; ++i) {
        if (names[i] == prayerName)
            prayerTime = texts[i];
    }
    return prayerName;
}

int PrayerManagement::updateRemainingTime()
{
    const QStringView text(prayerTime);
    hourPrayerInteger = clockField(text.left(2), 23);
    minutePrayerInteger = clockField(text.right(2), 59);

    const int h = m_now.time().hour();
    const int m = m_now.time().minute();
    const QDateTime prayerAt = EffectiveOffset::instantOfWallClock(
        m_now.date(), QTime(hourPrayerInteger, minutePrayerInteger), m_zone, m_offset);
    const QDateTime sameOffset = EffectiveOffset::instantOfWallClock(
        m_now.date(), QTime(hourPrayerInteger, minutePrayerInteger), std::nullopt, m_offset);
    // Minutes the clock turns between now and the prayer (a change at night).
    const qint64 shift = prayerAt.secsTo(sameOffset) / 60;
    if (shift == 0) {
        const Difference d = difference(h, m, hourPrayerInteger, minutePrayerInteger);
        remainingPrayerInMinute = d.minutes;
        sign = d.sign;
        return d.hours;
    }
    const qint64 ahead = qint64(hourPrayerInteger * 60 + minutePrayerInteger) - (h * 60 + m) - shift;
    sign = ahead > 0 ? QStringLiteral("-") : QStringLiteral("+");
    const qint64 magnitude = ahead > 0 ? ahead : -ahead;
    remainingPrayerInMinute = int(magnitude % 60);
    return int(magnitude / 60);
}

std::optional<int> PrayerManagement::minutesOfClockText(const QString &text)
{
    const QStringList pieces = text.split(u':', Qt::SkipEmptyParts);
    if (pieces.size() != 2)
        return std::nullopt;
    const std::optional<qint64> hours = readDecimalInteger(pieces[0]);
    const std::optional<qint64> minutes = readDecimalInteger(pieces[1]);
    if (!hours || !minutes)
        return std::nullopt;
    constexpr qint64 lo = std::numeric_limits<int>::min();
    constexpr qint64 hi = std::numeric_limits<int>::max();
    if (*hours < lo / 60 || *hours > hi / 60 || *minutes < lo || *minutes > hi)
        return std::nullopt;
    const qint64 total = *hours * 60 + *minutes;
    if (total < lo || total > hi)
        return std::nullopt;
    return int(total);
}

QString PrayerManagement::choosePrayer(int nowMinutes, const PrayerDayTimes &times)
{
    const qint64 n = nowMinutes;
    auto limit = [](const QString &text) {
        return qint64(minutesOfClockText(text).value_or(0)) + 40;
    };
    if (n <= limit(times.fajr))
        return QStringLiteral("Fajr");
    if (n <= limit(times.sunrise))
        return QStringLiteral("Sunrise");
    if (n <= limit(times.dhuhr))
        return QStringLiteral("Dhuhr");
    if (n <= limit(times.asr))
        return QStringLiteral("Asr");
    if (n <= limit(times.maghrib))
        return QStringLiteral("Maghrib");
    return QStringLiteral("Ishaa");
}

PrayerManagement::Difference PrayerManagement::difference(int h, int m, int H, int M)
{
    const QString ahead = QStringLiteral("-");
    const QString begun = QStringLiteral("+");
    if (h < H) {
        if (m < M)
            return {H - h, M - m, ahead};
        if (m == M)
            return {H - h, 0, ahead};
        return {H - h - 1, M - m + 60, ahead};
    }
    if (h == H) {
        if (m < M)
            return {0, M - m, ahead};
        if (m == M)
            return {0, 0, begun};
        return {0, m - M, begun};
    }
    if (m < M)
        return {h - H - 1, m - M + 60, begun};
    return {h - H, m - M, begun};
}
