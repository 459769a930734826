#pragma once

#include <QObject>
#include <QTimer>

// One shared one-second beat for every countdown on screen. A screen may show a dozen
// countdowns at once (six prayer rows, world-city cards); they all follow this one timer,
// which runs only while at least one countdown is subscribed.
class TimerTicker : public QObject
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;

    static TimerTicker &instance();

    void subscribe();
    void unsubscribe();
    int subscribers() const { return m_subscribers; }
    bool isRunning() const { return m_timer.isActive(); }

    // Delivers one beat at once (tests; a clock that jumped).
    void tickNow() { emit tick(); }

signals:
    void tick();

private:
    TimerTicker();

    QTimer m_timer;
    int m_subscribers = 0;
};
