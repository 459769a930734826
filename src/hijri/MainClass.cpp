#include "hijri/MainClass.h"

#include "hijri/CalendarDates.h"
#include "platform/Clock.h"
#include "hijri/HijriDates.h"
#include "platform/SettingsStore.h"

void MainClass::saveTodayHijriDate()
{
    SettingsStore *store = SettingsStore::standard();
    if (!store)
        return;
    const QDateTime now = Clock::instance().now();
    const DateCalendar islamic(QStringLiteral("islamic"), DateCalendar::deviceTimeZone());
    const qint64 correction = store->intValue(QStringLiteral("value_day_hijri"));
    const QDateTime corrected = islamic.addDays(now, correction).value_or(now);

    // Each text has its own formatter; readers expect exactly these patterns.
    const QString day = makeIslamicDateFormatter(QStringLiteral("dd")).format(corrected);
    const QString month = makeIslamicDateFormatter(QStringLiteral("M")).format(corrected);
    const QString year = makeIslamicDateFormatter(QStringLiteral("yyyy")).format(corrected);
    store->setString(QStringLiteral("day_hijri_number_prayer_list"), day);
    store->setString(QStringLiteral("month_hijri_number_prayer_list"), month);
    store->setString(QStringLiteral("year_hijri_number_list"), year);
}
