#include "coordinators/SavePrayerTimes.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "engine/EffectiveOffset.h"
#include "platform/NotificationCenter.h"
#include "notifications/NotificationTranslation.h"
#include "coordinators/SavePrayer.h"
#include "engine/PrayerCalculation.h"
#include "location/PlaceRecord.h"
#include "location/StoredPlace.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"

SavePrayerTimes::SavePrayerTimes(SettingsStore *store, SettingsStore *suite, NotificationCenter *center,
                                 const QString &citiesDatabasePath)
    : m_store(store ? store : SettingsStore::standard())
    , m_suite(suite)
    , m_center(center)
    , m_citiesDatabasePath(citiesDatabasePath)
{
}

qint64 SavePrayerTimes::valueLast_day() const
{
    return AppStorage::boundInt(m_store, Keys::SaveLastDay.key);
}

qint64 SavePrayerTimes::valueLast_month() const
{
    return AppStorage::boundInt(m_store, Keys::SaveLastMonth.key);
}

int SavePrayerTimes::daysInMonth(int month, int year)
{
    const QDate first(year, month, 1);
    return first.isValid() ? first.daysInMonth() : 31;
}

int SavePrayerTimes::nextSaveDay(int lastDay, int month, int year)
{
    return lastDay == daysInMonth(month, year) ? 1 : lastDay + 1;
}

std::optional<QString> SavePrayerTimes::englishWeekdayName(int day, int month, int year)
{
    return NotificationTranslation::weekdayName(year, month, day);
}

bool SavePrayerTimes::savedDaysHaveRunOut(const QDate &today, qint64 storedDay, qint64 storedMonth,
                                          int horizonDays)
{
    if (!today.isValid() || storedMonth < 1 || storedMonth > 12 || storedDay < 1 || storedDay > 31)
        return false;
    bool namesADay = false;
    for (int year = today.year() - 1; year <= today.year() + 1; ++year) {
        const QDate candidate(year, int(storedMonth), int(storedDay));
        if (!candidate.isValid())
            continue;
        namesADay = true;
        const qint64 ahead = today.daysTo(candidate);
        if (ahead > 0 && ahead <= horizonDays)
            return false;
    }
    return namesADay;
}

void SavePrayerTimes::saveDays(const QDate &first, int days)
{
    // A place a damaged store left unreadable is no place: arming its days would arm
    // the athan at midnight, or for the equator. The request to arm stays until a place
    // is stored, and what was armed before stays armed until a save replaces it.
    // Nor is one a damage left in part and that is to be chosen again: its times would be
    // on another clock, or by another method; nor none at all.
    const StoredPlace stored(m_store);
    if (!stored.computable()) {
        const qsizetype pending = (m_center ? *m_center : NotificationCenter::current()).pendingRequests().size();
        const QString armed = pending == 0 ? QStringLiteral("no notification is armed")
            : pending == 1             ? QStringLiteral("the 1 notification armed before stays armed")
                                       : QStringLiteral("the %1 notifications armed before stay armed").arg(pending);
        const QString place = !PrayerCalculation::storedPlaceReadable(m_store)
            ? QStringLiteral("The stored place cannot be read (latitude %1, longitude %2)")
                  .arg(m_store->string(Keys::Latitude.key), m_store->string(Keys::Longitude.key))
            : stored.toBeChosenAgain()
            ? QStringLiteral("The place is to be chosen again (%1 lost)")
                  .arg(PlaceRecord::missingKeys(*m_store).join(QStringLiteral(", ")))
            : QStringLiteral("No place is stored");
        qCWarning(lcNotifications).noquote()
            << QStringLiteral("%1: nothing new is armed, and %2 until a place is chosen.").arg(place, armed);
        return;
    }
    qCDebug(lcNotifications).noquote() << "Arming" << days << "days of notifications from" << first.toString(Qt::ISODate);
    const std::shared_ptr<SavePrayer> save = SavePrayer::create(m_store, m_suite, m_center, m_citiesDatabasePath);
    save->beginReplacingRun();
    QDate last;
    for (int i = 1; i <= days; ++i) {
        const QDate day = first.addDays(i - 1);
        if (!day.isValid())
            continue;
        const QString weekday = englishWeekdayName(day.day(), day.month(), day.year()).value_or(QString());
        save->computeAndSavePrayerTimes(day.year(), day.month(), day.day(), weekday);
        last = day;
    }
    if (!last.isValid())
        return;
    // The save comes back the next day, so the armed window always reaches `days` days
    // ahead of the last day the application ran, not of the day of the last request.
    const int storedDay = nextSaveDay(first.day(), first.month(), first.year());
    const int storedMonth = storedDay == 1 ? (first.month() % 12) + 1 : first.month();
    // The day and month of the next save and the end of the request: one commit, so that a
    // start never reads a day of one save beside the month of another.
    SettingsChanges saved(*m_store);
    saved.setInt(Keys::SaveLastDay.key, storedDay);
    saved.setInt(Keys::SaveLastMonth.key, storedMonth);
    saved.setInt(QStringLiteral("save_alarm_state"), 0);
    m_store->write(saved);
    save->finishRun(first, last);
}

void SavePrayerTimes::savePrayerTimesForDays(int days)
{
    if (days < 1)
        return;
    // The place's day, whatever the device's zone: its prayers that are still to come
    // are armed, and its days run out at its own midnight.
    const QDate today = EffectiveOffset::placeNow(m_store).date();

    if (AppStorage::boundInt(m_store, Keys::SaveAlarmState.key) >= 1)
        saveDays(today, days);

    if (savedDaysHaveRunOut(today, valueLast_day(), valueLast_month(), days))
        saveDays(today, days);
}
