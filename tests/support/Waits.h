#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <functional>

// Waits that sleep in the event loop: the thread blocks until an event comes (a timer, a
// queued signal, a process's output, a D-Bus message), and the condition is looked at
// again at an interval, never in a loop that runs as fast as the core allows.
// processEvents(AllEvents, msecs) is no wait: it returns at once when nothing is pending.
namespace Waits {

// Often enough that a wait ends well within what a step of a test takes; seldom enough
// that a condition that reads a file costs next to nothing.
inline constexpr int kLookEveryMsecs = 50;

namespace detail {

// The event loop until `done` holds or `msecs` pass, `done` looked at every
// `lookEveryMsecs` and soon after `wake` is called. `done` may itself run an event loop:
// it is never looked at again while it runs.
inline bool until(const std::function<bool()> &done, int msecs, int lookEveryMsecs,
                  const std::function<void(QObject *context, const std::function<void()> &wake)> &connectWake)
{
    if (done())
        return true;
    // A negative time is no time left (a deadline already past), not QDeadlineTimer's
    // "forever", whose remaining time of -1 would look again at once, over and over.
    const QDeadlineTimer deadline(std::max(msecs, 0));
    QEventLoop loop;
    QTimer look;
    look.setSingleShot(true);
    const auto next = [&] { return int(std::clamp<qint64>(deadline.remainingTime(), 0, lookEveryMsecs)); };
    bool held = false;
    bool looking = false;
    QObject::connect(&look, &QTimer::timeout, &loop, [&] {
        looking = true;
        held = done();
        looking = false;
        if (held || deadline.hasExpired())
            loop.quit();
        else if (!look.isActive())
            look.start(next());
    });
    if (connectWake)
        connectWake(&loop, [&] {
            if (!looking)
                look.start(0);
        });
    // The first look once the events pending now are handled: a queued answer is seen at once.
    look.start(0);
    loop.exec();
    return held || done();
}

} // namespace detail

// Runs the event loop until `done` holds or `msecs` pass; whether it holds. With no time
// left (0 or less) `done` is looked at once.
inline bool until(const std::function<bool()> &done, int msecs, int lookEveryMsecs = kLookEveryMsecs)
{
    return detail::until(done, msecs, lookEveryMsecs, {});
}

// The same, `done` also looked at as soon as `sender` emits `signal` (the change that
// may make it hold).
template<typename Sender, typename Signal>
bool until(const std::function<bool()> &done, int msecs, const Sender *sender, Signal signal,
           int lookEveryMsecs = kLookEveryMsecs)
{
    return detail::until(done, msecs, lookEveryMsecs, [&](QObject *context, const std::function<void()> &wake) {
        QObject::connect(sender, signal, context, wake);
    });
}

} // namespace Waits
