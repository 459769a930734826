/*
 * Runs the install script and the make target that undoes it as child processes inside a temporary
 * home, then checks the files, links and messages they leave behind. A test usually makes a build
 * folder, installs from it through the fixture, and reads single keys back from the unit and the
 * desktop entry. Where the real desktop and systemd tools are installed, they are asked to judge
 * the same files. Everything hangs off one temporary folder that lives as long as the test, so
 * tests that loop over cases clear what an earlier case left before they install again.
 */
#include "Settle.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

// scripts/install-user-services.sh, which `make run` runs and `make uninstall-services`
// undoes, run as a user runs it: in a home folder of the test's own, on a build folder
// whose companion program is a stand-in that writes down the path it was started by.
// The unit and the desktop entry are checked by the tools that read them where they
// are installed (systemd-analyze, desktop-file-validate, gio); a systemd user manager
// is a stand-in `systemctl` that writes down what it was asked.
namespace {

// The macro has to expand to a string literal, because it is joined to the next literal at compile
// time.
const QString kServicesScript = QStringLiteral(TUVALEK_SOURCE_DIR "/../scripts/install-user-services.sh");
// Starts with a slash because it is appended straight to a build folder. The expected command
// lines in the table below spell the same path out, so the two have to change together.
const QString kServicesProgramInBuild = QStringLiteral("/src/notifier_app/tuvalek-notifier");

struct ServicesScriptRun
{
    // Stays -1 when the process timed out, did not start or crashed, so a test that expects 0 or 1
    // fails in those cases too.
    int exitCode = -1;
    QString out;
    QString err;
};

class UserServicesScriptTest : public ::testing::Test
{
protected:
    // A failed ASSERT here keeps the test body from running, so no script is started without its
    // own home. The bin folder begins empty and gets a systemctl only when a test asks for one.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir().mkpath(home()));
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("runtime"))));
        ASSERT_TRUE(QDir().mkpath(m_dir.filePath(QStringLiteral("bin"))));
    }

    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString unitFile() const { return home() + QStringLiteral("/.config/systemd/user/tuvalek-notifier.service"); }
    QString wantsLink() const
    {
        return home() + QStringLiteral("/.config/systemd/user/default.target.wants/tuvalek-notifier.service");
    }
    QString desktopFile() const { return home() + QStringLiteral("/.config/autostart/tuvalek-notifier.desktop"); }
    QString startedMark() const { return home() + QStringLiteral("/started"); }
    QString systemctlLog() const { return m_dir.filePath(QStringLiteral("systemctl.log")); }

    // A clone in a folder of that name, built: its companion program is a stand-in.
    QString makeBuild(const QString &folderName)
    {
        // The folder name goes in unescaped, so quotes, dollars or a newline become part of a real
        // path. "plain" gives clones/plain/build under the temporary folder.
        const QString build = m_dir.filePath(QStringLiteral("clones/") + folderName + QStringLiteral("/build"));
        const QString program = build + kServicesProgramInBuild;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has
        // to return a string.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(program).path()));
        // Written whole, then named: a reader never finds it half written.
        writeExecutable(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" > \"$HOME/started.part\"\n"
                                 "mv \"$HOME/started.part\" \"$HOME/started\"\n");
        return build;
    }

    // A systemd user manager that answers, and fails a start when `startStatus` says so.
    void answerAsUserManager(int startStatus)
    {
        // The script logs its arguments as one line, then picks its exit code from the second one,
        // as the first is --user. With startStatus 1, "--user restart tuvalek-notifier.service" is
        // logged and exits 1, while "--user daemon-reload" is logged and exits 0. The log is
        // appended to, so calls pile up until a test removes it.
        writeExecutable(m_dir.filePath(QStringLiteral("bin/systemctl")),
                        QStringLiteral("#!/bin/sh\n"
                                       "printf '%s\\n' \"$*\" >> '%1'\n"
                                       "case \"$2\" in start|restart) exit %2 ;; esac\n"
                                       "exit 0\n")
                            .arg(systemctlLog())
                            .arg(startStatus)
                            .toUtf8());
    }

    QStringList systemctlCalls() const
    {
        QFile log(systemctlLog());
        if (!log.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // No user manager answers unless the stand-in does: no session bus, an empty runtime
    // folder.
    QProcessEnvironment environment() const
    {
        // Begins with the real environment so that bash, make and the other tools can still be
        // found.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        // This variable would override ~/.config, and the files would then land outside the
        // temporary home, where unitFile() and desktopFile() do not look.
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("PATH"),
                   m_dir.filePath(QStringLiteral("bin")) + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        return env;
    }

    ServicesScriptRun run(const QString &program, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        // Relative paths used by the child resolve inside the temporary home and not in the folder
        // the tests were started from.
        process.setWorkingDirectory(home());
        process.start(program, arguments);
        ServicesScriptRun result;
        // Also false when the program could not be started, so that case returns by the same way,
        // with exit code -1 and this message.
        if (!process.waitForFinished(60000)) {
            process.kill();
            // Waits for the killed child to be gone before the QProcess is destroyed.
            process.waitForFinished();
            result.err = QStringLiteral("did not finish");
            return result;
        }
        // After a crash exitCode() carries no meaning, so -1 takes its place.
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }

    // The script is handed to bash as an argument, so it needs no execute permission of its own.
    ServicesScriptRun install(const QString &build) const { return run(QStringLiteral("bash"), {kServicesScript, build}); }

    static QString readText(const QString &path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty text, which lets this be used in failure
        // messages without a check first.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The value of `key` in a unit or desktop entry, as written.
    static QString valueOf(const QString &path, const QString &key)
    {
        // The equals sign belongs to the prefix so that "Exec" does not match a longer key such as
        // "ExecStart". The first matching line wins, whatever section it stands in, and escapes in
        // the value are left as they are.
        const QString prefix = key + QLatin1Char('=');
        for (const QString &line : readText(path).split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix))
                return line.mid(prefix.size());
        }
        return {};
    }

    static void writeExecutable(const QString &path, const QByteArray &text)
    {
        QFile file(path);
        // A failure here ends only this helper: the test is marked as failed, but the caller goes
        // on. Truncating lets a later case rewrite the same file.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closed before it is made executable, so the whole text is on file by the time the
        // program can be run.
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    // Deletes the folder and all it holds when the fixture is destroyed.
    QTemporaryDir m_dir;
};

// A build folder's name, and the command lines written for its companion ({p} stands for
// the folder above the clone).
struct ServicesBuildPath
{
    const char *folderName;
    // In a unit, systemd turns $$ into $, %% into % and a backslash pair into one backslash. The
    // folder back\slash is therefore expected as back\\slash, and 100%c as 100%%c.
    const char *execStart;
    // A desktop entry is unescaped twice, first as a string value and then as a quoted argument.
    // For back\slash the four backslashes in the file become two and then one. A dollar, a
    // backtick or a double quote likewise needs two backslashes before it, while a percent sign is
    // only doubled.
    const char *desktopExec;
};

// The first two rows need no escaping beyond the quotes, so the program is named directly. In the
// others /bin/sh is the command and the path is its argument: sh -c takes the word after its
// script as $0, and exec "$0" then runs that path without the shell reading its characters again.
// The last row mixes the special characters to show that the escapes also hold side by side.
const ServicesBuildPath kServicesBuildPaths[] = {
    {"plain", R"("{p}/plain/build/src/notifier_app/tuvalek-notifier")",
     R"("{p}/plain/build/src/notifier_app/tuvalek-notifier")"},
    {"with space", R"("{p}/with space/build/src/notifier_app/tuvalek-notifier")",
     R"("{p}/with space/build/src/notifier_app/tuvalek-notifier")"},
    {R"(say "hi")", R"(/bin/sh -c 'exec "$$0"' "{p}/say \"hi\"/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/say \\"hi\\"/build/src/notifier_app/tuvalek-notifier")"},
    {R"(back\slash)", R"(/bin/sh -c 'exec "$$0"' "{p}/back\\slash/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/back\\\\slash/build/src/notifier_app/tuvalek-notifier")"},
    {"Tom's", R"(/bin/sh -c 'exec "$$0"' "{p}/Tom's/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/Tom's/build/src/notifier_app/tuvalek-notifier")"},
    {"cost$HOME ${HOME}", R"(/bin/sh -c 'exec "$$0"' "{p}/cost$$HOME $${HOME}/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/cost\\$HOME \\${HOME}/build/src/notifier_app/tuvalek-notifier")"},
    {"100%c", R"(/bin/sh -c 'exec "$$0"' "{p}/100%%c/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/100%%c/build/src/notifier_app/tuvalek-notifier")"},
    {"tick`s", R"(/bin/sh -c 'exec "$$0"' "{p}/tick`s/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/tick\\`s/build/src/notifier_app/tuvalek-notifier")"},
    {R"(a "\$%`' b)", R"(/bin/sh -c 'exec "$$0"' "{p}/a \"\\$$%%`' b/build/src/notifier_app/tuvalek-notifier")",
     R"(/bin/sh -c "exec \\"\\$0\\"" "{p}/a \\"\\\\\\$%%\\`' b/build/src/notifier_app/tuvalek-notifier")"},
};

// What a tool says, with its exit code; empty `tool` when it is not installed here.
struct ServicesToolAnswer
{
    QString tool;
    int exitCode = -1;
    QString output;
};

ServicesToolAnswer askServicesTool(const QString &name, const QStringList &arguments, const QProcessEnvironment &env)
{
    ServicesToolAnswer answer;
    answer.tool = QStandardPaths::findExecutable(name);
    if (answer.tool.isEmpty())
        return answer;
    QProcess process;
    process.setProcessEnvironment(env);
    // Warnings on the error channel end up in output as well, so an empty output means that the
    // tool had nothing to say at all.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(answer.tool, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
    }
    answer.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    answer.output = QString::fromUtf8(process.readAll()).trimmed();
    return answer;
}

// Polls every 20 ms until the file is there or the time is up. The last check decides the result,
// so a file that appears during the final sleep still counts. It also serves to show that a file
// does not appear, and then the full time is spent.
bool waitForServicesFile(const QString &path, int msecs)
{
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path) && waited.elapsed() < msecs)
        QThread::msleep(20);
    return QFile::exists(path);
}

} // namespace

// The exact text is compared on every machine; the checks by outside tools are skipped one by one
// where a tool is missing.
TEST_F(UserServicesScriptTest, UnitAndAutostartEntryRunTheBuiltCompanionWhateverItsPathHolds)
{
    const QString parent = m_dir.filePath(QStringLiteral("clones"));
    for (const ServicesBuildPath &row : kServicesBuildPaths) {
        const QString name = QString::fromUtf8(row.folderName);
        SCOPED_TRACE(name.toStdString());
        // The home is shared by all rows, so a file left by the row before could pass for this
        // row's result.
        QFile::remove(unitFile());
        QFile::remove(desktopFile());
        QFile::remove(startedMark());
        const QString build = makeBuild(name);
        const QString program = build + kServicesProgramInBuild;

        const ServicesScriptRun done = install(build);
        ASSERT_EQ(done.exitCode, 0) << done.err.toStdString();
        EXPECT_TRUE(done.out.contains(unitFile())) << done.out.toStdString();
        EXPECT_TRUE(done.out.contains(desktopFile())) << done.out.toStdString();

        // The parent folder is put in unescaped, so the expected text holds only while the
        // temporary path itself has no character that needs escaping.
        EXPECT_EQ(valueOf(unitFile(), QStringLiteral("ExecStart")),
                  QString::fromUtf8(row.execStart).replace(QStringLiteral("{p}"), parent));
        EXPECT_EQ(valueOf(desktopFile(), QStringLiteral("Exec")),
                  QString::fromUtf8(row.desktopExec).replace(QStringLiteral("{p}"), parent));

        const ServicesToolAnswer verified = askServicesTool(QStringLiteral("systemd-analyze"), {QStringLiteral("verify"), unitFile()},
                                            environment());
        if (!verified.tool.isEmpty()) {
            EXPECT_EQ(verified.exitCode, 0) << verified.output.toStdString();
            EXPECT_EQ(verified.output, QString()) << readText(unitFile()).toStdString();
            // The unit's condition names the program itself.
            const ServicesToolAnswer condition = askServicesTool(
                QStringLiteral("systemd-analyze"),
                {QStringLiteral("condition"),
                 QStringLiteral("ConditionFileIsExecutable=") + valueOf(unitFile(), QStringLiteral("ConditionFileIsExecutable"))},
                environment());
            EXPECT_EQ(condition.exitCode, 0) << condition.output.toStdString();
            // The value was passed in as the unit writes it, yet the plain path is looked for in
            // the answer. For 100%c this shows that the doubled percent sign resolves to the real
            // name.
            EXPECT_TRUE(condition.output.contains(QStringLiteral("ConditionFileIsExecutable=") + program))
                << condition.output.toStdString();
        }
        const ServicesToolAnswer validated = askServicesTool(QStringLiteral("desktop-file-validate"), {desktopFile()}, environment());
        if (!validated.tool.isEmpty()) {
            EXPECT_EQ(validated.exitCode, 0);
            EXPECT_EQ(validated.output, QString()) << readText(desktopFile()).toStdString();
        }
        // The desktop entry started as a session starts it (GLib's reading of it).
        const ServicesToolAnswer launched = askServicesTool(QStringLiteral("gio"), {QStringLiteral("launch"), desktopFile()},
                                            environment());
        if (!launched.tool.isEmpty()) {
            EXPECT_EQ(launched.exitCode, 0) << launched.output.toStdString();
            // The launched program can still be running when gio has returned, so the mark is
            // waited for and not read at once.
            ASSERT_TRUE(waitForServicesFile(startedMark(), Settle::kMsecs)) << readText(desktopFile()).toStdString();
            // The program records its own $0, so this shows that the path came through both
            // unescaping steps and the shell unchanged. Trimming drops the newline that printf
            // adds.
            EXPECT_EQ(readText(startedMark()).trimmed(), program);
        }
    }
}

TEST_F(UserServicesScriptTest, NothingStartsOnceTheBuiltCompanionIsGone)
{
    const QString build = makeBuild(QStringLiteral("clone"));
    const QString program = build + kServicesProgramInBuild;
    ASSERT_EQ(install(build).exitCode, 0);
    // Only the program goes; the unit and the desktop entry stay installed, which is the state the
    // checks below are about.
    ASSERT_TRUE(QFile::remove(program));  // `make clean`, or the clone deleted

    // "clone" has no character to escape, so the written value can be compared with the plain
    // path.
    EXPECT_EQ(valueOf(unitFile(), QStringLiteral("ConditionFileIsExecutable")), program);
    EXPECT_EQ(valueOf(desktopFile(), QStringLiteral("TryExec")), program);

    // systemd skips the unit instead of failing it every ten seconds.
    const ServicesToolAnswer condition = askServicesTool(QStringLiteral("systemd-analyze"),
                                         {QStringLiteral("condition"),
                                          QStringLiteral("ConditionFileIsExecutable=") + program},
                                         environment());
    if (!condition.tool.isEmpty()) {
        EXPECT_NE(condition.exitCode, 0) << condition.output.toStdString();
    }
    // A session leaves the autostart entry aside.
    const ServicesToolAnswer launched = askServicesTool(QStringLiteral("gio"), {QStringLiteral("launch"), desktopFile()}, environment());
    if (!launched.tool.isEmpty()) {
        EXPECT_NE(launched.exitCode, 0) << launched.output.toStdString();
        // A pass takes the full half second, since only the end of the wait shows that nothing was
        // started.
        EXPECT_FALSE(waitForServicesFile(startedMark(), 500));
    }
}

TEST_F(UserServicesScriptTest, BuildPathThatNoUnitCanHoldIsRefusedWithAMessage)
{
    // Folders with these names are really created, so the refusal comes from the name and not from
    // a missing program.
    for (const char *name : {"line\nbreak", "tab\there"}) {
        SCOPED_TRACE(name);
        const ServicesScriptRun done = install(makeBuild(QString::fromUtf8(name)));
        EXPECT_EQ(done.exitCode, 1);
        EXPECT_TRUE(done.err.contains(QStringLiteral("not installed"))) << done.err.toStdString();
        EXPECT_TRUE(done.err.contains(QStringLiteral("control character"))) << done.err.toStdString();
        // Refusing has to come before anything is written: neither file may exist afterwards, and
        // no earlier case could have left one.
        EXPECT_FALSE(QFile::exists(unitFile()));
        EXPECT_FALSE(QFile::exists(desktopFile()));
    }
}

TEST_F(UserServicesScriptTest, SaysThatTheCompanionStartsAtTheNextLoginWhenNoUserManagerAnswers)
{
    const ServicesScriptRun done = install(makeBuild(QStringLiteral("clone")));
    EXPECT_EQ(done.exitCode, 0);
    EXPECT_TRUE(done.out.contains(QStringLiteral("No systemd user manager answers"))) << done.out.toStdString();
    EXPECT_TRUE(done.out.contains(QStringLiteral("not started now"))) << done.out.toStdString();
    EXPECT_TRUE(done.out.contains(QStringLiteral("next login"))) << done.out.toStdString();
    EXPECT_TRUE(QFile::exists(unitFile()));
    EXPECT_TRUE(QFile::exists(desktopFile()));
}

TEST_F(UserServicesScriptTest, StartsTheCompanionThroughTheUserManagerOrSaysWhyNot)
{
    struct Row
    {
        int startStatus;
        bool saysNotStarted;
    };
    // The first row lets the restart succeed and the second makes it exit 1, while reload and
    // enable succeed in both.
    for (const Row row : {Row{0, false}, Row{1, true}}) {
        SCOPED_TRACE(row.startStatus);
        // Without this the calls logged by the first row would satisfy the checks of the second.
        QFile::remove(systemctlLog());
        QFile::remove(unitFile());
        answerAsUserManager(row.startStatus);
        const ServicesScriptRun done = install(makeBuild(QStringLiteral("clone")));
        // A companion that cannot be started does not make the install fail; the output reports it
        // instead.
        EXPECT_EQ(done.exitCode, 0);
        const QStringList calls = systemctlCalls();
        // Each entry is a whole logged line, so these match the exact arguments and not a part of
        // them.
        EXPECT_TRUE(calls.contains(QStringLiteral("--user daemon-reload")));
        EXPECT_TRUE(calls.contains(QStringLiteral("--user enable tuvalek-notifier.service")));
        EXPECT_TRUE(calls.contains(QStringLiteral("--user restart tuvalek-notifier.service"))) << calls.join('\n').toStdString();
        EXPECT_FALSE(done.out.contains(QStringLiteral("No systemd user manager answers")));
        // Comparing with the flag also checks that the message is absent when the start succeeded.
        EXPECT_EQ(done.out.contains(QStringLiteral("could not be started now")), row.saysNotStarted)
            << done.out.toStdString();
    }
}

TEST_F(UserServicesScriptTest, MakeUninstallServicesStopsTheCompanionAndRemovesWhatRunInstalled)
{
    const QString make = QStandardPaths::findExecutable(QStringLiteral("make"));
    if (make.isEmpty())
        GTEST_SKIP() << "make is not installed here";
    const QString sourceTree = QStringLiteral(TUVALEK_SOURCE_DIR "/..");
    struct Row
    {
        bool userManager;
        const char *saysAlso;
    };
    for (const Row row : {Row{true, "Removed"}, Row{false, "ends with the session"}}) {
        SCOPED_TRACE(row.userManager);
        QFile::remove(systemctlLog());
        QFile::remove(m_dir.filePath(QStringLiteral("bin/systemctl")));
        ASSERT_EQ(install(makeBuild(QStringLiteral("clone"))).exitCode, 0);
        // As `systemctl --user enable` leaves it.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(wantsLink()).path()));
        // Making a link fails if one is already there, so in the second row this also relies on
        // the first uninstall having removed it.
        ASSERT_TRUE(QFile::link(unitFile(), wantsLink()));
        // Set up after the install, so the log holds only what the uninstall asked for.
        if (row.userManager)
            answerAsUserManager(0);

        // With -s make does not echo its commands, so the paths looked for below have to come from
        // what the commands print.
        const ServicesScriptRun removed = run(make, {QStringLiteral("-s"), QStringLiteral("-C"), sourceTree,
                                             QStringLiteral("uninstall-services")});
        EXPECT_EQ(removed.exitCode, 0) << removed.err.toStdString();
        EXPECT_FALSE(QFile::exists(unitFile()));
        // QFile::exists follows links and would report false for one whose target is gone, so a
        // leftover link is looked for by its own type.
        EXPECT_FALSE(QFileInfo(wantsLink()).isSymLink());
        EXPECT_FALSE(QFile::exists(desktopFile()));
        EXPECT_TRUE(removed.out.contains(unitFile())) << removed.out.toStdString();
        EXPECT_TRUE(removed.out.contains(desktopFile())) << removed.out.toStdString();
        EXPECT_TRUE(removed.out.contains(QString::fromUtf8(row.saysAlso))) << removed.out.toStdString();
        if (row.userManager) {
            EXPECT_TRUE(systemctlCalls().contains(QStringLiteral("--user disable --now tuvalek-notifier.service")))
                << systemctlCalls().join('\n').toStdString();
        }

        // A second run finds nothing installed and still has to succeed, so the target can be
        // repeated without harm to a calling script.
        const ServicesScriptRun again = run(make, {QStringLiteral("-s"), QStringLiteral("-C"), sourceTree,
                                           QStringLiteral("uninstall-services")});
        EXPECT_EQ(again.exitCode, 0);
        EXPECT_TRUE(again.out.contains(QStringLiteral("nothing to remove"))) << again.out.toStdString();
    }
}
