#pragma once

#include "platform/NotificationStore.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A process that claimed the requests due at `now` and stays, as one waiting for the
// desktop's answer, until it is killed. Made with fork(); its own store on the file. No
// connection to the file should be open in this process while it is made.
class ClaimingProcess
{
public:
    ClaimingProcess(const QString &file, const NotificationDateComponents &now,
                    const NotificationDateComponents &oldest)
    {
        int ready[2];
        if (pipe(ready) != 0 || pipe(m_hold) != 0) {
            ADD_FAILURE() << "no pipe";
            return;
        }
        const QByteArray path = QFile::encodeName(file);
        m_pid = fork();
        if (m_pid == 0) {
            close(ready[0]);
            close(m_hold[1]);
            NotificationStore store(QFile::decodeName(path));
            const char claimed = char('0' + store.claimDue(now, oldest, now.instantSecs() * 1000).due.size());
            [[maybe_unused]] const ssize_t written = write(ready[1], &claimed, 1);
            char never;
            [[maybe_unused]] const ssize_t read = ::read(m_hold[0], &never, 1);
            _exit(0);
        }
        close(ready[1]);
        close(m_hold[0]);
        char claimed = '0';
        if (read(ready[0], &claimed, 1) == 1)
            m_claimed = claimed - '0';
        close(ready[0]);
    }
    ~ClaimingProcess() { kill9(); }
    int claimed() const { return m_claimed; }
    void kill9()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        // Until it is gone for good: a signal to this process may interrupt the wait.
        while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        close(m_hold[1]);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_hold[2] = {-1, -1};
    int m_claimed = -1;
};

