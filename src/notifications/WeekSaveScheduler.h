#pragma once

#include <QObject>
#include <QTimer>

// Runs the seven-day save soon after a change that removed the pending notifications,
// once per burst of changes: every request within the delay moves the save to the end of
// the burst. A save still waiting when the application quits runs at once, so closing
// the window right after a change never leaves the athan unarmed. One per process.
class WeekSaveScheduler : public QObject
{
    Q_OBJECT
public:
    // Long enough for the removal of the pending requests to be complete.
    static constexpr int kDelayMs = 3000;

    static WeekSaveScheduler &instance();

    // The re-arm request of the athan sheets: removes every pending notification, prints
    // the removal line, sets "save_alarm_state" to 1 and schedules the save.
    void requestRearm();
    // Schedules the save (or moves it to kDelayMs from now).
    void schedule();
    bool isScheduled() const { return m_timer.isActive(); }
    // Drops a waiting save (tests).
    void cancel() { m_timer.stop(); }
    // The save itself: the seven-day save, then one raise of the home refresh counter so
    // that the home screens show what was saved. Nothing while no place is stored.
    void runNow();

    static void removeAllPendingNotifications();
    // Reads the home refresh counter, adds one, writes it back.
    static void raiseRefreshCounter();

signals:
    void saved();

private:
    WeekSaveScheduler();
    void flushOnQuit();

    QTimer m_timer;
};
