#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The end of a writer that ran in a child process and was killed with SIGKILL part-way.
struct KilledWriter
{
    // Steps the child had acknowledged before the kill.
    int acknowledged = 0;
    // As waitpid() reports it.
    int status = 0;

    bool diedOfTheKill() const { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }
};

// Runs `writer` in a forked child. The writer makes its own objects there and calls
// `acknowledge` after each finished step (it answers false once nobody listens). Once
// `acknowledged` steps have been acknowledged and `grace` has passed, the child is killed
// with SIGKILL, wherever it is.
using Acknowledge = std::function<bool()>;
inline KilledWriter killWriterAfter(int acknowledged, const std::function<void(const Acknowledge &)> &writer,
                                    std::chrono::microseconds grace = {})
{
    KilledWriter result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe to the writer";
        return result;
    }
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "the writer could not be started";
        close(pipeFds[0]);
        close(pipeFds[1]);
        return result;
    }
    if (child == 0) {
        close(pipeFds[0]);
        writer([fd = pipeFds[1]] {
            const char ack = 'k';
            return write(fd, &ack, 1) == 1;
        });
        _exit(0);
    }
    close(pipeFds[1]);
    char ack;
    while (result.acknowledged < acknowledged && read(pipeFds[0], &ack, 1) == 1)
        ++result.acknowledged;
    std::this_thread::sleep_for(grace);
    kill(child, SIGKILL);
    waitpid(child, &result.status, 0);
    close(pipeFds[0]);
    return result;
}
