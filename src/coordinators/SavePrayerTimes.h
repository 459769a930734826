#pragma once

#include <QDate>
#include <QString>
#include <optional>

class NotificationCenter;
class SettingsStore;

// Keeps the coming days computed and their notifications armed. Each call makes two
// tests in turn:
//  (a) a re-arm was requested ("save_alarm_state" 1 or more): today and the following
//      days are computed and armed;
//  (b) the next save is due (today is on or after the day stored in
//      "save_last_day" / "save_last_Month"): the same again from today.
// Each test that holds runs its days on a new SavePrayer and stores the day after the
// first saved one, so that the save runs again each day the application runs and the
// armed days always reach a week ahead. "save_alarm_state" goes back to 0 when days
// were saved; a refused notification permission sets it to 1 again when its answer
// comes, and so does a run of which some request could not be stored (a full disk, a
// folder that cannot be written) when its write answers, so the request stays pending
// until the notifications are really armed.
//
// "Today" is Clock::instance()'s date in the device's time zone, in the Gregorian
// calendar (notifications fire on the device's wall clock). Main thread only.
class SavePrayerTimes
{
public:
    // The standard store, the shared suite, the current notification centre and the
    // shipped cities database unless given.
    explicit SavePrayerTimes(SettingsStore *store = nullptr, SettingsStore *suite = nullptr,
                             NotificationCenter *center = nullptr, const QString &citiesDatabasePath = QString());

    // "save_last_day" and "save_last_Month": the day the next save is due.
    qint64 valueLast_day() const;
    qint64 valueLast_month() const;

    // Every caller passes 7. Returns once the days are computed; their notifications are
    // scheduled when the permission answers arrive.
    void savePrayerTimesForDays(int days);

    // Days of a Gregorian month; 31 when the month does not exist.
    static int daysInMonth(int month, int year);
    // The day after lastDay of that month: 1 after the month's last day.
    static int nextSaveDay(int lastDay, int month, int year);
    // "Monday" .. "Sunday" whatever the device language; none for a date that does not
    // exist.
    static std::optional<QString> englishWeekdayName(int day, int month, int year);

    // Whether today is on or after the stored next-save day. Only the day and month are
    // stored: the day is the one of that day and month that lies at most `horizonDays`
    // ahead of today (a save stores a day at most that far ahead); when there is none,
    // the stored day has passed. A pair that names no day (nothing saved yet) never has.
    static bool savedDaysHaveRunOut(const QDate &today, qint64 storedDay, qint64 storedMonth, int horizonDays);

private:
    void saveDays(const QDate &first, int days);

    SettingsStore *m_store;
    SettingsStore *m_suite;
    NotificationCenter *m_center;
    QString m_citiesDatabasePath;
};
