#include "world_cities/WorldCitiesManager.h"

#include "engine/ClockTextFormat.h"
#include "engine/CountdownText.h"
#include "engine/EffectiveOffset.h"
#include "platform/ZoneDatabase.h"
#include "world_cities/DifferenceUTCWorldCities.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>

namespace {

double finiteOffset(double hours)
{
    if (!std::isfinite(hours))
        return 0.0;
    return std::clamp(hours, -14.0, 14.0);
}

QString formatted(const QString &time, const WorldCityContext &context)
{
    return ClockTextFormat::shownClockText(time, context.twelveHour, context.languageIndex == 1);
}

} // namespace

std::optional<int> WorldCitiesManager::minutesOfDay(const QString &clockText)
{
    const QStringList parts = clockText.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() != 2)
        return std::nullopt;
    bool okHour = false;
    bool okMinute = false;
    const int hour = parts.at(0).toInt(&okHour, 10);
    const int minute = parts.at(1).toInt(&okMinute, 10);
    if (!okHour || !okMinute)
        return std::nullopt;
    return hour * 60 + minute;
}

CityPrayer WorldCitiesManager::nextPrayerOfCity(int now, const PrayerDayTimes &times)
{
    const int fajr = minutesOfDay(times.fajr).value_or(0);
    const int dhuhr = minutesOfDay(times.dhuhr).value_or(0);
    const int asr = minutesOfDay(times.asr).value_or(0);
    const int maghrib = minutesOfDay(times.maghrib).value_or(0);
    if (now <= fajr + 40)
        return CityPrayer::Fajr;
    if (now <= dhuhr + 40)
        return CityPrayer::Dhuhr;
    if (now <= asr + 40)
        return CityPrayer::Asr;
    if (now <= maghrib + 40)
        return CityPrayer::Maghrib;
    return CityPrayer::Ishaa;
}

double WorldCitiesManager::offsetHoursAt(const QString &zone, double fixedOffsetHours, const QDateTime &instant)
{
    if (const std::optional<QTimeZone> known = ZoneDatabase::zone(zone))
        return known->offsetFromUtc(instant) / 3600.0;
    return finiteOffset(fixedOffsetHours);
}

QDateTime WorldCitiesManager::cityClock(const QString &zone, double fixedOffsetHours, const QDateTime &instant)
{
    const qint64 offsetSeconds = qint64(std::llround(offsetHoursAt(zone, fixedOffsetHours, instant) * 3600.0));
    QDateTime wall = instant.toUTC().addSecs(offsetSeconds);
    wall.setTimeZone(QTimeZone::utc());
    return wall;
}

PrayerDayTimes WorldCitiesManager::cityPrayerTimes(const WorldCity &city, const QString &zone,
                                                   const QString &methodCode, const QDateTime &now,
                                                   const WorldCityContext &context)
{
    const QDate day = cityClock(zone, city.utcOffset, now).date();
    double dayOffset = finiteOffset(city.utcOffset);
    const std::optional<QTimeZone> cityZone = ZoneDatabase::zone(zone);
    if (cityZone) {
        // The offset in force that day; noon lies clear of every clock change.
        const QDateTime noon(day, QTime(12, 0), *cityZone);
        dayOffset = noon.offsetFromUtc() / 3600.0;
    }
    // Only the user's calculation settings carry over: the place, and with it the zone
    // the user's offset follows, are the city's.
    PrayerCalculationInput input = context.settings;
    input.zone = cityZone;
    input.countryCode = city.countryCode;
    input.cityName = city.name;
    input.latitude = city.latitude;
    input.longitude = city.longitude;
    input.altitude = city.altitude;
    input.utcOffset = dayOffset;
    input.isDstOffset = false;
    input.methodCode = methodCode;
    input.timeFormat.reset();
    return PrayerCalculation::compute(input, day);
}

QString WorldCitiesManager::prayerName(CityPrayer prayer)
{
    switch (prayer) {
    case CityPrayer::Fajr: return QStringLiteral("Fajr");
    case CityPrayer::Dhuhr: return QStringLiteral("Dhuhr");
    case CityPrayer::Asr: return QStringLiteral("Asr");
    case CityPrayer::Maghrib: return QStringLiteral("Maghrib");
    case CityPrayer::Ishaa: return QStringLiteral("Ishaa");
    case CityPrayer::None: break;
    }
    return {};
}

WorldCityCardState WorldCitiesManager::cardState(int slot, const WorldCity &city, const QString &zone,
                                                 const QString &methodCode, const QDateTime &now,
                                                 const WorldCityContext &context)
{
    WorldCityCardState state;
    state.slot = slot;
    state.cityName = city.name == QLatin1String("Al Quds") ? city.name + QStringLiteral(" (Jerusalem)") : city.name;

    const PrayerDayTimes times = cityPrayerTimes(city, zone, methodCode, now, context);
    const std::array<QString, 5> raw = {times.fajr, times.dhuhr, times.asr, times.maghrib, times.ishaa};
    for (size_t i = 0; i < raw.size(); ++i)
        state.times[i] = formatted(raw[i], context);

    const QDateTime clock = cityClock(zone, city.utcOffset, now);
    state.timeNow = clock.time().toString(QStringLiteral("HH:mm"));
    state.timeNowFormat = formatted(state.timeNow, context);
    state.cityOffsetHours = offsetHoursAt(zone, city.utcOffset, now);

    const int nowMinutes = clock.time().hour() * 60 + clock.time().minute();
    state.current = nextPrayerOfCity(nowMinutes, times);
    const int index = int(state.current);
    state.prayerNow = prayerName(state.current);
    state.prayerTimeNow = state.times[size_t(index)];
    const int prayerMinutes = std::clamp(minutesOfDay(raw[size_t(index)]).value_or(0), 0, 24 * 60 - 1);
    // The prayer's minute as an instant, at the offset the city's clock has then: a
    // clock change between now and the prayer does not move it.
    state.prayerStart = EffectiveOffset::instantOfWallClock(clock.date(), QTime(prayerMinutes / 60, prayerMinutes % 60),
                                                            ZoneDatabase::zone(zone), finiteOffset(city.utcOffset));
    state.sign = now < state.prayerStart ? QStringLiteral("-") : QStringLiteral("+");

    // Whole hours between the two clocks, toward zero (+5:45 shows as 5 hours ahead).
    const double difference = state.cityOffsetHours - context.userOffsetHours;
    DifferenceUTCWorldCities words;
    state.hoursNumberMsg = words.hoursDifferenceText(qint64(std::trunc(difference)), context.languageIndex);
    state.hoursNumber = words.hoursNumber;
    // Arabic phrases carry their number; ids are shown after it in every language.
    state.showHoursNumber = DifferenceUTCWorldCities::isKey(state.hoursNumberMsg);
    return state;
}

QString WorldCitiesManager::elapsedTimeText(qint64 seconds)
{
    seconds = std::max<qint64>(0, seconds);
    return QString::asprintf("%02lld:%02lld:%02lld", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

QString WorldCitiesManager::countdownText(const WorldCityCardState &state, const QDateTime &now)
{
    if (!state.prayerStart.isValid())
        return {};
    if (state.sign == QLatin1String("-"))
        return countdownTimerText(state.prayerStart, now);
    return elapsedTimeText(state.prayerStart.secsTo(now));
}
