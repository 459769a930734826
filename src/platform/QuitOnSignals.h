#pragma once

#include <QDeadlineTimer>
#include <QObject>

class QSocketNotifier;

// Ends the application on SIGTERM, SIGINT and SIGHUP (a session logging out, a service
// manager stopping it, Ctrl+C in a terminal) through its normal quit: the event loop
// returns, aboutToQuit runs (a waiting save is made) and the stores close. The signal
// handler only writes the signal's number to a pipe; the pipe's notifier calls
// QCoreApplication::quit() on the main thread.
//
// A quit that does not finish within the watchdog's seconds ends the process all the same
// (SIGALRM, whose default action ends it), and a second signal ends it at once: a hung
// event loop never keeps a logging-out session waiting.
//
// The signals are caught from the first line of main() on (catchSignals()): making the
// application object takes a good part of a start, and a signal that comes meanwhile is
// kept, then turned into the quit as soon as the event loop runs. Its watchdog starts
// when the instance is made.
//
// The watchdog times the quit from the moment the event loop can take it. A program whose
// start goes on without its loop (the application registers its fonts and loads its
// window: on a busy machine the fonts waited for the system's font cache longer than the
// watchdog's seconds) says so with startsWithoutLoop(): a quit signal meanwhile is given
// the rest of the start, up to startWatchdogSeconds, and its watchdogSeconds from
// loopStarts() on. A start that hangs still ends, within the longer limit.
//
// One instance, made after the application object, in the main thread.
class QuitOnSignals : public QObject
{
    Q_OBJECT
public:
    static constexpr unsigned kWatchdogSeconds = 10;
    // How long a quit signal that comes during a start waits for the start to reach its
    // loop before the process is ended. A start waits as long as another program holds the
    // system's font cache, well over the quit's seconds on a busy machine; one that has not
    // reached its loop within a minute is taken for hung, before the 90 s a service manager
    // gives a stopped service.
    static constexpr unsigned kStartWatchdogSeconds = 60;
    // The longest a quit signal keeps the process, whenever it comes.
    static constexpr unsigned kLongestQuitSeconds = kStartWatchdogSeconds + kWatchdogSeconds;

    // Catches the three signals from now on; an instance made later takes up those that
    // came before it. False when they cannot be caught (they then end the process at once).
    static bool catchSignals();

    // True from the moment the handler of one of the three signals runs (in whichever of
    // the process's threads), before its quit reaches the event loop.
    static bool quitSignalled();

    // When the watchdog of a quit signal ends the process: forever while none runs.
    static QDeadlineTimer watchdogDeadline();

    explicit QuitOnSignals(unsigned watchdogSeconds = kWatchdogSeconds,
                           unsigned startWatchdogSeconds = kStartWatchdogSeconds, QObject *parent = nullptr);
    // Gives the three signals their default action back.
    ~QuitOnSignals() override;

    bool isInstalled() const { return m_installed; }

    // The start goes on without the event loop from here (in the main thread).
    void startsWithoutLoop();
    // The event loop runs from here: a quit signal that came during the start has its
    // watchdog's seconds from now, and a later one from its coming.
    void loopStarts();

signals:
    // The number of the signal that asked for the quit, just before quit() is called.
    void quitRequested(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};
