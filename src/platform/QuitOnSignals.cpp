#include "platform/QuitOnSignals.h"

#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// [0] read by the notifier, [1] written by the handler.
int g_pipe[2] = {-1, -1};
std::atomic<bool> g_quitting{false};
// 0 until an instance watches the pipe: a signal that comes before only waits in it.
std::atomic<unsigned> g_watchdogSeconds{0};
// A start is under way without the event loop: a quit signal is given the start's limit.
std::atomic<bool> g_starting{false};
std::atomic<unsigned> g_startWatchdogSeconds{QuitOnSignals::kStartWatchdogSeconds};
bool g_watched = false;

// Only async-signal-safe calls here: write, alarm, _exit.
void onQuitSignal(int sig)
{
    if (g_quitting.exchange(true))
        _exit(128 + sig);
    if (const unsigned seconds = g_watchdogSeconds.load())
        alarm(g_starting.load() ? g_startWatchdogSeconds.load() : seconds);
    const unsigned char number = static_cast<unsigned char>(sig);
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &number, 1);
    errno = savedErrno;
}

} // namespace

bool QuitOnSignals::catchSignals()
{
    if (g_pipe[0] >= 0)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return false;
    }
    g_quitting = false;
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kQuitSignals)
        sigaction(sig, &action, nullptr);
    return true;
}

bool QuitOnSignals::quitSignalled()
{
    return g_quitting.load();
}

QDeadlineTimer QuitOnSignals::watchdogDeadline()
{
    // alarm() runs the process's real-time interval timer.
    itimerval left = {};
    if (::getitimer(ITIMER_REAL, &left) != 0 || (left.it_value.tv_sec == 0 && left.it_value.tv_usec == 0))
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return QDeadlineTimer(qint64(left.it_value.tv_sec) * 1000 + left.it_value.tv_usec / 1000);
}

QuitOnSignals::QuitOnSignals(unsigned watchdogSeconds, unsigned startWatchdogSeconds, QObject *parent)
    : QObject(parent)
{
    if (g_watched)
        return;  // one instance per process
    if (!catchSignals()) {
        qCWarning(lcApp) << "Cannot watch for quit signals; they end the application at once.";
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::readSignal);
    // The watchdog's alarm ends the process by SIGALRM's default action.
    std::signal(SIGALRM, SIG_DFL);
    g_watched = true;
    g_watchdogSeconds = watchdogSeconds;
    g_startWatchdogSeconds = startWatchdogSeconds;
    // A signal that came before: its quit is under way from here on.
    if (g_quitting)
        alarm(watchdogSeconds);
    m_installed = true;
}

QuitOnSignals::~QuitOnSignals()
{
    if (!m_installed)
        return;
    for (int sig : kQuitSignals)
        std::signal(sig, SIG_DFL);
    delete m_notifier;
    m_notifier = nullptr;
    g_watchdogSeconds = 0;
    g_starting = false;
    g_watched = false;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
    // A quit asked by a signal keeps its watchdog until the process ends: closing the
    // stores after the event loop is part of that quit.
}

void QuitOnSignals::startsWithoutLoop()
{
    if (!m_installed)
        return;
    g_starting = true;
    // A signal already taken waits for the start's end as well.
    if (g_quitting)
        alarm(g_startWatchdogSeconds.load());
}

void QuitOnSignals::loopStarts()
{
    if (!m_installed || !g_starting.exchange(false))
        return;
    // A handler that runs from here on arms the quit's own seconds itself.
    if (g_quitting)
        alarm(g_watchdogSeconds.load());
}

void QuitOnSignals::readSignal()
{
    unsigned char number = 0;
    int sig = 0;
    while (::read(g_pipe[0], &number, 1) == 1)
        sig = number;
    if (sig == 0)
        return;
    qCInfo(lcApp) << "Signal" << sig << "received: quitting.";
    emit quitRequested(sig);
    QCoreApplication::quit();
}
