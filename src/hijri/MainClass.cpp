#include "hijri/MainClass.h"
#include "platform/SettingsKeys.h"

#include "hijri/CalendarDates.h"
#include "platform/Clock.h"
#include "hijri/HijriDates.h"
#include "platform/SettingsStore.h"
#include "hijri/HijriCorrection.h"

void MainClass::saveTodayHijriDate()
{
    SettingsStore *store = SettingsStore::standard();
    if (!store)
        return;
    const QDateTime now = Clock::instance().now();
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const qint64 correction = HijriCorrection::stored(store);
    const QDateTime corrected = islamic.addDays(now, correction).value_or(now);

    // Each text has its own formatter; readers expect exactly these patterns.
    const QString day = makeIslamicDateFormatter(QStringLiteral("dd")).format(corrected);
    const QString month = makeIslamicDateFormatter(QStringLiteral("M")).format(corrected);
    const QString year = makeIslamicDateFormatter(QStringLiteral("yyyy")).format(corrected);
    store->setString(Keys::DayHijriNumberPrayerList.key, day);
    store->setString(Keys::MonthHijriNumberPrayerList.key, month);
    store->setString(Keys::YearHijriNumberList.key, year);
}
