#include "screens/next_prayer/TimerTicker.h"

TimerTicker &TimerTicker::instance()
{
    static TimerTicker ticker;
    return ticker;
}

TimerTicker::TimerTicker()
{
    m_timer.setInterval(kIntervalMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &TimerTicker::tick);
}

void TimerTicker::subscribe()
{
    if (m_subscribers++ == 0)
        m_timer.start();
}

void TimerTicker::unsubscribe()
{
    if (m_subscribers == 0)
        return;
    if (--m_subscribers == 0)
        m_timer.stop();
}
