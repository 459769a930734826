#include "engine/ClockTextFormat.h"
#include "platform/SettingsKeys.h"

#include "engine/DecimalText.h"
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

QString ClockTextFormat::clock24OfShownText(const QString &shown)
{
    // Digits of any script read as Latin ones; direction marks around an Arabic suffix
    // are dropped.
    QString text;
    text.reserve(shown.size());
    for (const QChar ch : shown) {
        if (ch == QChar(0x200E) || ch == QChar(0x200F) || ch == QChar(0x061C))
            continue;
        text += ch.isDigit() ? QChar(u'0' + ch.digitValue()) : ch;
    }
    text = text.trimmed();

    enum class Half { None, Morning, Evening } half = Half::None;
    const struct { QString suffix; Half half; } suffixes[] = {
        {kLatinMorning.trimmed(), Half::Morning}, {kLatinEvening.trimmed(), Half::Evening},
        {kArabicMorning.trimmed(), Half::Morning}, {kArabicEvening.trimmed(), Half::Evening},
    };
    for (const auto &s : suffixes) {
        if (text.endsWith(s.suffix, Qt::CaseInsensitive)) {
            half = s.half;
            text = text.chopped(s.suffix.size()).trimmed();
            break;
        }
    }

    const qsizetype colon = text.indexOf(u':');
    if (colon < 1 || text.size() - colon - 1 != 2)
        return QString();
    // One or two digits, ":", two digits; no sign.
    auto number = [](QStringView digits) {
        return digits.isEmpty() || digits[0] == u'+' || digits[0] == u'-' ? -1
                                                                          : int(readDecimalInteger(digits).value_or(-1));
    };
    const QStringView hourText = QStringView(text).left(colon);
    int hour = hourText.size() <= 2 ? number(hourText) : -1;
    const int minute = number(QStringView(text).mid(colon + 1));
    if (hour < 0 || minute < 0 || minute > 59)
        return QString();
    switch (half) {
    case Half::None:
        if (hour > 23)
            return QString();
        break;
    case Half::Morning:
        if (hour > 12)
            return QString();
        hour %= 12;
        break;
    case Half::Evening:
        if (hour > 23)
            return QString();
        if (hour < 12)
            hour += 12;
        break;
    }
    return composeClockText(hour, minute, false, false);
}
