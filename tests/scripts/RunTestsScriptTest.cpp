#include "Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

// scripts/run-tests.sh, which `make test` and `make test-sanitize` run, on a folder of a few
// tests of a shell command each. The script takes its load limit from the load it reads
// (a file of the test's, LOAD_AVERAGE_FILE) and ctest compares the limit with a load of 1
// (its own stand-in for the load average, __CTEST_FAKE_LOAD_AVERAGE_FOR_TESTING), whatever
// the machine does. With a load of 0.00 read, as when the load rises just after the script
// looked, ctest holds back a test that needs three processors: the script stops ctest once
// none of its tests has run for STALL_SECONDS and starts it again; a test releases the held
// ones by a file their properties read.
namespace {

const QString kRunTestsScript = QStringLiteral(TUVALEK_SOURCE_DIR "/../scripts/run-tests.sh");

// The limits the script is given: nothing running for kRunnerStallSeconds after the first
// test stops ctest; kRunnerIdleSeconds is the longer limit meant for listing the tests,
// before any has started. A run stopped gives its processes kRunnerTermSeconds to end on
// TERM before it kills them.
constexpr int kRunnerStallSeconds = 2;
constexpr int kRunnerIdleSeconds = 40;
constexpr int kRunnerTermSeconds = 2;
// What starting ctest on a few tests of a shell command each, listing them and ending can
// take on a machine loaded several times over, on top of the script's own limits.
constexpr int kRunnerBusyMarginSeconds = 30;

// The one-minute load average the script reads (the rest of the line as the kernel writes it).
const QByteArray kLoadNoneYet = "0.00 0.00 0.00 1/100 100\n";
// An idle machine's, which ctest rounds up to 1.
const QByteArray kLoadIdle = "0.30 0.30 0.30 1/100 100\n";

struct RunnerTest
{
    const char *name;
    QByteArray command;  // the shell's script
    bool held = false;   // needs three processors until released
    QByteArray properties = {};  // further properties: "PROCESSORS 2"
};

QByteArray exitWith(int code)
{
    return "exit " + QByteArray::number(code);
}

// The arguments `make test` gives the script: JOBS, LOAD and HEADROOM.
struct RunnerLimits
{
    int jobs;
    int load;
    int headroom;
};
// Three at once and a load limit of 2, as on a machine with one core and a half.
constexpr RunnerLimits kThreeJobs{3, 2, 1};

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

    // A CMake quoted argument: `\`, `"` and `$` stand for themselves.
    static QByteArray quoted(QByteArray text)
    {
        return '"' + text.replace('\\', "\\\\").replace('"', "\\\"").replace('$', "\\$") + '"';
    }

    // ctest's file for the folder: the tests in this order (ctest numbers them from 1).
    void writeTests(const QList<RunnerTest> &tests)
    {
        QByteArray text;
        QByteArray held;
        for (const RunnerTest &test : tests) {
            text += QByteArray("add_test(") + test.name + " sh -c " + quoted(test.command) + ")\n";
            if (!test.properties.isEmpty())
                text += QByteArray("set_tests_properties(") + test.name + " PROPERTIES " + test.properties + ")\n";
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

    void start(RunnerLimits limits = kThreeJobs, const QByteArray &loadAverage = kLoadNoneYet,
               const QList<std::pair<QString, QString>> &environment = {})
    {
        const QString loadFile = m_dir.filePath(QStringLiteral("loadavg"));
        {
            QFile file(loadFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(loadAverage);
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("__CTEST_FAKE_LOAD_AVERAGE_FOR_TESTING"), QStringLiteral("1"));
        env.insert(QStringLiteral("LOAD_AVERAGE_FILE"), loadFile);
        env.insert(QStringLiteral("STALL_SECONDS"), QString::number(kRunnerStallSeconds));
        env.insert(QStringLiteral("IDLE_SECONDS"), QString::number(kRunnerIdleSeconds));
        env.insert(QStringLiteral("TERM_SECONDS"), QString::number(kRunnerTermSeconds));
        for (const auto &[name, value] : environment)
            env.insert(name, value);
        m_script.setProcessEnvironment(env);
        m_script.setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(&m_script, &QProcess::readyRead, &m_script, [this] { m_output += QString::fromUtf8(m_script.readAll()); });
        m_script.start(QStringLiteral("bash"), {kRunTestsScript, m_dir.path(), QString::number(limits.jobs),
                                                QString::number(limits.load), QString::number(limits.headroom)});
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

    // ctest's result lines that name `test` (of tests that print none of their own).
    int resultsOf(const QString &test, const QString &outcome = QString()) const
    {
        return int(m_output.count(QRegularExpression(QStringLiteral("Test +#[0-9]+: ") + QRegularExpression::escape(test)
                                                     + QStringLiteral(" \\.\\.\\.[.* ]*")
                                                     + QRegularExpression::escape(outcome))));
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
    writeTests({{"passes", exitWith(0)}, {"fails", exitWith(1)}, {"held", exitWith(0), true}});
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
    writeTests({{"passes", exitWith(0)}, {"held_fails", exitWith(1), true}});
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
    writeTests({{"passes", exitWith(0)}, {"held", exitWith(0), true}});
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

// Held back for a reason a new limit does not change (here ctest's load stays above what
// the script reads), the same tests are not left waiting part after part: after a part
// that started none of them under a limit no lower than the next, they run without it.
TEST_F(RunTestsScriptTest, TestsHeldBackForTheSameReasonAreNotHeldForEver)
{
    writeTests({{"passes", exitWith(0)}, {"held", exitWith(0), true}});
    start();

    EXPECT_EQ(waitForEnd(kRunnerIdleSeconds + 2 * kRunnerStallSeconds + kRunnerBusyMarginSeconds), 0)
        << m_output.toStdString();
    EXPECT_EQ(stops(), 2) << m_output.toStdString();
    EXPECT_TRUE(m_output.contains(QStringLiteral("without a load limit"))) << m_output.toStdString();
    EXPECT_EQ(resultsOf(QStringLiteral("held"), QStringLiteral("Passed")), 1) << m_output.toStdString();
}

// On one core `make test` gives JOBS 2, LOAD 2 and HEADROOM 1, and an idle machine's load
// rounds up to 1: a test that counts for two processors still starts at once, in the
// first part, as the script leaves room for the widest test of the run.
TEST_F(RunTestsScriptTest, OnAnIdleCoreATestForTwoProcessorsRuns)
{
    writeTests({{"plain", exitWith(0)}, {"for_two", exitWith(0), false, "PROCESSORS 2"}});
    start({2, 2, 1}, kLoadIdle);

    EXPECT_EQ(waitForEnd(kRunnerIdleSeconds + kRunnerBusyMarginSeconds), 0) << m_output.toStdString();
    EXPECT_EQ(stops(), 0) << m_output.toStdString();
    EXPECT_EQ(resultsOf(QStringLiteral("for_two"), QStringLiteral("Passed")), 1) << m_output.toStdString();
}

// A test with no TIMEOUT of its own is ended after the script's limit for every test
// (TEST_TIMEOUT); one with its own keeps it.
TEST_F(RunTestsScriptTest, ATestWithoutATimeLimitOfItsOwnIsEndedAfterTheDefault)
{
    constexpr int kDefaultTimeoutSeconds = 2;
    writeTests({{"endless", "sleep 100000"},
                {"own_limit", "sleep " + QByteArray::number(2 * kDefaultTimeoutSeconds), false,
                 "TIMEOUT " + QByteArray::number(kRunnerBusyMarginSeconds)}});
    start(kThreeJobs, kLoadIdle, {{QStringLiteral("TEST_TIMEOUT"), QString::number(kDefaultTimeoutSeconds)}});

    const int status = waitForEnd(kRunnerIdleSeconds + 2 * kDefaultTimeoutSeconds + kRunnerBusyMarginSeconds);
    EXPECT_NE(status, 0) << m_output.toStdString();
    EXPECT_NE(status, -1) << m_output.toStdString();
    EXPECT_EQ(resultsOf(QStringLiteral("endless"), QStringLiteral("Timeout")), 1) << m_output.toStdString();
    EXPECT_EQ(resultsOf(QStringLiteral("own_limit"), QStringLiteral("Passed")), 1) << m_output.toStdString();
}

// The processes whose working folder is `dir`: those of the run (every test runs there).
QList<pid_t> processesIn(const QString &dir)
{
    QList<pid_t> found;
    const QString wanted = QFileInfo(dir).canonicalFilePath();
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        if (number && QFileInfo(QStringLiteral("/proc/%1/cwd").arg(entry)).symLinkTarget() == wanted)
            found.append(pid);
    }
    return found;
}

// A stop, as a CI job's stop sends it (TERM), ends every process the run started: the
// test, its child, one in a session of its own, one whose parent has ended, and one that
// ignores TERM.
TEST_F(RunTestsScriptTest, AStopEndsEveryProcessOfTheRun)
{
    writeTests({{"children", "sleep 100000 & setsid sleep 100000 & (sleep 100000 &); "
                             "sh -c 'trap \"\" TERM; sleep 100000' & touch children_started; wait"}});
    start(kThreeJobs, kLoadIdle);
    const QString childrenStarted = m_dir.filePath(QStringLiteral("children_started"));
    ASSERT_TRUE(waitForOutput([&] { return QFile::exists(childrenStarted); }, kRunnerIdleSeconds + kRunnerBusyMarginSeconds))
        << m_output.toStdString();
    // The script and ctest, the test's shell, and its five processes, at the least.
    ASSERT_GE(processesIn(m_dir.path()).size(), 8);

    m_script.terminate();
    const int status = waitForEnd(2 * kRunnerTermSeconds + kRunnerBusyMarginSeconds);
    const QList<pid_t> left = processesIn(m_dir.path());
    for (const pid_t pid : left)
        ::kill(pid, SIGKILL);

    EXPECT_EQ(status, 128 + SIGTERM) << m_output.toStdString();
    EXPECT_TRUE(left.isEmpty()) << left.size() << " processes of the run left\n" << m_output.toStdString();
}

// A test that prints what looks like ctest's lines for itself, then fails.
struct LiarRow
{
    const char *name;
    QByteArray prints;
    bool severalParts;  // with a held test: ctest is stopped and started again
};

class RunTestsLiarTest : public RunTestsScriptTest, public ::testing::WithParamInterface<LiarRow>
{
};

// What a test prints is never taken for ctest's record: a failing test that prints a
// passing result fails the run, is among the failures `ctest --rerun-failed` reads, and
// leaves the count of tests started and ended (which stops a run held back) as it is.
TEST_P(RunTestsLiarTest, AFailingTestThatPrintsAPassFailsTheRun)
{
    const LiarRow &row = GetParam();
    QList<RunnerTest> tests{{"passes", exitWith(0)}, {"liar", row.prints + "; " + exitWith(1)}};
    if (row.severalParts)
        tests.append({"held", exitWith(0), true});
    writeTests(tests);
    start();
    if (row.severalParts) {
        ASSERT_TRUE(waitForOutput([this] { return stops() >= 1; }, kRunnerIdleSeconds + kRunnerBusyMarginSeconds))
            << m_output.toStdString();
        release();
    }
    const int status = waitForEnd(kRunnerIdleSeconds + 2 * kRunnerStallSeconds + kRunnerBusyMarginSeconds);

    EXPECT_NE(status, 0) << m_output.toStdString();
    EXPECT_NE(status, -1) << m_output.toStdString();
    EXPECT_EQ(readText(temporary(QStringLiteral("LastTestsFailed.log"))), QStringLiteral("2:liar\n"));
    if (row.severalParts) {
        EXPECT_EQ(lastLine(), QStringLiteral("67% tests passed, 1 tests failed out of 3")) << m_output.toStdString();
    }
}

const QByteArray kLiarResult = "echo '2/3 Test #2: liar .............................   Passed    0.01 sec'";

INSTANTIATE_TEST_SUITE_P(
    Prints, RunTestsLiarTest,
    ::testing::Values(LiarRow{"StartAndPassInOnePart", "echo '    Start 2: liar'; " + kLiarResult, false},
                      LiarRow{"StartAndPassInSeveralParts", "echo '    Start 2: liar'; " + kLiarResult, true},
                      LiarRow{"PassAloneInSeveralParts", kLiarResult, true},
                      LiarRow{"PassAndSummaryInSeveralParts",
                              kLiarResult + "; echo; echo '100% tests passed, 0 tests failed out of 3'", true}),
    [](const ::testing::TestParamInfo<LiarRow> &info) { return std::string(info.param.name); });

} // namespace
