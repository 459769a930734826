// Start-up of the application, from process start to the first frame that shows the
// main view, offscreen, with its peak memory. Each iteration starts this program again
// as the application (a child process with a fresh data folder), so the figure holds
// everything a launch pays: loading, the settings stores, fonts, the string table, the
// device services, the QML engine, the splash screen, the start-up settings of the main
// view and its first drawing.
//
//   startup_bench                     the benchmark (one row per kind of launch)
//   startup_bench --launch <kind>     one launch, as the benchmark's child
//
// Kinds of launch, by the stored ("first_open_app", "first_open") pair:
//   chosen    true, 0: the main view opens at the splash screen's first tick (0.1 s) and
//             writes the first-open defaults;
//   ordinary  true, 1: the splash screen runs its ten ticks (1 s by design) first.
// Each kind with the desktop's registry of programs as installed (xdg-mime, which the
// application asks whether a mail program is set up), and beside it with a stand-in first
// on PATH that answers at once: the start must not wait on the registry's programs.
// Targets: under 500 ms to the main view's first frame when the splash screen does not
// hold it back, under 150 MB peak.

#include "BenchMain.h"
#include "ChildHome.h"
#include "Headless.h"
#include "coordinators/StartupSettings.h"
#include "location/CitiesController.h"
#include "location/StoredPlace.h"
#include "shell/MainViewViewModel.h"
#include "platform/SettingsStore.h"
#include "shell/TuvalekApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

QString g_self;

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The child: the application itself, watched for the main view's first frame.
int launch(int argc, char *argv[])
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    runHeadless();

    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [&sinceMain](QQmlApplicationEngine &engine) {
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            std::printf("NO_WINDOW\n");
            std::fflush(stdout);
            QCoreApplication::exit(2);
            return;
        }
        auto firstFrame = std::make_shared<qint64>(-1);
        auto mainShown = std::make_shared<qint64>(-1);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [=, &sinceMain] {
            if (*firstFrame < 0)
                *firstFrame = sinceMain.elapsed();
            if (*mainShown < 0) {
                for (MainViewViewModel *vm : window->findChildren<MainViewViewModel *>()) {
                    if (vm->shown())
                        *mainShown = sinceMain.elapsed();
                }
                // The frame that follows the main view's showing is the first to draw it.
                if (*mainShown >= 0)
                    window->update();
                return;
            }
            std::printf("MAIN_VIEW_FRAME first_frame_ms=%lld main_shown_ms=%lld main_frame_ms=%lld peak_rss_mb=%.1f\n",
                        static_cast<long long>(*firstFrame), static_cast<long long>(*mainShown),
                        static_cast<long long>(sinceMain.elapsed()), peakRssMb());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        // Nothing may hang a benchmark.
        QTimer::singleShot(10000, window, [] { QCoreApplication::exit(3); });
    };
    return TuvalekApp::run(argc, argv, options);
}

struct Launch
{
    bool ok = false;
    double totalMs = 0;  // process start to the main view's first frame
    double firstFrameMs = 0;
    double mainShownMs = 0;
    double peakRssMb = 0;
};

// One launch of the application with a fresh data folder holding the given pair; with
// `registryFolder`, first on PATH.
Launch launchOnce(bool firstOpenApp, int firstOpen, const QString &registryFolder)
{
    Launch result;
    QTemporaryDir home;
    const QString dataDir = home.filePath(QStringLiteral("data/Tuvalek/tuvalek"));
    QDir().mkpath(dataDir);
    {
        SettingsStore seed(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
        seed.setInt(QStringLiteral("language_index"), 2);
        seed.setBool(QStringLiteral("first_open_app"), firstOpenApp);
        seed.setInt(QStringLiteral("first_open"), firstOpen);
        // A user's choices only beside written defaults: beside "first_open" 0 they would
        // make the launch an existing user's, who is never given the defaults again.
        if (firstOpen == 1) {
            seed.setBool(QStringLiteral("show_important_notice"), false);
            seed.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Automatically"));
        }
    }

    QProcess child;
    QProcessEnvironment env = childHomeEnvironment(home);
    if (!registryFolder.isEmpty())
        env.insert(QStringLiteral("PATH"), registryFolder + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    child.setProcessEnvironment(env);
    // What the application says on its error channel is shown.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);

    QElapsedTimer timer;
    timer.start();
    child.start(g_self, {QStringLiteral("--launch")});
    QByteArray out;
    while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
        child.waitForReadyRead(50);
        out += child.readAllStandardOutput();
        const int at = out.indexOf("MAIN_VIEW_FRAME");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            result.totalMs = double(timer.nsecsElapsed()) / 1e6;
            const QByteArray line = out.mid(at, out.indexOf('\n', at) - at);
            long long first = 0, shown = 0, frame = 0;
            double rss = 0;
            if (std::sscanf(line.constData(),
                            "MAIN_VIEW_FRAME first_frame_ms=%lld main_shown_ms=%lld main_frame_ms=%lld peak_rss_mb=%lf",
                            &first, &shown, &frame, &rss) == 4) {
                result.ok = true;
                result.firstFrameMs = double(first);
                result.mainShownMs = double(shown);
                result.peakRssMb = rss;
            }
            break;
        }
        if (timer.elapsed() > 15000)
            break;
    }
    child.waitForFinished(5000);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(1000);
    }
    return result;
}

// A stand-in for the desktop's registry that answers at once, in a folder of its own.
class InstantRegistry
{
public:
    InstantRegistry()
    {
        QFile script(m_dir.filePath(QStringLiteral("xdg-mime")));
        if (script.open(QIODevice::WriteOnly)) {
            script.write("#!/bin/sh\necho mail-program.desktop\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
    }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

void BM_LaunchToMainViewFrame(benchmark::State &state)
{
    const bool ordinary = state.range(0) == 1;
    const bool instantRegistry = state.range(1) == 1;
    const InstantRegistry registry;
    double peak = 0, first = 0, shown = 0;
    int runs = 0;
    for (auto _ : state) {
        const Launch launch = launchOnce(true, ordinary ? 1 : 0, instantRegistry ? registry.folder() : QString());
        if (!launch.ok) {
            state.SkipWithError("the application did not draw its main view");
            return;
        }
        state.SetIterationTime(launch.totalMs / 1000.0);
        peak = std::max(peak, launch.peakRssMb);
        first += launch.firstFrameMs;
        shown += launch.mainShownMs;
        ++runs;
    }
    state.SetLabel(QStringLiteral("%1, %2")
                       .arg(QLatin1String(ordinary ? "ordinary launch (ten splash ticks)" : "language chosen, first showing"),
                            QLatin1String(instantRegistry ? "a registry that answers at once" : "the desktop's registry"))
                       .toStdString());
    state.counters["peak_rss_MB"] = peak;
    state.counters["splash_frame_ms"] = runs ? first / runs : 0;
    state.counters["main_shown_ms"] = runs ? shown / runs : 0;
}
// Each kind with the desktop's registry, then with the stand-in.
BENCHMARK(BM_LaunchToMainViewFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The check and repair of the stored place and method that every start runs where the
// store is opened, before anything reads it: Paris chosen from the search, whole (the check
// alone, what nearly every start pays), or with a zone the system does not know (rebuilt
// from the cities database). Target: a few milliseconds, a small part of the launch above.
void BM_RepairAtOpen(benchmark::State &state)
{
    const bool zoneOutOfPlace = state.range(0) == 1;
    SettingsStore store{QString()};
    StartupSettings::writeFirstOpenDefaults(store);
    store.setBool(QStringLiteral("first_open_app"), true);
    store.setBool(QStringLiteral("show_important_notice"), false);
    CitiesController cities;
    const std::optional<Cities> paris = cities.cityAt(48.85341, 2.3488);
    if (!paris) {
        state.SkipWithError("no Paris in the cities database");
        return;
    }
    StoredPlace(&store).saveChosenCity(*paris, false);
    for (auto _ : state) {
        if (zoneOutOfPlace) {
            state.PauseTiming();
            store.setString(QStringLiteral("time_zone"), QStringLiteral("Europe/Parks"));
            state.ResumeTiming();
        }
        StartupSettings::repairAtOpen(store);
    }
    if (store.string(QStringLiteral("time_zone")) != u"Europe/Paris")
        state.SkipWithError("the zone was not put right");
    state.SetLabel(zoneOutOfPlace ? "the zone out of place, rebuilt" : "a whole place, checked");
}
BENCHMARK(BM_RepairAtOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--launch") == 0)
        return launch(1, argv);

    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    return runBenchmarks(argc, argv);
}
