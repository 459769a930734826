#pragma once

#include "coordinators/DayPrayerComputation.h"

#include <QString>
#include <memory>

class NotificationCenter;
class SettingsStore;

// The object of one run of the seven-day save: it computes each day of the run, asks
// for notification permission and, in the answer, schedules that day's notifications.
// The answers of one run share its `count`, which stops the run at 31 notifications.
//
// Everything runs on the main thread: the notification centre answers there, so the
// count needs no lock. Made with create(); the pending answers keep it alive after the
// save has let go of it.
class SavePrayer : public std::enable_shared_from_this<SavePrayer>
{
public:
    // The standard store, the shared suite, the current notification centre and the
    // shipped cities database unless given.
    static std::shared_ptr<SavePrayer> create(SettingsStore *store = nullptr, SettingsStore *suite = nullptr,
                                              NotificationCenter *center = nullptr,
                                              const QString &citiesDatabasePath = QString());

    // Live readings of the settings (a changed mode is seen by a later answer).
    qint64 increment_Value_Reminders() const;  // "increment_value_reminders", default 0
    QString valueFajrModeVolume() const;
    QString valueSunriseModeVolume() const;
    QString valueDhuhrModeVolume() const;
    QString valueAsrModeVolume() const;
    QString valueMaghribModeVolume() const;
    QString valueIshaaModeVolume() const;
    QString valueJumuahModeVolume() const;
    // The athan mode of Fajr .. Ishaa by index.
    QString modeVolume(int prayerIndex) const;

    // Entries this run has counted so far; it only grows.
    int count = 0;

    // Computes one day (Gregorian year, month, day; the English weekday name) and asks
    // for permission with alert and sound; the answer schedules the day. Returns at once.
    void computeAndSavePrayerTimes(int year, int month, int day, const QString &weekday);

    // The answer to that request. A refusal leaves the re-arm request
    // ("save_alarm_state" = 1) standing, since nothing of the day was armed.
    void authorizationCompletion(bool granted, const QString &error, const DayHandOver &day);

    SettingsStore &store() const { return *m_store; }
    NotificationCenter &center() const { return *m_center; }

private:
    SavePrayer(SettingsStore *store, SettingsStore *suite, NotificationCenter *center,
               const QString &citiesDatabasePath);

    SettingsStore *m_store;
    NotificationCenter *m_center;
    DayPrayerComputation m_computation;
};
