#include "Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// scripts/run-tests.sh, which `make test` and `make test-sanitize` run, on a folder of a few
// tests of a shell command each, with ctest holding some of them back as it does for the
// load: they need three processors, and ctest sees a load of 1 (its own stand-in for the
// load average, __CTEST_FAKE_LOAD_AVERAGE_FOR_TESTING) against a limit of 2, whatever the
// machine does. The script stops ctest once none of its tests has run for STALL_SECONDS
// and starts it again; a test releases the held ones by a file their properties read.
namespace {

const QString kRunTestsScript = QStringLiteral(TUVALEK_SOURCE_DIR "/../scripts/run-tests.sh");

// The limits the script is given: nothing running for kRunnerStallSeconds after the first
// test stops ctest; kRunnerIdleSeconds is the longer limit meant for listing the tests,
// before any has started.
constexpr int kRunnerStallSeconds = 2;
constexpr int kRunnerIdleSeconds = 40;
// What starting ctest on a few tests of a shell command each, listing them and ending can
// take on a machine loaded several times over, on top of the script's own limits.
constexpr int kRunnerBusyMarginSeconds = 30;

struct RunnerTest
{
    const char *name;
    int exitCode;
    bool held;
};

class RunTestsScriptTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A script left running is stopped as Ctrl+C would stop it: it stops its ctest first.
    ~RunTestsScriptTest() override
    {
        if (m_script.state() != QProcess::NotRunning) {
            m_script.terminate();
            if (!m_script.waitForFinished(kRunnerBusyMarginSeconds * 1000)) {
                m_script.kill();
                m_script.waitForFinished();
            }
        }
    }

    QString released() const { return m_dir.filePath(QStringLiteral("released")); }
    QString temporary(const QString &file) const { return m_dir.filePath(QStringLiteral("Testing/Temporary/") + file); }

    // ctest's file for the folder: the tests in this order (ctest numbers them from 1).
    void writeTests(const QList<RunnerTest> &tests)
    {
        QByteArray text;
        QByteArray held;
        for (const RunnerTest &test : tests) {
            text += QByteArray("add_test(") + test.name + " sh -c \"exit " + QByteArray::number(test.exitCode) + "\")\n";
            if (test.held)
                held += QByteArray(" ") + test.name;
        }
        if (!held.isEmpty())
            text += "if(NOT EXISTS \"" + released().toUtf8() + "\")\n  set_tests_properties(" + held
                    + " PROPERTIES PROCESSORS 3)\nendif()\n";
        QFile file(m_dir.filePath(QStringLiteral("CTestTestfile.cmake")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    void release()
    {
        QFile file(released());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    void start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("__CTEST_FAKE_LOAD_AVERAGE_FOR_TESTING"), QStringLiteral("1"));
        env.insert(QStringLiteral("STALL_SECONDS"), QString::number(kRunnerStallSeconds));
        env.insert(QStringLiteral("IDLE_SECONDS"), QString::number(kRunnerIdleSeconds));
        m_script.setProcessEnvironment(env);
        m_script.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_script, &QProcess::readyRead, &m_script, [this] { m_output += QString::fromUtf8(m_script.readAll()); });
        // Three at once, a load limit of 2, and a headroom so far below zero that the limit
        // is 2 whatever the real load.
        m_script.start(QStringLiteral("bash"), {kRunTestsScript, m_dir.path(), QStringLiteral("3"), QStringLiteral("2"),
                                                QStringLiteral("-1000000")});
        ASSERT_TRUE(m_script.waitForStarted());
    }

    // The script's line for each stop of ctest.
    int stops() const { return int(m_output.count(QStringLiteral("with no test running"))); }

    bool waitForOutput(const std::function<bool()> &done, int seconds)
    {
        return Waits::until(done, seconds * 1000, &m_script, &QProcess::readyRead);
    }

    // The script's exit status once it has ended, -1 if it did not within `seconds`.
    int waitForEnd(int seconds)
    {
        if (!Waits::until([this] { return m_script.state() == QProcess::NotRunning; }, seconds * 1000, &m_script,
                          &QProcess::finished))
            return -1;
        m_output += QString::fromUtf8(m_script.readAll());
        return m_script.exitStatus() == QProcess::NormalExit ? m_script.exitCode() : -1;
    }

    // How many of ctest's result lines name `test`.
    int resultsOf(const QString &test) const
    {
        return int(m_output.count(QRegularExpression(QStringLiteral("Test +#[0-9]+: ") + QRegularExpression::escape(test)
                                                     + QStringLiteral(" \\.\\.\\."))));
    }

    QString lastLine() const
    {
        const QStringList lines = m_output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.isEmpty() ? QString() : lines.last().trimmed();
    }

    static QString readText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir m_dir;
    QProcess m_script;
    QString m_output;
};

// A test that failed before ctest was stopped and started again fails the run, is among
// the failures `ctest --rerun-failed` reads, and is counted by the summary printed last.
TEST_F(RunTestsScriptTest, AFailureBeforeAStopIsInTheRecordAndTheLastSummary)
{
    writeTests({{"passes", 0, false}, {"fails", 1, false}, {"held", 0, true}});
    start();
    ASSERT_TRUE(waitForOutput([this] { return stops() >= 1; }, kRunnerIdleSeconds + kRunnerBusyMarginSeconds))
        << m_output.toStdString();
    release();
    const int status = waitForEnd(kRunnerIdleSeconds + kRunnerStallSeconds + kRunnerBusyMarginSeconds);

    EXPECT_NE(status, 0) << m_output.toStdString();
    for (const QString &test : {QStringLiteral("passes"), QStringLiteral("fails"), QStringLiteral("held")})
        EXPECT_EQ(resultsOf(test), 1) << test.toStdString() << "\n" << m_output.toStdString();
    EXPECT_EQ(readText(temporary(QStringLiteral("LastTestsFailed.log"))), QStringLiteral("2:fails\n"));
    EXPECT_EQ(lastLine(), QStringLiteral("67% tests passed, 1 tests failed out of 3")) << m_output.toStdString();
}

// Another ctest in the same folder writes ctest's checkpoint file while this run waits:
// the run still runs every test of its own, and a failure among them fails it.
TEST_F(RunTestsScriptTest, AnotherCtestInTheFolderSkipsNoTestOfTheRun)
{
    writeTests({{"passes", 0, false}, {"held_fails", 1, true}});
    start();
    ASSERT_TRUE(waitForOutput([this] { return resultsOf(QStringLiteral("passes")) == 1; },
                              kRunnerIdleSeconds + kRunnerBusyMarginSeconds))
        << m_output.toStdString();
    // As a `ctest -R held_fails` there leaves it while it runs: the test's number.
    {
        ASSERT_TRUE(QDir().mkpath(temporary(QString())));
        QFile checkpoint(temporary(QStringLiteral("CTestCheckpoint.txt")));
        ASSERT_TRUE(checkpoint.open(QIODevice::Append));
        checkpoint.write("2\n");
    }
    release();
    const int status = waitForEnd(kRunnerIdleSeconds + kRunnerStallSeconds + kRunnerBusyMarginSeconds);

    EXPECT_NE(status, 0) << m_output.toStdString();
    EXPECT_EQ(resultsOf(QStringLiteral("held_fails")), 1) << m_output.toStdString();
    EXPECT_EQ(lastLine(), QStringLiteral("50% tests passed, 1 tests failed out of 2")) << m_output.toStdString();
}

// Once a test of the run has started, the tests are listed: a later part that ctest holds
// back is stopped after the stall limit, not after the one meant for the listing.
TEST_F(RunTestsScriptTest, ALaterPartHeldBackIsStoppedAfterTheStallLimit)
{
    writeTests({{"passes", 0, false}, {"held", 0, true}});
    start();
    ASSERT_TRUE(waitForOutput([this] { return stops() >= 1; }, kRunnerIdleSeconds + kRunnerBusyMarginSeconds))
        << m_output.toStdString();
    QElapsedTimer sinceFirstStop;
    sinceFirstStop.start();
    ASSERT_TRUE(waitForOutput([this] { return stops() >= 2; }, kRunnerIdleSeconds + kRunnerBusyMarginSeconds))
        << m_output.toStdString();
    EXPECT_LT(sinceFirstStop.elapsed(), kRunnerIdleSeconds * 1000) << m_output.toStdString();
    const QRegularExpressionMatch second =
        QRegularExpression(QStringLiteral("(?s)with no test running.*ctest waited ([0-9]+) s with no test running")).match(m_output);
    ASSERT_TRUE(second.hasMatch()) << m_output.toStdString();
    EXPECT_LT(second.captured(1).toInt(), kRunnerIdleSeconds) << m_output.toStdString();
    release();

    EXPECT_EQ(waitForEnd(kRunnerIdleSeconds + kRunnerStallSeconds + kRunnerBusyMarginSeconds), 0) << m_output.toStdString();
    EXPECT_EQ(resultsOf(QStringLiteral("held")), 1) << m_output.toStdString();
}

} // namespace
