#include "engine/ClockTextFormat.h"
#include "platform/SettingsKeys.h"

#include "engine/DecimalText.h"
#include "platform/SettingsStore.h"

#include <optional>

namespace {

const QString kArabicMorning = QStringLiteral(" \u0635"); // Sad
const QString kArabicEvening = QStringLiteral(" \u0645"); // Meem
const QString kLatinMorning = QStringLiteral(" AM");
const QString kLatinEvening = QStringLiteral(" PM");

struct SuiteSettings
{
    QString format;    // empty when none
    qint64 language = 0;
};

SuiteSettings readSuite()
{
    SuiteSettings s;
    if (const SettingsStore *suite = SettingsStore::shared()) {
        s.format = suite->string(Keys::WidgetsTimeFormat.key);
        s.language = suite->intValue(Keys::WidgetsLanguageIndex.key);
    }
    return s;
}

// "12:" for 0 and 12, "1:".."11:" otherwise; hour must be 0..23.
QString hourText(int hour)
{
    const int h = hour % 12;
    return QString::number(h == 0 ? 12 : h) + u':';
}

// The first two characters as a decimal integer (optional sign), none otherwise.
std::optional<int> leadingHour(const QString &time)
{
    const std::optional<qint64> v = readDecimalInteger(QStringView(time).left(2));
    if (!v)
        return std::nullopt;
    return int(*v);
}

} // namespace

QString ClockTextFormat::clockText(int hour, int minute, bool twelveHour)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return QString::number(hour) + u':' + QString::number(minute);
    const QString minuteText = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    if (!twelveHour)
        return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) + u':' + minuteText;
    const bool arabic = readSuite().language == 1;
    if (hour < 12)
        return hourText(hour) + minuteText + (arabic ? kArabicMorning : kLatinMorning);
    return hourText(hour) + minuteText + (arabic ? kArabicEvening : kLatinEvening);
}

QString ClockTextFormat::twelveHourTime(int hour, int minute)
{
    return clockText(hour, minute, true);
}

QString ClockTextFormat::formatTime(const QString &time, const QString &marker)
{
    const SuiteSettings s = readSuite();
    if (s.format == QLatin1String("TIME_24"))
        return time;

    const std::optional<int> hour = leadingHour(time);
    const QString minutes = time.right(2);
    const bool morning = (!hour || *hour < 12) && marker.toUpper() == QLatin1String("AM");
    const bool arabic = s.language == 1;
    const QString suffix = arabic ? (morning ? kArabicMorning : kArabicEvening)
                                  : (morning ? kLatinMorning : kLatinEvening);
    if (!hour)
        return QStringLiteral("12:") + minutes + suffix;
    if (*hour < 0 || *hour > 23)
        return time + (arabic && !morning ? QStringLiteral(" ") : suffix);
    return hourText(*hour) + minutes + suffix;
}
