/*
 * Turns a moment and a day correction into three Hijri date texts and saves them beside the
 * correction. apply clamps the correction, has textsFor format the moved date, and only then
 * gathers the four values into one write, so a date that cannot be formed leaves the settings
 * untouched.
 */
#include "engine/hijri/HijriCorrection.h"

#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriDates.h"
#include "engine/hijri/HijriKeys.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

#include <algorithm>

int HijriCorrection::clamp(qint64 value)
{
    // Clamping runs in 64 bits before the cast: 4294967297 becomes 2, where narrowing first would
    // give 1.
    return int(std::clamp<qint64>(value, kMin, kMax));
}

int HijriCorrection::stored(const SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    // With no store at all the correction counts as 0, so dates stay unmoved.
    return store ? clamp(store->intValue(HijriKeys::ValueDayHijri.key)) : 0;
}

std::optional<HijriCorrection::Texts> HijriCorrection::textsFor(const QDateTime &moment, int correction)
{
    if (!moment.isValid())
        return std::nullopt;
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const std::optional<QDateTime> corrected = islamic.addDays(moment, correction);
    if (!corrected)
        return std::nullopt;
    Texts texts{makeIslamicDateFormatter(QStringLiteral("dd")).format(*corrected),
                makeIslamicDateFormatter(QStringLiteral("M")).format(*corrected),
                makeIslamicDateFormatter(QStringLiteral("yyyy")).format(*corrected)};
    // One empty text drops all three, so a caller gets a whole date or none.
    if (texts.day.isEmpty() || texts.month.isEmpty() || texts.year.isEmpty())
        return std::nullopt;
    return texts;
}

bool HijriCorrection::apply(const QDateTime &moment, int correction, SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    if (!store)
        return false;
    // The clamped value serves both the texts and the stored number: a request for 5 moves the
    // date by 2 and stores 2.
    const int value = clamp(correction);
    const std::optional<Texts> texts = textsFor(moment, value);
    if (!texts)
        return false;
    // The texts first: the prayer times screen copies them when the correction changes.
    // The texts and the correction they show are one commit: a start never finds the
    // correction beside the date of the one before.
    SettingsChanges correctionWithTexts(*store);
    HijriKeys::DayHijriNumberPrayerList.write(texts->day, correctionWithTexts);
    HijriKeys::MonthHijriNumberPrayerList.write(texts->month, correctionWithTexts);
    HijriKeys::YearHijriNumberList.write(texts->year, correctionWithTexts);
    HijriKeys::ValueDayHijri.write(value, correctionWithTexts);
    store->write(correctionWithTexts);
    return true;
}
