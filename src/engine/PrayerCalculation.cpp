#include "engine/PrayerCalculation.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "engine/hijri/HijriCorrection.h"
#include "engine/hijri/HijriDates.h"
#include "platform/Clock.h"
#include "engine/EffectiveOffset.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "prayer_calc/tptl.h"

#include <QTime>

#include <QDebug>
#include <cmath>
#include <limits>

namespace {

const SettingsStore &storeOrStandard(const SettingsStore *store)
{
    return store ? *store : *SettingsStore::standard();
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

bool placeInRange(double latitude, double longitude)
{
    return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90.0
        && std::abs(longitude) <= 180.0;
}

// The degrees a stored value holds: a number, or the text of one, within +-limit; 0 when
// the key is absent. The store and a choice's changes through to it read alike.
template<typename StoredValues>
std::optional<double> degreesHeld(const StoredValues &s, const QString &key, double limit)
{
    double value = 0.0;
    switch (s.kind(key)) {
    case SettingsStore::Kind::None:
        return 0.0;
    case SettingsStore::Kind::Int:
    case SettingsStore::Kind::Double:
        value = s.doubleValue(key);
        break;
    case SettingsStore::Kind::String: {
        bool ok = false;
        value = s.string(key).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
        break;
    }
    case SettingsStore::Kind::Bool:
        return std::nullopt;
    }
    if (!std::isfinite(value) || std::abs(value) > limit)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> PrayerCalculation::storedCoordinate(const SettingsStore &s, const QString &key, double limit)
{
    return degreesHeld(s, key, limit);
}

std::optional<double> PrayerCalculation::storedCoordinate(const SettingsChanges &s, const QString &key, double limit)
{
    return degreesHeld(s, key, limit);
}

bool PrayerCalculation::storedPlaceReadable(const SettingsStore *store)
{
    const SettingsStore &s = storeOrStandard(store);
    return storedCoordinate(s, Keys::Latitude.key, 90.0) && storedCoordinate(s, Keys::Longitude.key, 180.0);
}

PrayerCalculationInput PrayerCalculation::storedInput(const SettingsStore *store)
{
    const SettingsStore &s = storeOrStandard(store);
    PrayerCalculationInput in;
    in.countryCode = s.string(Keys::CodeCountry.key);
    in.cityName = s.string(Keys::CityCountry.key);
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    in.latitude = storedCoordinate(s, Keys::Latitude.key, 90.0).value_or(none);
    in.longitude = storedCoordinate(s, Keys::Longitude.key, 180.0).value_or(none);
    in.altitude = s.doubleValue(Keys::Altitude.key);
    in.utcOffset = EffectiveOffset::ofStoredPlace(&s);
    in.zone = EffectiveOffset::followedZone(&s);
    in.isDstOffset = s.boolValue(Keys::IsDstOffset.key);
    static const char *const prayers[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
    for (int i = 0; i < 6; ++i)
        in.adjustments[i] = toInt32(s.intValue(Keys::TimesAdjustment.prefix + QLatin1String(prayers[i])));
    in.methodCode = s.string(Keys::MethodCalculUsedDb.key);
    in.asrMethod = s.string(Keys::AlAsrJuristicMethodValue.key);
    in.highLats = s.string(Keys::FajrIshaaTimeAdjustmentsValue.key);
    in.hijriCorrection = HijriCorrection::stored(&s);
    return in;
}

QString PrayerCalculation::storedTimeFormat(const SettingsStore *store)
{
    return storeOrStandard(store).string(Keys::TimeFormatValue.key);
}

PrayerDayTimes PrayerCalculation::compute(const PrayerCalculationInput &input, const QDate &date)
{
    if (!placeInRange(input.latitude, input.longitude))
        return {};
    QDate day = date;
    if (!day.isValid()) {
        qCInfo(lcSettings).noquote() << "Invalid date for the prayer times, using today";
        day = Clock::instance().now().date();
    }
    if (!input.zone)
        return computeAtOffset(input, day, input.utcOffset);

    const double dayOffset = EffectiveOffset::onDay(day, input.utcOffset, input.zone);
    PrayerDayTimes times = computeAtOffset(input, day, dayOffset);
    if (!EffectiveOffset::changesOn(*input.zone, day))
        return times;

    // A change of offset on this day (at night): an event before it keeps the old
    // offset, one after it takes the new one. The library only shifts its texts with
    // the offset, so each such event is read from a computation at its own offset.
    PrayerCalculationInput clockInput = input;
    clockInput.timeFormat.reset();
    const std::array<QString, 6> clock24 =
        (input.timeFormat ? computeAtOffset(clockInput, day, dayOffset) : times).inOrder();
    const qint64 dayOffsetSecs = std::llround(dayOffset * 3600.0);
    const QDateTime midnightUtc(day, QTime(0, 0), Qt::UTC);
    QString *const out[6] = {&times.fajr, &times.sunrise, &times.dhuhr, &times.asr, &times.maghrib, &times.ishaa};
    for (int i = 0; i < 6; ++i) {
        const QTime local = QTime::fromString(clock24[i], QStringLiteral("HH:mm"));
        if (!local.isValid())
            continue;
        const QDateTime instant = midnightUtc.addSecs(local.msecsSinceStartOfDay() / 1000 - dayOffsetSecs);
        const double own = EffectiveOffset::zoneOffsetAt(*input.zone, instant);
        if (own != dayOffset)
            *out[i] = computeAtOffset(input, day, own).inOrder()[i];
    }
    return times;
}

PrayerDayTimes PrayerCalculation::computeAtOffset(const PrayerCalculationInput &input, const QDate &date,
                                                  double utcOffset)
{
    QDate day = date;
    if (!day.isValid()) {
        qCInfo(lcSettings).noquote() << "Invalid date for the prayer times, using today";
        day = Clock::instance().now().date();
    }

    const tptl::TPTLDate tDate = tptl::TPTLDateHelper().getDate(
        int32_t(day.year()), int32_t(day.month()), int32_t(day.day()));

    const std::string asr = input.asrMethod.toUpper().toStdString();
    const std::string highLats = input.highLats.toStdString();
    std::optional<tptl::TPTLPrayerFormat> format;
    if (input.timeFormat)
        format = tptl::TPTLPrayerFormatCompanion::companion().fromStringMethod(
            input.timeFormat->toStdString());

    const std::string method = input.methodCode.toStdString();
    const tptl::TPTLPrayerPreference pref(
        input.adjustments[0], input.adjustments[1], input.adjustments[2],
        input.adjustments[3], input.adjustments[4], input.adjustments[5],
        input.isDstOffset, isRamadan(day, input.hijriCorrection), method,
        tptl::TPTLAsrMethodCompanion::companion().fromStringMethod(asr),
        tptl::TPTLHighLatsCompanion::companion().fromStringMethod(highLats),
        format, tptl::TPTLBoolean(false));

    const std::string country = input.countryCode.toStdString();
    const std::string city = input.cityName.toLower().toStdString();
    const tptl::TPTLPrayerTimes t = tptl::TPTLPrayerCalculator().getPrayerTimes(
        tDate, country, city, input.latitude, input.longitude, toInt32(input.altitude),
        utcOffset, pref);

    return {fromStd(t.fajr), fromStd(t.shoruk), fromStd(t.dhuhr),
            fromStd(t.asr), fromStd(t.maghrib), fromStd(t.ishaa)};
}

bool PrayerCalculation::isRamadan(const QDate &date, int hijriCorrection)
{
    if (!date.isValid())
        return false;
    return DateExt::hijriMonthNumber(date.addDays(HijriCorrection::clamp(hijriCorrection))) == 9;
}

int32_t PrayerCalculation::toInt32(double value)
{
    if (std::isnan(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= double(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (t >= double(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return int32_t(t);
}

int32_t PrayerCalculation::toInt32(qint64 value)
{
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    return int32_t(value);
}
