#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>

#include <functional>

// Brings today's stored times and the armed notifications of the coming seven days in
// line with a changed setting, soon and once per burst of changes, whatever screen the
// user goes to next.
//
//   RearmScheduler::instance().request();   // after a change that moves times or texts
//
// request() sets "save_alarm_state" = 1 at once (so a restart re-arms) and restarts a
// short wait; when the wait ends without a further request, or at the latest
// kMaxWaitMs after the first request of a burst, the home refresh's week save runs (the
// seven-day save, the widgets, today's times with the method the save has just stored)
// and the home refresh counter "permission_auto_refresh_home_value" is raised so shown
// screens redraw. The pending notifications stay armed until that save replaces them in
// one write. Nothing is saved while no place is stored. Main thread only.
class RearmScheduler : public QObject
{
    Q_OBJECT
public:
    static RearmScheduler &instance();
    ~RearmScheduler() override;

    static constexpr int kDebounceMs = 800;
    // However long the burst, its save is not put off longer than this.
    static constexpr int kMaxWaitMs = 2500;

    void request();
    // Raises the home refresh counter without re-arming.
    static void raiseRefreshCounter();

    bool isPending() const { return m_timer.isActive(); }
    // Runs a waiting save now (also done when the application quits).
    void flush();
    // Forgets a waiting save without running it.
    void cancel() { m_timer.stop(); }
    // The application quits: the settings' last try of their files, which waits for another
    // program's hold until `deadline` (SettingsStore::finishWriting). A choice that the file
    // still does not take is lost, and the week armed on it is armed again at once on what
    // the file holds, which the next start finds too. The keys lost.
    QStringList finishWriting(QDeadlineTimer deadline);
    // The same with a deadline read again as the last try waits (a quit signal that comes
    // meanwhile brings it nearer).
    QStringList finishWriting(const std::function<QDeadlineTimer()> &deadline);
    // Forgets a waiting save, if the scheduler was ever made (tests, between cases).
    static void cancelPending();
    int runCount() const { return m_runs; }

signals:
    // After each save that ran.
    void rearmed();

private:
    explicit RearmScheduler(QObject *parent);
    void run();
    void restartWait();

    QTimer m_timer;
    QElapsedTimer m_burst;  // since the first request of the waiting burst
    int m_runs = 0;
};
