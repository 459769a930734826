#pragma once

#include <QObject>

class QSocketNotifier;

// Tells when the system's wall clock is set (by hand, by NTP stepping it, after a
// resume that corrected it): minute timers measured on the monotonic clock would
// otherwise fire at the wrong wall-clock minute. Linux timerfd with
// TFD_TIMER_CANCEL_ON_SET; elsewhere it never signals.
class ClockJumpWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ClockJumpWatcher(QObject *parent = nullptr);
    ~ClockJumpWatcher() override;

    bool isWatching() const { return m_fd >= 0; }

signals:
    void clockChanged();

private:
    void arm();
    void onReadable();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};
