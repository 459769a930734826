/*
 * Computes what the calendar sheet shows for one day, without keeping anything between calls. The
 * texts use two dates: the weekday and Gregorian fields come from the day itself, the Hijri fields
 * and title from the corrected day. The times pass through two steps, first 24-hour texts and then
 * the stored display format.
 */
#include "hijri/ChosenDayComputation.h"

#include "engine/ClockTextFormat.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerManagement.h"
#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/IslamicDayEvents.h"
#include "hijri/LocalizedDateNames.h"
#include "location/StoredPlace.h"
#include "platform/SettingsStore.h"

ChosenDayTexts ChosenDayComputation::texts(const QDate &day, int correction, int languageIndex,
                                           const QString &localeId)
{
    ChosenDayTexts t;
    if (!day.isValid())
        return t;
    t.dateName = LocalizedDateNames::weekday(day.dayOfWeek(), localeId);
    t.dayG = QString::number(day.day());
    t.monthG = LocalizedDateNames::gregorianMonth(day.month(), localeId);
    t.yearG = QString::number(day.year());

    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    // The correction moves the date before conversion, so month and year roll over with the day.
    // With +1, March 10 shows the Hijri date of March 11, while its Gregorian texts stay on the
    // 10th.
    const std::optional<DateComponents> hijri = islamic.components(day.addDays(correction));
    // The weekday and Gregorian texts are already filled and are kept; hijriMonth stays 0 and the
    // title empty.
    if (!hijri)
        return t;
    t.hijriMonth = hijri->month;
    t.hijriDay = hijri->day;
    t.dayHijri = QString::number(hijri->day);
    t.monthHijri = LocalizedDateNames::hijriMonth(hijri->month);
    t.yearHijri = QString::number(hijri->year);
    t.message = IslamicDayEvents::eventTitle(hijri->month, hijri->day, languageIndex);
    return t;
}

PrayerDayTimes ChosenDayComputation::times(const QDate &day, const SettingsStore *store)
{
    if (!day.isValid())
        return {};
    if (!store)
        store = SettingsStore::standard();
    // Times for no place would be those of latitude and longitude 0 on the device's clock.
    if (!store || !StoredPlace::computable(*store))
        return {};
    PrayerCalculationInput input = PrayerCalculation::storedInput(store);
    // Replaces the offset of the stored input, since a chosen day may lie across a clock change
    // from today.
    input.utcOffset = EffectiveOffset::ofStoredPlaceOn(day, store);
    return PrayerCalculation::compute(input, day);
}

PrayerDayTimes ChosenDayComputation::shownTimes(const PrayerDayTimes &times, const SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    if (!store)
        return times;
    const auto shown = [store](const QString &time) { return ClockTextFormat::shownClockText(time, store); };
    // The values are matched by position, so their order must follow the fields of PrayerDayTimes.
    return {shown(times.fajr), shown(times.sunrise), shown(times.dhuhr),
            shown(times.asr), shown(times.maghrib), shown(times.ishaa)};
}
