#include "hijri/LocalizedDateNames.h"

#include "engine/hijri/CalendarDates.h"
#include "engine/hijri/HijriDates.h"
#include "platform/Clock.h"
#include "components/AppLanguage.h"
#include "components/LanguageManager.h"

#include <QDate>
#include <QHash>

namespace {

struct NameSet
{
    QStringList gregorian;
    QStringList weekdays;  // Monday first
};

const NameSet &namesFor(const QString &localeId)
{
    thread_local QHash<QString, NameSet> cache;
    auto it = cache.find(localeId);
    if (it != cache.end())
        return *it;
    NameSet set;
    const DateCalendar gregorian(QStringLiteral("gregorian"), QTimeZone("UTC"));
    set.gregorian = DateFormatter(gregorian, QStringLiteral("MMMM"), localeId).monthNames();
    DateFormatter weekdayFormat(gregorian, QStringLiteral("EEEE"), localeId);
    // 2024-01-01 was a Monday.
    for (int i = 0; i < 7; ++i)
        set.weekdays.append(weekdayFormat.format(QDateTime(QDate(2024, 1, 1 + i), QTime(12, 0), QTimeZone("UTC"))));
    return *cache.insert(localeId, set);
}

QString entry(const QStringList &names, int number)
{
    return number >= 1 && number <= names.size() ? names.at(number - 1) : QString();
}

} // namespace

namespace LocalizedDateNames {

QString appLocaleId()
{
    const QString code = LanguageManager::localeCode(AppLanguage::appLanguageIndex());
    // Numbers are written with 0-9 in every language, as the prayer times are.
    if (!code.isEmpty())
        return code + QStringLiteral("@numbers=latn");
    return DateCalendar::icuLocaleId(Clock::instance().locale());
}

QString hijriMonth(int month)
{
    const QString key = hijriMonthName(month);
    return key.isEmpty() ? QString() : qtTrId(key.toUtf8().constData());
}

QString gregorianMonth(int month, const QString &localeId) { return entry(namesFor(localeId).gregorian, month); }

QString weekday(int dayOfWeek, const QString &localeId) { return entry(namesFor(localeId).weekdays, dayOfWeek); }

QStringList weekdayKeys()
{
    static const char *const keys[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    const int first = int(DateCalendar::device().firstDayOfWeek());
    QStringList ordered;
    for (int i = 0; i < 7; ++i)
        ordered.append(QString::fromLatin1(keys[(first - 1 + i) % 7]));
    return ordered;
}

} // namespace LocalizedDateNames
