#include "platform/CrashReporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString fileText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList reportsIn(const QString &dir)
{
    return QDir(dir).entryList({QStringLiteral("crash-*.txt")}, QDir::Files);
}

} // namespace

TEST(CrashReporter, ReadsItsConfiguration)
{
    struct Case
    {
        const char *name;
        QByteArray text;
        bool enabled;
        int maxReports;
    };
    const Case cases[] = {
        {"defaults", "", true, 10},
        {"shipped file", "# comment\nenabled=true\nmax_reports=10\n", true, 10},
        {"switched off", "enabled = FALSE\n", false, 10},
        {"other limit", "max_reports=3\n", true, 3},
        {"bad values keep the defaults", "max_reports=-4\nmax_reports=lots\nnonsense\n=x\n", true, 10},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("crash-report.conf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.text);
        file.close();
        const CrashReporter::Config config = CrashReporter::readConfig(path);
        EXPECT_EQ(config.enabled, c.enabled);
        EXPECT_EQ(config.maxReports, c.maxReports);
    }
    const CrashReporter::Config missing = CrashReporter::readConfig(dir.filePath(QStringLiteral("none")));
    EXPECT_TRUE(missing.enabled);
}

TEST(CrashReporter, ReportHoldsVersionSignalAndBacktrace)
{
    QTemporaryDir dir;
    const QString path = CrashReporter::writeReportForTest(dir.filePath(QStringLiteral("reports")), SIGSEGV);
    const QString text = fileText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("version: " TUVALEK_VERSION))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("signal: SIGSEGV (11)")));
    EXPECT_TRUE(text.contains(QStringLiteral("backtrace:\n")));
    EXPECT_GT(text.count(u'\n'), 5);
}

// A process that dies of a fatal signal leaves one report behind and still dies of it.
TEST(CrashReporter, FatalSignalLeavesAReport)
{
    QTemporaryDir dir;
    const QString reports = dir.filePath(QStringLiteral("reports"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CrashReporter::install(reports, CrashReporter::Config{});
        ::raise(SIGABRT);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    const QStringList found = reportsIn(reports);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(fileText(QDir(reports).filePath(found.first())).contains(QStringLiteral("signal: SIGABRT")));
}
