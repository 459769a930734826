#pragma once

#include "engine/AlarmEntry.h"

#include <QDate>
#include <QString>
#include <array>
#include <memory>

class CitiesController;
class NotificationTranslation;
class SettingsStore;

// One prayer's athan notification as the day's computation hands it to the scheduler.
struct AthanText
{
    QString name;   // the prayer's name in the application language: the entry's kind
    QString title;
    QString body;
    HourMinute time;
};

// Everything one computed day hands to the notification scheduler. Plain values: the
// scheduler works on its own copy.
struct DayHandOver
{
    int year = 0;
    int month = 0;
    int day = 0;
    QString weekday;                 // "Monday" .. "Sunday", empty when unknown
    std::array<AthanText, 6> athans; // Fajr .. Ishaa
    QList<AlarmEntry> reminders;     // in reminder-number order, Fajr .. Ishaa within one
    QString maxAlarmTitle;           // the notice's kind
    QString msg1maxAlarm;            // its title
    QString msg2maxAlarm;            // its body
};

// The computation of one day of the seven-day save: the method, the day's times for the
// stored place, the copy of the place and settings in the suite shared with the widget,
// the reminder entries and the athan texts in the application language.
//
// One object serves the days of one save (it keeps the cities database open between
// them). Main thread only.
class DayPrayerComputation
{
public:
    // Reminder numbers looked at per day at most; "increment_value_reminders" beyond it
    // is a damaged value, not thousands of reminders.
    static constexpr qint64 kMaxReminderNumbers = 1000;

    // The standard store, the shared suite and the shipped cities database unless given.
    explicit DayPrayerComputation(SettingsStore *store = nullptr, SettingsStore *suite = nullptr,
                                  const QString &citiesDatabasePath = QString());
    ~DayPrayerComputation();

    // reminderCount is "increment_value_reminders": numbers 0 .. reminderCount - 1 are
    // looked at.
    DayHandOver compute(int year, int month, int day, const QString &weekday, qint64 reminderCount);

    // The method code: the place's own from the cities database (the city's, found by
    // the place's row whatever language its name is in, else the country's) while "default_settings_on_off" is not 0; otherwise the chosen index's
    // code, or the place's when the index has none; the stored one while the database
    // cannot be read (PlaceCalculationMethod::choose). Stored as "method_calcul_used_db".
    QString chooseMethod();

    // Writes the 20 copies of the shared suite (all but "widgets_language_index").
    void writeSharedSuite(const QString &method, bool todayIsRamadan);

    // The entries of every reminder that is switched on, for a day with these prayer
    // times; the reminder bodies go through `texts`. A reminder time that crosses
    // midnight is dated the day before or after.
    QList<AlarmEntry> reminderEntries(const QDate &day, const DayClockTimes &times,
                                      NotificationTranslation &texts, qint64 reminderCount);

private:
    CitiesController &cities();

    SettingsStore *m_store;
    SettingsStore *m_suite;
    QString m_citiesDatabasePath;
    std::unique_ptr<CitiesController> m_cities;
};
