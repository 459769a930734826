#include "world_cities/DifferenceUTCWorldCities.h"

#include <QtGlobal>
#include <array>

namespace {

// Ahead by 1 .. 24 hours, the number written out.
const std::array<const char *, 24> kArabicAhead = {
    "سابق بساعة واحدة",
    "سابق بساعتين",
    "سابق بثلاث ساعات",
    "سابق بأربع ساعات",
    "سابق بخمسة ساعات",
    "سابق بستة ساعات",
    "سابق بسبعة ساعات",
    "سابق بثمانية ساعات",
    "سابق بتسعة ساعات",
    "سابق بعشرة ساعات",
    "سابق بأحد عشر ساعات",
    "سابق بثنا عشر ساعات",
    "سابق بثلاثة عشر ساعات",
    "سابق بأربعة عشر ساعات",
    "سابق بخمسة عشر ساعات",
    "سابق بستة عشر ساعات",
    "سابق بسبعة عشر ساعات",
    "سابق بثمانية عشر ساعات",
    "سابق بتسعة عشر ساعات",
    "سابق بعشرون ساعات",
    "سابق بواحد وعشرون ساعات",
    "سابق باثنان وعشرون ساعات",
    "سابق بثلاثة وعشرون ساعات",
    "سابق بأربعة وعشرون ساعات",
};

} // namespace

QString DifferenceUTCWorldCities::arabicHoursPhrase(qint64 hours)
{
    if (hours >= 1 && hours <= 24)
        return QString::fromUtf8(kArabicAhead[size_t(hours - 1)]);
    if (hours >= 25)
        return QStringLiteral("HOURS_AHEAD");
    hoursNumber.clear();
    return QStringLiteral("SAME_HOUR");
}

QString DifferenceUTCWorldCities::hoursDifferenceText(qint64 hours, int languageIndex)
{
    hoursNumber = QString::number(hours < 0 ? -hours : hours);
    if (languageIndex == 1 && hours >= 0)
        return arabicHoursPhrase(hours);
    if (hours < 0)
        return hours == -1 ? QStringLiteral("HOUR_BEHIND") : QStringLiteral("HOURS_BEHIND");
    if (hours >= 2)
        return QStringLiteral("HOURS_AHEAD");
    if (hours == 1)
        return QStringLiteral("HOUR_AHEAD");
    hoursNumber.clear();
    return QStringLiteral("SAME_HOUR");
}

bool DifferenceUTCWorldCities::isKey(const QString &text)
{
    return text == QLatin1String("SAME_HOUR") || text == QLatin1String("HOUR_AHEAD")
        || text == QLatin1String("HOURS_AHEAD") || text == QLatin1String("HOUR_BEHIND")
        || text == QLatin1String("HOURS_BEHIND");
}
