#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>
#include <QTimeZone>

// A program started with this environment sees the real clock set to `start` (in the
// program's own zone, TZ) and running on from there, through libfaketime (Debian package
// faketime). The monotonic clock is left alone, so the program's timers run as usual, and
// so are the times of files: shifted, they made each font folder look changed since its
// fontconfig cache (the system's, written as root) was made, and the program rewrote the
// cache under its lock with the shifted time, which the next program on the real clock
// found stale in turn, every start beside it waiting for the lock meanwhile.
// Returns false, changing nothing, where the library is missing.
//
// Each program on the faked clock keeps its clock's state in two files of the machine's
// /dev/shm, "faketime_shm_<pid>" and "sem.faketime_sem_<pid>", removed only when it ends
// normally: those of programs that were killed or crashed are removed here, before the
// next one starts.
inline void removeFakedClocksOfEndedPrograms()
{
    const QDir shared(QStringLiteral("/dev/shm"));
    const QStringList files = shared.entryList({QStringLiteral("faketime_shm_*"), QStringLiteral("sem.faketime_sem_*")},
                                               QDir::Files | QDir::System);
    for (const QString &name : files) {
        bool number = false;
        const qint64 pid = name.mid(name.lastIndexOf(QLatin1Char('_')) + 1).toLongLong(&number);
        if (number && pid > 0 && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
            QFile::remove(shared.filePath(name));
    }
}

inline bool startClockAt(QProcessEnvironment &env, const QDateTime &start)
{
    QString library;
    for (const QString &folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString candidate = QStringLiteral("/usr/lib/%1/faketime/libfaketimeMT.so.1").arg(folder);
        if (QFileInfo::exists(candidate))
            library = candidate;
    }
    if (library.isEmpty())
        return false;
    removeFakedClocksOfEndedPrograms();
    const QByteArray zone = env.value(QStringLiteral("TZ")).toUtf8();
    const QTimeZone programZone = zone.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(zone);
    env.insert(QStringLiteral("LD_PRELOAD"), library);
    env.insert(QStringLiteral("FAKETIME"),
               QLatin1Char('@') + start.toTimeZone(programZone).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    // The sanitizers' runtime would refuse a library loaded before it.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":verify_asan_link_order=0"));
    return true;
}
