#include "calendar_export/CalendarExporter.h"
#include "platform/EdsCalendarStore.h"
#include "components/AppLanguage.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <optional>

// End to end against a real Evolution Data Server. The test starts its own copy: it runs
// itself again under `dbus-run-session` with a temporary HOME and XDG folders, so the
// source registry and the calendar factory are started by D-Bus activation on a private
// session bus and write only into the temporary folder. Where that cannot be done, the
// test says why and is skipped.
namespace {

constexpr char kChildMarker[] = "TUVALEK_EDS_CHILD";
constexpr char kSkipMarker[] = "CALENDAR STORE UNAVAILABLE: ";

class EdsEndToEndTest : public TuvalekTest
{
protected:
    template<typename Predicate>
    bool waitFor(Predicate done, int msecs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < msecs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return done();
    }
};

TEST_F(EdsEndToEndTest, ExportsSevenDaysIntoAPrivateCalendarStore)
{
    if (qEnvironmentVariable(kChildMarker) != QLatin1String("1")) {
        const QString runner = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (runner.isEmpty())
            GTEST_SKIP() << "dbus-run-session is not installed (package dbus)";
        if (!QFile::exists(QStringLiteral("/usr/libexec/evolution-source-registry")))
            GTEST_SKIP() << "Evolution Data Server is not installed (package evolution-data-server)";

        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QLatin1String(kChildMarker), QStringLiteral("1"));
        env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        env.insert(QStringLiteral("HOME"), root.path());
        for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString dir = root.filePath(QString::fromLatin1(name).toLower());
            ASSERT_TRUE(QDir().mkpath(dir));
            QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            env.insert(QString::fromLatin1(name), dir);
        }

        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(runner, {QStringLiteral("--"), QCoreApplication::applicationFilePath(),
                             QStringLiteral("--gtest_filter=EdsEndToEndTest.ExportsSevenDaysIntoAPrivateCalendarStore")});
        ASSERT_TRUE(child.waitForStarted(10000)) << child.errorString().toStdString();
        if (!child.waitForFinished(180000)) {
            child.kill();
            child.waitForFinished(5000);
            FAIL() << "the private calendar store run did not finish";
        }
        const QString output = QString::fromUtf8(child.readAll());
        const qsizetype skip = output.indexOf(QLatin1String(kSkipMarker));
        if (skip >= 0)
            GTEST_SKIP() << output.mid(skip).section(u'\n', 0, 0).toStdString();
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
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

    EdsCalendarStore eds;
    std::optional<CalendarAccess> access;
    QString detail;
    eds.checkAccess([&](CalendarAccess a, const QString &d) {
        access = a;
        detail = d;
    });
    ASSERT_TRUE(waitFor([&] { return access.has_value(); }, 60000));
    if (*access != CalendarAccess::Authorized) {
        AppLanguage::setAppLanguageIndex(0);
        GTEST_SKIP() << kSkipMarker << "the calendar store did not start here: " << detail.toStdString();
    }

    CalendarExporter exporter(nullptr, &eds);
    const QList<CalendarEvent> expected = exporter.eventsForDays(CalendarExporter::exportDays(QDate(2026, 12, 27), 7));
    ASSERT_EQ(expected.size(), 35);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::optional<CalendarExporter::Result> result;
        exporter.exportPrayerTimesToCalendar(7, [&](const CalendarExporter::Result &r) { result = r; });
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 60000));
        EXPECT_EQ(result->outcome, CalendarExporter::Outcome::Exported) << result->detail.toStdString();
        EXPECT_EQ(result->saved, 35);

        // Read back: 35 events (the second export replaced the first), with their times.
        std::optional<QList<CalendarEvent>> stored;
        QString error;
        eds.events(QLatin1String(CalendarExporter::kUidPrefix), [&](const QList<CalendarEvent> &e, const QString &err) {
            stored = e;
            error = err;
        });
        ASSERT_TRUE(waitFor([&] { return stored.has_value(); }, 60000));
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

} // namespace
