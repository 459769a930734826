#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPoint>
#include <QPointingDevice>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

// Clicks of the left button as a hand gives them and the windowing system hands them
// over: the pointer moves to the point, then the press and, a moment later, the release,
// each stamped with its own time; the next click's press comes so many milliseconds after
// the last press. Between the events the application runs for as long in real time, so
// what a click opens is on screen (or on its way) when the next one comes, as on a
// desktop. Qt pairs two presses into a double click by their stamps, whatever the
// machine's load made of the real time between them. QTest's own clicks are stamped a
// double-click interval apart, so Qt never pairs them; a hand shares QTest's clock and
// starts and ends a double-click interval away from QTest's clicks, so neither pairs
// with the other's.
//
// `qt_handleMouseEvent`, declared by QTest and exported by QtGui, is the entry QTest's
// clicks take: the event goes the whole way one from X goes, through QGuiApplication's
// double-click count to the window.
class Hand
{
public:
    explicit Hand(QWindow *window) : m_window(window) { QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; }
    ~Hand() { QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval; }
    Hand(const Hand &) = delete;
    Hand &operator=(const Hand &) = delete;

    // A click at `at`, its press `msecsAfter` the last press (or now, for the first),
    // the pointer passing `via` on its way there when given.
    void click(QPoint at, int msecsAfter = 0, std::optional<QPoint> via = std::nullopt)
    {
        pass(std::max(0, msecsAfter - m_sinceLastPress));
        if (via)
            send(*via, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
        send(at, Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
        send(at, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        m_sinceLastPress = 0;
        pass(kHeldMsecs);
        send(at, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    }

private:
    // A quick hand's press: short enough for two clicks 60 ms apart.
    static constexpr int kHeldMsecs = 25;

    void pass(int msecs)
    {
        QTest::qWait(msecs);
        QTest::lastMouseTimestamp += msecs;
        m_sinceLastPress += msecs;
    }

    void send(QPoint at, Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type)
    {
        qt_handleMouseEvent(m_window, QPointF(at), m_window->mapToGlobal(QPointF(at)), state, button, type,
                            Qt::NoModifier, QTest::lastMouseTimestamp);
        QCoreApplication::processEvents();
    }

    QWindow *m_window;
    int m_sinceLastPress = 0;
};

// Taps of a pen, given as a hand gives them and handed over as X with XInput 2 and
// Wayland hand them over: tablet events, each stamped with its own time on the clock that
// the mouse's clicks share, through Qt's window-system entry; Qt makes mouse events of the
// ones that no pointer handler takes, for the areas and the controls. The pen comes near
// the point, touches it and lifts, its next touch so many milliseconds after the last.
class Pen
{
public:
    explicit Pen(QWindow *window)
        : m_window(window), m_platformMakesMouse(QWindowSystemInterfacePrivate::TabletEvent::platformSynthesizesMouse)
    {
        QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(false);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    ~Pen()
    {
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
        QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(m_platformMakesMouse);
    }
    Pen(const Pen &) = delete;
    Pen &operator=(const Pen &) = delete;

    // A tap at `at`, its touch `msecsAfter` the last touch (or now, for the first), the
    // pen passing `via` on its way there when given.
    void tap(QPoint at, int msecsAfter = 0, std::optional<QPoint> via = std::nullopt)
    {
        pass(std::max(0, msecsAfter - m_sinceLastTouch));
        if (via)
            send(*via, Qt::NoButton, 0);
        send(at, Qt::NoButton, 0);
        send(at, Qt::LeftButton, 0.6);
        m_sinceLastTouch = 0;
        pass(kHeldMsecs);
        send(at, Qt::NoButton, 0);
    }

private:
    static constexpr int kHeldMsecs = 25;

    // The pen, made known to Qt once for the process.
    static const QPointingDevice *device()
    {
        static const QPointingDevice *const pen = [] {
            auto *made = new QPointingDevice(QStringLiteral("test pen"), 4711, QInputDevice::DeviceType::Stylus,
                                             QPointingDevice::PointerType::Pen,
                                             QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1,
                                             2, QString(), QPointingDeviceUniqueId::fromNumericId(4711),
                                             QCoreApplication::instance());
            QWindowSystemInterface::registerInputDevice(made);
            return made;
        }();
        return pen;
    }

    void pass(int msecs)
    {
        QTest::qWait(msecs);
        QTest::lastMouseTimestamp += msecs;
        m_sinceLastTouch += msecs;
    }

    void send(QPoint at, Qt::MouseButtons buttons, qreal pressure)
    {
        QWindowSystemInterface::handleTabletEvent(m_window, ulong(QTest::lastMouseTimestamp), device(), QPointF(at),
                                                  m_window->mapToGlobal(QPointF(at)), buttons, pressure, 0, 0, 0, 0, 0);
        QWindowSystemInterface::flushWindowSystemEvents();
        QCoreApplication::processEvents();
    }

    QWindow *m_window;
    const bool m_platformMakesMouse;
    int m_sinceLastTouch = 0;
};

struct HandClick
{
    QPoint at;
    // From the press before (or, for the first, from when the clicks begin).
    int msecsAfter = 0;
    // A point the pointer passes on its way to `at`, if any.
    std::optional<QPoint> via = std::nullopt;
};

inline void handClicks(QWindow *window, const QList<HandClick> &clicks)
{
    Hand hand(window);
    for (const HandClick &click : clicks)
        hand.click(click.at, click.msecsAfter, click.via);
}

// Two clicks at one point, the second `gapMsecs` after the first: a double click when
// the gap is within the double-click interval.
inline void handDoubleClick(QWindow *window, QPoint at, int gapMsecs)
{
    handClicks(window, {{at, 0}, {at, gapMsecs}});
}
