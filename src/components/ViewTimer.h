#pragma once

#include <QObject>
#include <QTimer>

// The one timer of a view model, ticking every intervalMs (precise) while its view is
// on screen. The view model hands its `running` property to setRunning():
//
//   ViewTimer m_timer{kTickMs, this, &MyViewModel::tick};
//   void setRunning(bool running) { if (m_timer.setRunning(running)) emit runningChanged(); }
class ViewTimer
{
public:
    template<typename Receiver, typename Slot>
    ViewTimer(int intervalMs, Receiver *receiver, Slot slot)
    {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, receiver, slot);
    }

    bool isRunning() const { return m_timer.isActive(); }

    // Starts or stops the timer; true when that changed whether it runs.
    bool setRunning(bool running)
    {
        if (running == m_timer.isActive())
            return false;
        if (running)
            m_timer.start();
        else
            m_timer.stop();
        return true;
    }

private:
    QTimer m_timer;
};
