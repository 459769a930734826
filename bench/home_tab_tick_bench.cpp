// The cost of the next-prayer tab's one-second tick.
//
//   home_tab_tick_bench                  the benchmarks
//   home_tab_tick_bench --steady         one run of the application, as the child of
//                                        BM_ShownTabCpuShare
//
// BM_SecondTick: the tab's and the analog clock's work of one tick (countdown, athan
// check, hands), without drawing; its time per iteration is the cost of one second.
// BM_ShownTabCpuShare: the whole application with the tab on screen, offscreen, drawing
// included: the process's CPU time over ten seconds of steady running, as a share of one
// core. Target: under 1 %.

#include "ChildHome.h"
#include "shell/TuvalekApp.h"
#include "clock/AnalogClockViewModel.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "shell/MainViewViewModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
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
#include <ctime>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

QString g_self;

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void seedPlace(SettingsStore &store)
{
    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    const char *times[] = {"05:12", "06:40", "12:30", "15:50", "18:20", "19:45"};
    for (int i = 0; i < 6; ++i)
        store.setString(QString::fromLatin1(keys[i]), QString::fromLatin1(times[i]));
    store.setString(QStringLiteral("city_country"), QStringLiteral("London"));
    store.setString(QStringLiteral("code_country"), QStringLiteral("GB"));
    store.setDouble(QStringLiteral("latitude"), 51.50853);
    store.setDouble(QStringLiteral("longitude"), -0.12574);
    store.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    store.setBool(QStringLiteral("show_important_notice"), false);
}

void BM_SecondTick(benchmark::State &state)
{
    QTemporaryDir dir;
    SettingsStore standard(dir.filePath(QStringLiteral("settings.sqlite")));
    SettingsStore suite(dir.filePath(QStringLiteral("suite.sqlite")));
    SettingsStore::install(&standard, &suite);
    seedPlace(standard);
    FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(10, 0), QTimeZone("UTC")));
    Clock::setInstance(&clock);
    {
        RemainingPrayerTimeViewModel tab;
        AnalogClockViewModel dial;
        tab.setShown(true);
        dial.setRunning(true);
        QCoreApplication::processEvents();
        for (auto _ : state) {
            clock.advanceSecs(1);
            tab.secondTick();
            dial.tick();
        }
        tab.setShown(false);
    }
    Clock::setInstance(nullptr);
    SettingsStore::install(nullptr, nullptr);
}
BENCHMARK(BM_SecondTick)->Unit(benchmark::kMicrosecond);

// The child: the application with the next-prayer tab on screen.
int steady(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [](QQmlApplicationEngine &engine) {
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            QCoreApplication::exit(2);
            return;
        }
        // Settle for 3 s after start (splash, first refresh), then measure 10 s.
        auto startCpu = std::make_shared<double>(0);
        auto wall = std::make_shared<QElapsedTimer>();
        QTimer::singleShot(3000, window, [=] {
            *startCpu = processCpuSeconds();
            wall->start();
            QTimer::singleShot(10000, window, [=] {
                const double cpu = processCpuSeconds() - *startCpu;
                const double seconds = double(wall->nsecsElapsed()) / 1e9;
                bool tabShown = false;
                for (RemainingPrayerTimeViewModel *tab : window->findChildren<RemainingPrayerTimeViewModel *>())
                    tabShown = tabShown || tab->shown();
                std::printf("STEADY cpu_s=%.4f wall_s=%.3f tab_shown=%d\n", cpu, seconds, tabShown ? 1 : 0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
        QTimer::singleShot(20000, window, [] { QCoreApplication::exit(3); });
    };
    return TuvalekApp::run(argc, argv, options);
}

void BM_ShownTabCpuShare(benchmark::State &state)
{
    double share = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        const QString dataDir = home.filePath(QStringLiteral("data/Tuvalek/tuvalek"));
        QDir().mkpath(dataDir);
        {
            SettingsStore seed(QDir(dataDir).filePath(QStringLiteral("settings.sqlite")));
            seed.setInt(QStringLiteral("language_index"), 2);
            seed.setBool(QStringLiteral("first_open_app"), true);
            seed.setInt(QStringLiteral("first_open"), 0);
            seedPlace(seed);
        }
        QProcess child;
        child.setProcessEnvironment(childHomeEnvironment(home));
        child.start(g_self, {QStringLiteral("--steady")});
        child.waitForFinished(30000);
        const QByteArray out = child.readAllStandardOutput();
        const int at = out.indexOf("STEADY");
        double cpu = 0, wall = 1;
        int shown = 0;
        if (at < 0 || std::sscanf(out.constData() + at, "STEADY cpu_s=%lf wall_s=%lf tab_shown=%d", &cpu, &wall, &shown) != 3
            || !shown) {
            state.SkipWithError("the application did not show the next-prayer tab");
            return;
        }
        share = 100.0 * cpu / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_share_of_core_pct"] = share;
}
BENCHMARK(BM_ShownTabCpuShare)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--steady") == 0)
        return steady(1, argv);

    QGuiApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
