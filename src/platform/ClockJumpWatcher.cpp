#include "platform/ClockJumpWatcher.h"

#include <QSocketNotifier>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstdint>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

ClockJumpWatcher::ClockJumpWatcher(QObject *parent)
    : QObject(parent)
{
#ifdef Q_OS_LINUX
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockJumpWatcher::onReadable);
    arm();
#endif
}

ClockJumpWatcher::~ClockJumpWatcher()
{
#ifdef Q_OS_LINUX
    if (m_fd >= 0) {
        delete m_notifier;
        ::close(m_fd);
    }
#endif
}

void ClockJumpWatcher::arm()
{
#ifdef Q_OS_LINUX
    // An absolute expiry far away; the point is the cancellation when the clock is set.
    itimerspec expiry{};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    expiry.it_value.tv_sec = now.tv_sec + 365L * 24 * 3600;
    if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &expiry, nullptr) != 0) {
        m_notifier->setEnabled(false);
    }
#endif
}

void ClockJumpWatcher::onReadable()
{
#ifdef Q_OS_LINUX
    std::uint64_t expirations = 0;
    const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
    if (n < 0 && errno == ECANCELED) {
        arm();
        emit clockChanged();
        return;
    }
    arm();
#endif
}
