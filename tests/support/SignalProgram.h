#pragma once

#include <QProcess>

#include <csignal>
#include <sys/types.h>

// Sends `sig` to the program that `process` started, while it runs; false, sending
// nothing, once it has ended. QProcess gives 0 for the id of a program that has ended,
// and kill() given 0 signals every process in the caller's group: the test itself, ctest
// and every test running beside it. A SIGTERM would end the whole run, a SIGSTOP hold it
// for ever.
inline bool signalProgram(const QProcess &process, int sig)
{
    const qint64 pid = process.processId();
    return pid > 0 && ::kill(pid_t(pid), sig) == 0;
}
