#include "hijri/TodayHijriDate.h"
#include "platform/SettingsKeys.h"

#include "engine/EffectiveOffset.h"

#include "engine/hijri/CalendarDates.h"
#include "platform/Clock.h"
#include "engine/hijri/HijriDates.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "engine/hijri/HijriCorrection.h"

QDateTime TodayHijriDate::placeDay(const QDateTime &instant, SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    if (!instant.isValid() || !store)
        return instant;
    const std::optional<QTimeZone> zone = EffectiveOffset::followedZone(store);
    const double hours = zone ? EffectiveOffset::zoneOffsetAt(*zone, instant)
                              : EffectiveOffset::compute(Keys::UtcOffset.read(store), Keys::UtcOffsetAuto.read(store),
                                                         Keys::IsDstOffset.read(store));
    const QDate date = EffectiveOffset::wallClockAt(instant, hours).date();
    // Noon names the date in the device's zone and never falls inside a summer-time change.
    return QDateTime(date, QTime(12, 0), DateCalendar::deviceTimeZone());
}

void TodayHijriDate::saveTodayHijriDate()
{
    SettingsStore *store = SettingsStore::standard();
    if (!store)
        return;
    const QDateTime now = placeDay(Clock::instance().now(), store);
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const qint64 correction = HijriCorrection::stored(store);
    const QDateTime corrected = islamic.addDays(now, correction).value_or(now);

    // Each text has its own formatter; readers expect exactly these patterns.
    const QString day = makeIslamicDateFormatter(QStringLiteral("dd")).format(corrected);
    const QString month = makeIslamicDateFormatter(QStringLiteral("M")).format(corrected);
    const QString year = makeIslamicDateFormatter(QStringLiteral("yyyy")).format(corrected);
    // One commit: the prayer times screen and the widget read the three texts apart, and
    // a kill between them would leave the day of one date beside the month of another.
    SettingsChanges texts(*store);
    Keys::DayHijriNumberPrayerList.write(day, texts);
    Keys::MonthHijriNumberPrayerList.write(month, texts);
    Keys::YearHijriNumberList.write(year, texts);
    store->write(texts);
}
