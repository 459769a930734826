#pragma once

#include "clock/ClockGeometry.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The state of an analog clock: the three hand angles and the two prayer arcs. One
// 1-second timer, running only while `running` is true (the item is on screen): each
// tick moves the hands; when the minute changes, and on every change of the home
// refresh counter, the arcs follow today's stored times.
//
// The clock shows the time at the stored place (its offset at this instant), not the
// device's: the prayer times, the countdown and the clock then tell one story when the
// device is set to another zone.
class AnalogClockViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    // Clockwise degrees from 12 o'clock.
    Q_PROPERTY(double hourAngle READ hourAngle NOTIFY timeChanged)
    Q_PROPERTY(double minuteAngle READ minuteAngle NOTIFY timeChanged)
    Q_PROPERTY(double secondAngle READ secondAngle NOTIFY timeChanged)
    // Screen degrees (0 at 3 o'clock, clockwise) of the arcs' starts, and their spans.
    Q_PROPERTY(double wholeStart READ wholeStart NOTIFY arcsChanged)
    Q_PROPERTY(double wholeSpan READ wholeSpan NOTIFY arcsChanged)
    Q_PROPERTY(double aheadStart READ aheadStart NOTIFY arcsChanged)
    Q_PROPERTY(double aheadSpan READ aheadSpan NOTIFY arcsChanged)
public:
    explicit AnalogClockViewModel(QObject *parent = nullptr);

    bool running() const { return m_running; }
    void setRunning(bool running);
    double hourAngle() const { return m_hourAngle; }
    double minuteAngle() const { return m_minuteAngle; }
    double secondAngle() const { return m_secondAngle; }
    double wholeStart() const { return m_arcs.wholeStart; }
    double wholeSpan() const { return m_arcs.wholeSpan; }
    double aheadStart() const { return m_arcs.aheadStart; }
    double aheadSpan() const { return m_arcs.aheadSpan; }
    ClockGeometry::PrayerArcs arcs() const { return m_arcs; }
    bool timerActive() const { return m_timer.isActive(); }

    // The second-hand picture of a style ("orangeWithCirlce", "#2EB3E2", ...), empty for
    // none; `tall` is set for the pictures drawn in a 200 x 220 frame.
    Q_INVOKABLE static QString secondHandImage(const QString &style);
    Q_INVOKABLE static bool secondHandTall(const QString &style);

    // Moves the hands to the clock's current time (the timer's work).
    void tick();
    // The arcs for the current time and today's stored times.
    void updatePrayerArcs();

signals:
    void runningChanged();
    void timeChanged();
    void arcsChanged();

private:
    bool m_running = false;
    double m_hourAngle = 0;
    double m_minuteAngle = 0;
    double m_secondAngle = 0;
    int m_lastMinute = -1;
    ClockGeometry::PrayerArcs m_arcs;
    QTimer m_timer;
    AppStorage *m_refreshCounter;
};
