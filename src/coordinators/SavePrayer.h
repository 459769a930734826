#pragma once

#include "coordinators/DayPrayerComputation.h"
#include "coordinators/DayPrayerComputation.h"
#include "platform/NotificationCenter.h"

#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class NotificationCenter;
class SettingsStore;

// The object of one run of the seven-day save: it computes each day of the run, asks
// for notification permission and, in the answer, schedules that day's notifications.
// The answers of one run share its `count` of scheduled notifications.
//
// Everything runs on the main thread: the notification centre answers there, so the
// count needs no lock. Made with create(); the pending answers keep it alive after the
// save has let go of it. An answer that comes after the store the run was made with has
// closed is dropped: nothing is armed for a file that is gone.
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
    // Whether this run has already said that notifications are not allowed (every day of
    // the run gets the same answer).
    bool refusalLogged = false;

    // Computes one day (Gregorian year, month, day; the English weekday name) and asks
    // for permission with alert and sound; the answer schedules the day. Returns at once.
    void computeAndSavePrayerTimes(int year, int month, int day, const QString &weekday);

    // The answer to that request. A refusal leaves the re-arm request
    // ("save_alarm_state" = 1) standing, since nothing of the day was armed.
    void authorizationCompletion(bool granted, const QString &error, const DayHandOver &day);

    // A run of the seven-day save replaces the application's pending set as a whole: the
    // days' requests are gathered and armed in one replacement once every day has had its
    // answer and the run is finished, with the notice asking the user to open the
    // application one minute after the last of them. Without it (a day scheduled on its
    // own), each day's requests are added as they come.
    void beginReplacingRun();
    // No more days come in this run, which covered `first` to `last`: once its write has
    // answered, one line says what it stored, counting only the requests whose minute is
    // still to come (or, when some could not be stored, how many and why); and when some
    // could not be, the re-arm request ("save_alarm_state" = 1) stands.
    void finishRun(const QDate &first = {}, const QDate &last = {});
    // A day's requests from the scheduler.
    void arm(const DayHandOver &day, const QList<NotificationRequest> &requests, NotificationCenter &center);

    SettingsStore &store() const { return *m_store; }
    NotificationCenter &center() const { return *m_center; }

private:
    SavePrayer(SettingsStore *store, SettingsStore *suite, NotificationCenter *center,
               const QString &citiesDatabasePath);

    void replaceWhenDone();

    QPointer<SettingsStore> m_store;
    NotificationCenter *m_center;
    DayPrayerComputation m_computation;

    bool m_replacing = false;
    bool m_finished = false;
    bool m_replaced = false;
    bool m_anyGranted = false;
    int m_outstanding = 0;  // permission answers still to come
    QList<NotificationRequest> m_gathered;
    QDate m_firstRunDay;
    QDate m_lastRunDay;
    // The texts of the notice: those of the run's last day.
    DayHandOver m_lastDay;
};
