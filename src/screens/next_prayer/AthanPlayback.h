#pragma once

#include "engine/PrayerCalculation.h"
#include "platform/NotificationCenter.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

// The athan of a prayer's minute while the application is open: which prayer's minute
// has come, its alert, its sound by the prayer's mode, and its end 31 s after it began.
//
// One athan per prayer and minute. The sound is claimed through the notification centre,
// across processes, since the athan's notification may have started it already. The
// alert and the end are kept for the process: a home tab made again within the minute (a
// language change makes the window's content anew) shows the alert again only while the
// user has not closed it, and the athan still ends when it would have.
class AthanPlayback : public QObject
{
    Q_OBJECT
public:
    static constexpr int kStopMs = 31000;

    explicit AthanPlayback(QObject *parent = nullptr);

    // The moment `placeNow` of the place's clock against the day's times: in a prayer's
    // minute (Sunrise's too), its athan begins unless it already has in this process.
    void check(const PrayerDayTimes &times, const QDateTime &placeNow);

    bool alertShown() const { return m_alertShown; }
    // Localisation keys of the alert of the prayer that came.
    QString title() const { return m_title; }
    QString message() const { return m_message; }

    // The user closed the alert; the athan plays on to its end.
    void closeAlert();
    // The sound stops and the alert closes: from the alert's stop button, or by itself
    // 31 s after the athan began.
    void stop();
    bool stopScheduled() const { return m_stopTimer.isActive(); }
    // The clock's time at which the athan ends by itself; invalid when none is due.
    QDateTime stopsAt() const { return m_stopTimer.isActive() ? m_stopsAt : QDateTime(); }

    // Seconds from `placeNow` to the next prayer minute of `times` that day, or to
    // midnight when none is left (the next day's times come then).
    static int secondsToNextPrayer(const PrayerDayTimes &times, const QDateTime &placeNow);

    // The record of the process forgotten: a test that plays one minute again.
    static void forgetPlayedAthans();

signals:
    void alertChanged();

private:
    void begin(int prayer, const NotificationDateComponents &minute, const QDate &placeDate);
    void showAlert(int prayer);
    void scheduleStop(const QDateTime &began);
    bool holdsRecord() const;

    QString m_slot;
    qint64 m_minute = 0;  // the prayer's minute, seconds since the epoch
    bool m_alertShown = false;
    QString m_title;
    QString m_message;
    QDateTime m_stopsAt;
    QTimer m_stopTimer;
};
