#include "engine/ClockTextFormat.h"
#include "platform/SettingsKeys.h"

#include "engine/PrayerManagement.h"
#include "platform/SettingsStore.h"

#include <optional>

namespace {

const QString kArabicMorning = QStringLiteral(" \u0635"); // Sad
const QString kArabicEvening = QStringLiteral(" \u0645"); // Meem
const QString kLatinMorning = QStringLiteral(" AM");
const QString kLatinEvening = QStringLiteral(" PM");

// The language of the suite shared with the widget ("widgets_language_index").
qint64 suiteLanguage()
{
    const SettingsStore *suite = SettingsStore::shared();
    return suite ? suite->intValue(Keys::WidgetsLanguageIndex.key) : 0;
}

// "12:" for 0 and 12, "1:".."11:" otherwise; hour must be 0..23.
QString hourText(int hour)
{
    const int h = hour % 12;
    return QString::number(h == 0 ? 12 : h) + u':';
}

// The one rule itself; `arabic` chooses the suffixes of the 12-hour form.
QString composeClockText(int hour, int minute, bool twelveHour, bool arabic)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return QString::number(hour) + u':' + QString::number(minute);
    const QString minuteText = QStringLiteral("%1").arg(minute, 2, 10, QLatin1Char('0'));
    if (!twelveHour)
        return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')) + u':' + minuteText;
    if (hour < 12)
        return hourText(hour) + minuteText + (arabic ? kArabicMorning : kLatinMorning);
    return hourText(hour) + minuteText + (arabic ? kArabicEvening : kLatinEvening);
}

const SettingsStore *storeOrStandard(const SettingsStore *store)
{
    return store ? store : SettingsStore::standard();
}

} // namespace

QString ClockTextFormat::clockText(int hour, int minute, bool twelveHour)
{
    return composeClockText(hour, minute, twelveHour, twelveHour && suiteLanguage() == 1);
}

bool ClockTextFormat::twelveHourShown(const SettingsStore *store)
{
    const SettingsStore *s = storeOrStandard(store);
    return s && s->string(Keys::TimeFormatValue.key).toUpper() == QLatin1String("TIME_12");
}

QString ClockTextFormat::shownClockText(const QString &clock24, const SettingsStore *store)
{
    const SettingsStore *s = storeOrStandard(store);
    if (!twelveHourShown(s))
        return clock24;
    return shownClockText(clock24, true, s->intValue(Keys::LanguageIndex.key) == 1);
}

QString ClockTextFormat::shownClockText(const QString &clock24, bool twelveHour, bool arabic)
{
    if (!twelveHour)
        return clock24;
    const std::optional<int> minutes = PrayerManagement::minutesOfClockText(clock24);
    if (!minutes)
        return clock24;
    return composeClockText(*minutes / 60, *minutes % 60, true, arabic);
}
