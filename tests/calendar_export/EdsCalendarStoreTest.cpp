#include "RelayedOutput.h"
#include "calendar_export/CalendarExporter.h"
#include "platform/EdsCalendarStore.h"
#include "calendar_export/CalendarExportViewModel.h"
#include "components/AppLanguage.h"
#include "EnabledLogs.h"
#include "PrintedLines.h"
#include "TuvalekTest.h"
#include "Waits.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <limits>
#include <optional>
#include <utility>

// End to end against a real Evolution Data Server. The test starts its own copy: it runs
// itself again under `dbus-run-session` with a temporary HOME and XDG folders, so the
// source registry and the calendar factory are started by D-Bus activation on a private
// session bus and write only into the temporary folder. Where a program it needs is not
// installed, the test says which and is skipped; one that is there but slow is waited for
// within the bounds below, and fails the test past them.
namespace {

constexpr char kChildMarker[] = "TUVALEK_EDS_CHILD";

// The session bus's limit for a service it starts on demand to claim its name
// (service_start_timeout in /usr/share/dbus-1/session.conf, which dbus-run-session reads).
constexpr int kEdsBusServiceStartMsecs = 120000;
// How long the calendar server is given to answer that its default calendar takes new
// events: the bus starts the source registry and then the calendar factory, each within
// its limit, and 60 s more for a busy machine.
constexpr int kEdsServerStartMsecs = 2 * kEdsBusServiceStartMsecs + 60000;
// How long one call on the running server (an export, a read back) or on no server at all
// is given: it takes well under a second; the rest is for a busy machine.
constexpr int kEdsCallMsecs = 60000;
// How long the run under the private bus is given: the server's start and the answer to
// the question asked last in it, two rounds of an export and a read back, and 60 s for
// the child's own start and end.
constexpr int kEdsChildRunMsecs = kEdsServerStartMsecs + 5 * kEdsCallMsecs + 60000;
// The moment a calendar server that is still starting is given before it is asked again.
constexpr int kEdsAskAgainMsecs = 1000;

struct EdsAccessAnswer
{
    bool answered = false;  // false when a question had no answer within kEdsCallMsecs
    CalendarAccess access = CalendarAccess::Unavailable;
    QString detail;
    int asks = 0;
};

// `calendar`'s answer once it says that its calendar takes new events, or the first one
// after `msecs`. A calendar server that the bus is still starting answers that no calendar
// can be reached (a call that the server's start outlasts fails): it is asked again.
EdsAccessAnswer accessOnceStarted(CalendarStore &calendar, int msecs)
{
    EdsAccessAnswer answer;
    const QDeadlineTimer deadline(msecs);
    for (;;) {
        std::optional<std::pair<CalendarAccess, QString>> given;
        calendar.checkAccess([&](CalendarAccess access, const QString &detail) { given.emplace(access, detail); });
        ++answer.asks;
        answer.answered = Waits::until([&] { return given.has_value(); }, kEdsCallMsecs);
        if (!answer.answered)
            return answer;
        answer.access = given->first;
        answer.detail = given->second;
        if (answer.access == CalendarAccess::Authorized || deadline.hasExpired())
            return answer;
        QTest::qWait(kEdsAskAgainMsecs);
    }
}

// A calendar store that the bus is still starting for its first `unavailableAnswers`
// questions, and then one whose calendar takes new events.
class StartingCalendarStore final : public CalendarStore
{
public:
    explicit StartingCalendarStore(int unavailableAnswers) : m_unavailableAnswers(unavailableAnswers) {}

    void checkAccess(AccessCompletion completion) override
    {
        const bool started = m_asks++ >= m_unavailableAnswers;
        QMetaObject::invokeMethod(
            this,
            [completion, started] {
                if (started)
                    completion(CalendarAccess::Authorized, QString());
                else
                    completion(CalendarAccess::Unavailable, QStringLiteral("Timeout was reached"));
            },
            Qt::QueuedConnection);
    }
    void saveEvents(const QList<CalendarEvent> &, SaveCompletion completion) override { completion({}); }
    void events(const QString &, EventsCompletion completion) override { completion({}, QString()); }

private:
    int m_unavailableAnswers;
    int m_asks = 0;
};

// A calendar server that is there but slow to start is waited for: asked again until it
// answers, within the bound it is given; past that bound its last answer stands.
TEST(EdsServerStartTest, AServerStillStartingIsAskedAgainWithinItsBound)
{
    StartingCalendarStore starting(2);
    const EdsAccessAnswer started = accessOnceStarted(starting, kEdsServerStartMsecs);
    EXPECT_TRUE(started.answered);
    EXPECT_EQ(started.access, CalendarAccess::Authorized) << started.detail.toStdString();
    EXPECT_EQ(started.asks, 3);

    // A bound shorter than the pause between two questions: at most one more after it.
    StartingCalendarStore never(std::numeric_limits<int>::max());
    const EdsAccessAnswer given = accessOnceStarted(never, kEdsAskAgainMsecs / 2);
    EXPECT_TRUE(given.answered);
    EXPECT_EQ(given.access, CalendarAccess::Unavailable);
    EXPECT_EQ(given.detail, QStringLiteral("Timeout was reached"));
    EXPECT_LE(given.asks, 2);
}

class EdsEndToEndTest : public TuvalekTest
{
protected:
    bool waitFor(const std::function<bool()> &done, int msecs) { return Waits::until(done, msecs); }

    struct ChildRun
    {
        std::string skipped;  // the program that is not installed here; empty when all are
        std::string failure;  // why the run could not be made although all are
        bool finished = false;
        int exitCode = -1;
        QString output;       // what it printed, standard output and error together
    };

    // Runs the test `name` of this suite again, in a child process on a private session
    // bus with `root` as its HOME and XDG folders. With `calendarServer` false the bus
    // starts no service, as on a desktop without Evolution Data Server.
    static ChildRun runUnderPrivateBus(const QTemporaryDir &root, const char *name, bool calendarServer)
    {
        ChildRun run;
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (runner.isEmpty()) {
            run.skipped = "dbus-run-session is not installed (package dbus)";
            return run;
        }
        if (calendarServer
            && !(QFile::exists(QStringLiteral("/usr/libexec/evolution-source-registry"))
                 && QFile::exists(QStringLiteral("/usr/libexec/evolution-calendar-factory")))) {
            run.skipped = "Evolution Data Server is not installed (package evolution-data-server)";
            return run;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QLatin1String(kChildMarker), QStringLiteral("1"));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        env.insert(QStringLiteral("HOME"), root.path());
        for (const char *xdg : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString dir = root.filePath(QString::fromLatin1(xdg).toLower());
            QDir().mkpath(dir);
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QString::fromLatin1(xdg), dir);
        }
        QStringList arguments;
        if (!calendarServer) {
            // A session bus with no service directory: nothing is started on demand.
            QFile config(root.filePath(QStringLiteral("session-bus.conf")));
            if (!config.open(QIODevice::WriteOnly)) {
                run.skipped = "the bus configuration cannot be written";
                return run;
            }
            config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                         " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig><type>session</type><listen>unix:tmpdir=");
            config.write(root.path().toUtf8());
            config.write("</listen><policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
            config.close();
            arguments << QStringLiteral("--config-file=") + config.fileName();
        }
        arguments << QStringLiteral("--") << QCoreApplication::applicationFilePath()
                  << QStringLiteral("--gtest_filter=EdsEndToEndTest.") + QLatin1String(name);

        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(runner, arguments);
        if (!child.waitForStarted(kEdsCallMsecs)) {
            if (child.error() == QProcess::FailedToStart)
                run.skipped = "dbus-run-session cannot be started here: " + child.errorString().toStdString();
            else
                run.failure = "dbus-run-session did not start: " + child.errorString().toStdString();
            return run;
        }
        run.finished = child.waitForFinished(kEdsChildRunMsecs);
        if (!run.finished) {
            child.kill();
            child.waitForFinished(5000);
        }
        run.exitCode = child.exitCode();
        run.output = QString::fromUtf8(child.readAll());
        return run;
    }
};

TEST_F(EdsEndToEndTest, ExportsSevenDaysIntoAPrivateCalendarStore)
{
    if (qEnvironmentVariable(kChildMarker) != QLatin1String("1")) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const ChildRun run = runUnderPrivateBus(root, "ExportsSevenDaysIntoAPrivateCalendarStore", true);
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        if (!run.skipped.empty())
            GTEST_SKIP() << run.skipped;
        ASSERT_TRUE(run.finished) << relayedOutput(run.output.toUtf8());
        EXPECT_EQ(run.exitCode, 0) << relayedOutput(run.output.toUtf8());
        EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << relayedOutput(run.output.toUtf8());
        // The calendar is a file of the temporary folder, nowhere else.
        EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("xdg_data_home/evolution/calendar/system/calendar.ics"))));
        return;
    }

    // The run under the private bus.
    AppLanguage::setAppLanguageIndex(2);
    store().setString("city_country", "Berlin");
    store().setString("code_country", "DE");
    store().setDouble("latitude", 52.52437);
    store().setDouble("longitude", 13.41053);
    store().setDouble("altitude", 74.0);
    store().setString("time_zone", "Europe/Berlin");
    store().setDouble("utc_offset", 1.0);
    store().setString("utc_Offset_auto", "ON");
    store().setInt("default_settings_on_off", 1);
    const QTimeZone berlin("Europe/Berlin");
    clock().setTimeZone(berlin);
    clock().setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 0), berlin));

    // The parent found the calendar server installed, and the bus starts it on the first
    // call: a server that is slow to start is waited for, and past its bound fails the test.
    EdsCalendarStore eds;
    const EdsAccessAnswer access = accessOnceStarted(eds, kEdsServerStartMsecs);
    ASSERT_TRUE(access.answered) << "the calendar store did not answer within " << kEdsCallMsecs / 1000 << " s";
    ASSERT_EQ(access.access, CalendarAccess::Authorized)
        << "the calendar server gave no calendar to write to within " << kEdsServerStartMsecs / 1000
        << " s (" << access.asks << " questions): " << access.detail.toStdString();

    CalendarExporter exporter(nullptr, &eds);
    const QList<CalendarEvent> expected = exporter.eventsForDays(CalendarExporter::exportDays(QDate(2026, 12, 27), 7));
    ASSERT_EQ(expected.size(), 35);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::optional<CalendarExporter::Result> result;
        exporter.exportPrayerTimesToCalendar(7, [&](const CalendarExporter::Result &r) { result = r; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }, kEdsCallMsecs));
        EXPECT_EQ(result->outcome, CalendarExporter::Outcome::Exported) << result->detail.toStdString();
        EXPECT_EQ(result->saved, 35);

        // Read back: 35 events (the second export replaced the first), with their times.
        std::optional<QList<CalendarEvent>> stored;
        QString error;
        eds.events(QLatin1String(CalendarExporter::kUidPrefix), [&](const QList<CalendarEvent> &e, const QString &err) {
            stored = e;
            error = err;
        });
        ASSERT_TRUE(waitFor([&] { return stored.has_value(); }, kEdsCallMsecs));
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_EQ(stored->size(), 35);
        for (int i = 0; i < 35; ++i) {
            EXPECT_EQ((*stored)[i].uid, expected[i].uid);
            EXPECT_EQ((*stored)[i].title, expected[i].title);
            EXPECT_EQ((*stored)[i].start, expected[i].start);
            EXPECT_EQ((*stored)[i].end, expected[i].end);
        }
    }
    EXPECT_EQ(exporter.lastExportedDay(), QDate(2027, 1, 2));
    AppLanguage::setAppLanguageIndex(0);
}

// On a desktop without a calendar server the export says so and offers the file, which
// is saved; the console shows none of the calendar library's assertions on the way.
TEST_F(EdsEndToEndTest, WithoutACalendarServerTheFileIsSavedQuietly)
{
    if (qEnvironmentVariable(kChildMarker) != QLatin1String("1")) {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        const ChildRun run = runUnderPrivateBus(root, "WithoutACalendarServerTheFileIsSavedQuietly", false);
        ASSERT_TRUE(run.failure.empty()) << run.failure;
        if (!run.skipped.empty())
            GTEST_SKIP() << run.skipped;
        ASSERT_TRUE(run.finished) << relayedOutput(run.output.toUtf8());
        EXPECT_EQ(run.exitCode, 0) << relayedOutput(run.output.toUtf8());
        EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << relayedOutput(run.output.toUtf8());
        EXPECT_FALSE(run.output.contains(QStringLiteral("CRITICAL"))) << relayedOutput(run.output.toUtf8());
        EXPECT_FALSE(run.output.contains(QStringLiteral("e-data-server"))) << relayedOutput(run.output.toUtf8());
        return;
    }

    // The run under the private bus, where no calendar server can start.
    store().setString("city_country", "Berlin");
    store().setString("code_country", "DE");
    store().setDouble("latitude", 52.52437);
    store().setDouble("longitude", 13.41053);
    store().setDouble("altitude", 74.0);
    store().setString("time_zone", "Europe/Berlin");
    store().setDouble("utc_offset", 1.0);
    store().setInt("default_settings_on_off", 1);
    const QTimeZone berlin("Europe/Berlin");
    clock().setTimeZone(berlin);
    clock().setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 0), berlin));
    QTemporaryDir documents;
    ASSERT_TRUE(documents.isValid());

    const EnabledLogs calendarInfo("tuvalek.calendar.info=true");
    PrintedLines printed;
    EdsCalendarStore eds;
    CalendarExportViewModel screen(&store(), &eds);
    screen.setDocumentsFolder(documents.path());
    screen.appear();
    ASSERT_TRUE(waitFor([&] { return screen.offerFile(); }, kEdsCallMsecs));
    screen.exportDays(7);
    ASSERT_TRUE(waitFor([&] { return !screen.busy(); }, kEdsCallMsecs));
    EXPECT_EQ(screen.problemId(), CalendarExportViewModel::problemIdOf(CalendarExporter::Outcome::Unavailable));
    EXPECT_TRUE(screen.offerFile());
    EXPECT_FALSE(screen.isOn());
    screen.saveFile();
    EXPECT_EQ(screen.filePath(), documents.filePath(QLatin1String(CalendarExporter::kIcsFileName)));
    EXPECT_TRUE(QFile::exists(screen.filePath()));
    // One line for the export that found no calendar, and nothing louder than that.
    const QList<PrintedLines::Entry> lines = printed.entries();
    EXPECT_LE(lines.size(), 1) << printed.lines().join(u'\n').toStdString();
    for (const PrintedLines::Entry &line : lines)
        EXPECT_EQ(line.type, QtInfoMsg) << line.message.toStdString();
}

} // namespace
