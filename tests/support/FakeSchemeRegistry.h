#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <sys/types.h>

// Whether process `pid` is still running (a zombie, ended and not yet collected, is not).
inline bool processRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName >= 0 && line.mid(afterName + 2, 1) != "Z";
}

// The desktop's own registry, xdg-mime, put first on PATH: each start is written to a log,
// and each query starts a program of its own (as the real registry, a shell script, runs
// dozens), then waits until the test lets the registry answer: with the handler the test
// set (nothing: no program for the scheme), or with the exit status and the output the
// test set. What the test sets for one question (the first is 1) goes before what it sets
// for every question.
class FakeSchemeRegistry
{
public:
    FakeSchemeRegistry()
    {
        const QString script = m_dir.filePath(QStringLiteral("xdg-mime"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\n"
                       "r=\"$TUVALEK_TEST_REGISTRY\"\n"
                       "echo \"$*\" >> \"$r/log\"\n"
                       "n=$(wc -l < \"$r/log\")\n"
                       "sleep 300 &\n"
                       "echo $! >> \"$r/programs\"\n"
                       "while [ ! -e \"$r/answer.$n\" ] && [ ! -e \"$r/answer\" ]; do sleep 0.02; done\n"
                       "kill $!\n"
                       "if [ -e \"$r/answer.$n\" ]; then a=\"$r/answer.$n\"; else a=\"$r/answer\"; fi\n"
                       "read -r first < \"$a\"\n"
                       "case \"$first\" in\n"
                       "'!status '*) tail -n +2 \"$a\"; exit \"${first#!status }\" ;;\n"
                       "esac\n"
                       "cat \"$a\"\n");
            file.close();
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("TUVALEK_TEST_REGISTRY", m_dir.path().toLocal8Bit());
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_path);
    }
    ~FakeSchemeRegistry()
    {
        qputenv("PATH", m_path);
        qunsetenv("TUVALEK_TEST_REGISTRY");
        // Nothing of a failed test outlives it.
        for (const qint64 pid : programs())
            ::kill(pid_t(pid), SIGKILL);
    }
    FakeSchemeRegistry(const FakeSchemeRegistry &) = delete;
    FakeSchemeRegistry &operator=(const FakeSchemeRegistry &) = delete;

    bool ready() const { return m_dir.isValid(); }

    // From now on every query answers at once with `handler`.
    void answer(const QByteArray &handler) { write(QStringLiteral("answer"), handler); }
    // Question `question` answers with `handler`.
    void answer(int question, const QByteArray &handler) { write(QStringLiteral("answer.%1").arg(question), handler); }
    // Question `question` ends with an error and no answer.
    void fail(int question) { end(question, 3, ""); }
    // Question `question` ends as xdg-mime does on KDE (ktraderclient) when there is no
    // program for the scheme: status 4, nothing printed.
    void sayNoneTheKdeWay(int question) { end(question, 4, ""); }
    // Question `question` prints `output` and exits with `status`.
    void end(int question, int status, const QByteArray &output)
    {
        write(QStringLiteral("answer.%1").arg(question), "!status " + QByteArray::number(status) + '\n' + output);
    }

    // The queries started so far.
    int starts() const { return int(read(QStringLiteral("log")).count('\n')); }

    // The programs the queries started that still run.
    int programsRunning() const
    {
        const QList<qint64> all = programs();
        return int(std::count_if(all.cbegin(), all.cend(), processRunning));
    }

private:
    QByteArray read(const QString &name) const
    {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Whole or not at all: the script waits for the file to be there, and must not read
    // it half written.
    void write(const QString &name, const QByteArray &content)
    {
        QSaveFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content + '\n');
            file.commit();
        }
    }

    QList<qint64> programs() const
    {
        QList<qint64> pids;
        for (const QByteArray &line : read(QStringLiteral("programs")).split('\n')) {
            if (!line.trimmed().isEmpty())
                pids.append(line.trimmed().toLongLong());
        }
        return pids;
    }

    QTemporaryDir m_dir;
    QByteArray m_path = qgetenv("PATH");
};
