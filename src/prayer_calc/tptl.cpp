#include "prayer_calc/tptl.h"

#include "prayer_calc/calculation_methods.h"
#include "prayer_calc/day_times.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace tptl {
namespace {

constexpr int kMinutesPerDay = 1440;

// Minute of the day 0..1439. The value is finite and far inside the range of int64 (the
// day's minutes plus at most two 32-bit adjustments' worth), so the conversion is exact.
int minuteOfDay(double minutes, detail::Rounding rounding)
{
    if (!std::isfinite(minutes))
        minutes = 0;
    const double rounded = rounding == detail::Rounding::Up ? std::ceil(minutes)
                                                            : std::floor(minutes + 0.5);
    const auto whole = static_cast<int64_t>(rounded);
    return int(((whole % kMinutesPerDay) + kMinutesPerDay) % kMinutesPerDay);
}

std::string clockText(int minuteOfDay, TPTLPrayerFormat format)
{
    int hour = minuteOfDay / 60;
    const int minute = minuteOfDay % 60;
    if (format == TPTLPrayerFormat::TIME_12) {
        hour %= 12;
        if (hour == 0)
            hour = 12;
    }
    const char text[5] = {char('0' + hour / 10), char('0' + hour % 10), ':',
                          char('0' + minute / 10), char('0' + minute % 10)};
    return std::string(text, sizeof text);
}

} // namespace

TPTLDate TPTLDateHelper::getNowDate() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr)
        return TPTLDate{};
    return TPTLDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TPTLDate TPTLDateHelper::getDate(int32_t year, int32_t monthNumber, int32_t dayOfMonth) const
{
    return detail::normaliseDate(TPTLDate{year, monthNumber, dayOfMonth});
}

const TPTLAsrMethodCompanion& TPTLAsrMethodCompanion::companion()
{
    static const TPTLAsrMethodCompanion instance;
    return instance;
}

TPTLAsrMethod TPTLAsrMethodCompanion::fromStringMethod(std::string_view name) const
{
    return detail::equalsIgnoringCase(name, "HANAFI") ? TPTLAsrMethod::HANAFI
                                                      : TPTLAsrMethod::SHAFII;
}

const TPTLHighLatsCompanion& TPTLHighLatsCompanion::companion()
{
    static const TPTLHighLatsCompanion instance;
    return instance;
}

TPTLHighLats TPTLHighLatsCompanion::fromStringMethod(std::string_view name) const
{
    if (detail::equalsIgnoringCase(name, "midNight"))
        return TPTLHighLats::midNight;
    if (detail::equalsIgnoringCase(name, "oneSevNight"))
        return TPTLHighLats::oneSevNight;
    if (detail::equalsIgnoringCase(name, "none"))
        return TPTLHighLats::none;
    return TPTLHighLats::angleNight;
}

const TPTLPrayerFormatCompanion& TPTLPrayerFormatCompanion::companion()
{
    static const TPTLPrayerFormatCompanion instance;
    return instance;
}

TPTLPrayerFormat TPTLPrayerFormatCompanion::fromStringMethod(std::string_view name) const
{
    return detail::equalsIgnoringCase(name, "TIME_12") ? TPTLPrayerFormat::TIME_12
                                                : TPTLPrayerFormat::TIME_24;
}

TPTLPrayerPreference::TPTLPrayerPreference(
    int32_t fajrAdjust, int32_t sunriseAdjust, int32_t dhuhrAdjust, int32_t asrAdjust,
    int32_t maghrebAdjust, int32_t ishaAdjust, bool isDSTOffset, bool isRamadan,
    std::string_view calcMethod, TPTLAsrMethod asrMethod, TPTLHighLats highLats,
    std::optional<TPTLPrayerFormat> prayerFormat, TPTLBoolean showDebugLogs)
    : m_adjust{fajrAdjust, sunriseAdjust, dhuhrAdjust, asrAdjust, maghrebAdjust, ishaAdjust}
    , m_isDSTOffset(isDSTOffset)
    , m_isRamadan(isRamadan)
    , m_methodIndex(detail::resolveMethod(calcMethod))
    , m_asrMethod(asrMethod)
    , m_highLats(highLats)
    , m_prayerFormat(prayerFormat)
    , m_showDebugLogs(showDebugLogs)
{
}

TPTLPrayerPreference::TPTLPrayerPreference(
    int32_t fajrAdjust, int32_t sunriseAdjust, int32_t dhuhrAdjust, int32_t asrAdjust,
    int32_t maghrebAdjust, int32_t ishaAdjust, bool isDSTOffset, bool isRamadan,
    std::string_view calcMethod, TPTLAsrMethod asrMethod, TPTLHighLats highLats,
    TPTLBoolean showDebugLogs)
    : TPTLPrayerPreference(fajrAdjust, sunriseAdjust, dhuhrAdjust, asrAdjust, maghrebAdjust,
                           ishaAdjust, isDSTOffset, isRamadan, calcMethod, asrMethod, highLats,
                           std::nullopt, showDebugLogs)
{
}

std::string_view TPTLPrayerPreference::calcMethod() const
{
    return detail::methodTable()[size_t(m_methodIndex)].code;
}

TPTLPrayerTimes TPTLPrayerCalculator::getPrayerTimes(const TPTLDate& date,
                                                     std::string_view countryCode,
                                                     std::string_view cityName, double latitude,
                                                     double longitude, int32_t altitude,
                                                     double tZone,
                                                     const TPTLPrayerPreference& pref) const
{
    detail::DayInput in;
    in.date = date;
    in.latitude = latitude;
    in.longitude = longitude;
    in.altitude = altitude;
    in.tZone = tZone;
    in.methodRow = pref.m_methodIndex;
    in.asrMethod = pref.m_asrMethod;
    in.highLats = pref.m_highLats;
    in.isRamadan = pref.m_isRamadan;
    const detail::DayMinutes day = detail::computeDay(in);

    const detail::Rounding rounding = detail::methodTable()[size_t(pref.m_methodIndex)].rounding;
    const TPTLPrayerFormat format = pref.m_prayerFormat.value_or(TPTLPrayerFormat::TIME_24);
    int minute[detail::EventCount];
    for (int i = 0; i < detail::EventCount; ++i)
        minute[i] = minuteOfDay(day.minutes[i] + double(pref.m_adjust[i]), rounding);

    TPTLPrayerTimes out{clockText(minute[detail::Fajr], format),
                        clockText(minute[detail::Sunrise], format),
                        clockText(minute[detail::Dhuhr], format),
                        clockText(minute[detail::Asr], format),
                        clockText(minute[detail::Maghrib], format),
                        clockText(minute[detail::Isha], format)};

    if (pref.m_showDebugLogs) {
        const TPTLDate d = detail::normaliseDate(date);
        const std::string_view method = pref.calcMethod();
        std::fprintf(stderr,
                     "TPTL %04d-%02d-%02d %.*s %.*s lat %.4f lon %.4f alt %d tz %.2f "
                     "method %.*s: %s %s %s %s %s %s\n",
                     int(d.year), int(d.month), int(d.day), int(countryCode.size()),
                     countryCode.data(), int(cityName.size()), cityName.data(), latitude,
                     longitude, int(altitude), tZone, int(method.size()), method.data(),
                     out.fajr.c_str(), out.shoruk.c_str(), out.dhuhr.c_str(), out.asr.c_str(),
                     out.maghrib.c_str(), out.ishaa.c_str());
    }
    return out;
}

} // namespace tptl
