// The cost of the next-prayer tab's one-second tick.
//
//   home_tab_tick_bench                  the benchmarks
//   home_tab_tick_bench --steady         one run of the application, as the child of
//                                        BM_ShownTabCpuShare
//   home_tab_tick_bench --seed <folder>  writes the settings that run starts from into
//                                        <folder>/Tuvalek/tuvalek (an XDG_DATA_HOME)
//
// BM_SecondTick: the tab's and the analog clock's work of one tick (countdown, athan
// check, hands), without drawing; its time per iteration is the cost of one second.
// BM_ShownTabCpuShare: the whole application with the tab on screen and nothing over it (a
// returning user who has answered the notification question), offscreen, drawing included:
// the process's CPU time over ten seconds of steady running, as a share of one core, with
// the frames drawn meanwhile. It stops with an error when the tab is not on screen, or is
// covered, at the start or the end of the ten seconds, or when nothing was drawn.
// Target: under 1 %.

#include "BenchMain.h"
#include "ChildHome.h"
#include "Headless.h"
#include "shell/TuvalekApp.h"
#include "clock/AnalogClockViewModel.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerCalculation.h"
#include "platform/Clock.h"
#include "platform/NotificationStore.h"
#include "platform/SettingsStore.h"
#include "screens/next_prayer/RemainingPrayerTimeViewModel.h"
#include "shell/MainViewViewModel.h"
#include "shell/NotificationStoreStatusViewModel.h"
#include "shell/SettingsSaveStatusViewModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

QString g_self;

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

struct SeedPlace
{
    const char *city;
    const char *code;
    double latitude;
    double longitude;
    const char *zone;
};
constexpr SeedPlace kSeedPlaces[] = {
    {"London", "GB", 51.50853, -0.12574, "Europe/London"},
    {"Makkah", "SA", 21.42664, 39.82563, "Asia/Riyadh"},
    {"Jakarta", "ID", -6.21462, 106.84513, "Asia/Jakarta"},
    {"Istanbul", "TR", 41.01384, 28.94966, "Europe/Istanbul"},
};

void seedPlace(SettingsStore &store, const SeedPlace &place = kSeedPlaces[0])
{
    const char *keys[] = {"prayer_time_fajr", "prayer_time_sunrise", "prayer_time_dhuhr",
                          "prayer_time_asr", "prayer_time_maghrib", "prayer_time_ishaa"};
    const char *times[] = {"05:12", "06:40", "12:30", "15:50", "18:20", "19:45"};
    for (int i = 0; i < 6; ++i)
        store.setString(QString::fromLatin1(keys[i]), QString::fromLatin1(times[i]));
    store.setString(QStringLiteral("city_country"), QString::fromLatin1(place.city));
    store.setString(QStringLiteral("code_country"), QString::fromLatin1(place.code));
    store.setDouble(QStringLiteral("latitude"), place.latitude);
    store.setDouble(QStringLiteral("longitude"), place.longitude);
    store.setString(QStringLiteral("time_zone"), QString::fromLatin1(place.zone));
    store.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    store.setBool(QStringLiteral("show_important_notice"), false);
}

// Whether a prayer of the stored place comes within the next half hour of its clock, or
// came within the last minute: the application, measured for about a quarter of a minute
// from now, would announce its athan over the tab. Half an hour holds whatever method the
// place's times are computed with.
bool prayerComesSoon(const SettingsStore &store)
{
    const QDateTime now = EffectiveOffset::placeNow(&store);
    const PrayerDayTimes times = PrayerCalculation::compute(PrayerCalculation::storedInput(&store), now.date());
    for (const QString &text : times.inOrder()) {
        const QTime at = QTime::fromString(text, QStringLiteral("HH:mm"));
        const int ahead = at.isValid() ? now.time().secsTo(at) : -3600;
        if (ahead >= -60 && ahead <= 30 * 60)
            return true;
    }
    return false;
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

// The objects of type T that the window's items hold, wherever the items came from: the
// main view makes its tabs through loaders in a repeater, whose items no object of the
// window holds as its children.
template<typename T> QList<T *> heldByItems(const QQuickWindow &window)
{
    QList<T *> found;
    const std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        found += item->findChildren<T *>(Qt::FindDirectChildrenOnly);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(window.contentItem());
    return found;
}

// What the child says of the tab: "shown", "hidden" (made, not on screen) or "absent";
// and what lies over it, "nothing" or the first of the tab's covers and the main view's
// alerts that is up.
struct TabState
{
    const char *tab = "absent";
    const char *over = "nothing";
};

TabState tabState(const QQuickWindow &window)
{
    TabState state;
    for (const RemainingPrayerTimeViewModel *tab : heldByItems<RemainingPrayerTimeViewModel>(window)) {
        if (!tab->shown()) {
            state.tab = "hidden";
            continue;
        }
        state.tab = "shown";
        if (tab->promptKind() != RemainingPrayerTimeViewModel::PromptKind::NoPrompt)
            state.over = "the_notification_question";
        else if (tab->alertKind() != RemainingPrayerTimeViewModel::AlertKind::None)
            state.over = "an_alert";
        else if (tab->noticeShown())
            state.over = "the_first_launch_notice";
        else if (tab->manualLocationShown() || tab->placeLineLocationShown())
            state.over = "the_location_screen";
        else if (tab->progressCoverShown())
            state.over = "the_recomputation_cover";
        else if (tab->lookEditorShown())
            state.over = "the_look_editor";
        else if (tab->menuOpen())
            state.over = "the_side_menu";
        break;
    }
    if (std::strcmp(state.over, "nothing") == 0) {
        for (const SettingsSaveStatusViewModel *status : heldByItems<SettingsSaveStatusViewModel>(window)) {
            if (status->alertShown())
                state.over = "the_settings_save_alert";
        }
        for (const NotificationStoreStatusViewModel *status : heldByItems<NotificationStoreStatusViewModel>(window)) {
            if (status->alertShown())
                state.over = "the_notification_file_alert";
        }
    }
    return state;
}

// The child: the application with the next-prayer tab on screen and nothing over it.
int steady(int argc, char *argv[])
{
    runHeadless();
    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [](QQmlApplicationEngine &engine) {
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            QCoreApplication::exit(2);
            return;
        }
        // Settle for 3 s after start (splash, first refresh), then measure 10 s. The tab
        // must be on screen, with nothing over it, when the measure starts and when it ends,
        // and the frames drawn meanwhile are counted.
        auto startCpu = std::make_shared<double>(0);
        auto wall = std::make_shared<QElapsedTimer>();
        auto atStart = std::make_shared<TabState>();
        auto frames = std::make_shared<int>(0);
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [=] {
            if (wall->isValid())
                ++*frames;
        });
        QTimer::singleShot(3000, window, [=] {
            *atStart = tabState(*window);
            *startCpu = processCpuSeconds();
            wall->start();
            QTimer::singleShot(10000, window, [=] {
                const double cpu = processCpuSeconds() - *startCpu;
                const double seconds = double(wall->nsecsElapsed()) / 1e9;
                const int drawn = *frames;
                TabState state = tabState(*window);
                if (std::strcmp(atStart->tab, "shown") != 0)
                    state.tab = atStart->tab;
                if (std::strcmp(atStart->over, "nothing") != 0)
                    state.over = atStart->over;
                std::printf("STEADY cpu_s=%.4f wall_s=%.3f frames=%d tab=%s over=%s\n", cpu, seconds, drawn, state.tab,
                            state.over);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
        QTimer::singleShot(20000, window, [] { QCoreApplication::exit(3); });
    };
    return TuvalekApp::run(argc, argv, options);
}

// A returning user in English, London (or, when a prayer of London's is near, a place
// further east) chosen by hand, on the next-prayer tab (the first-open defaults' tab), the
// notification question answered, in the data folder `dataHome` (an XDG_DATA_HOME).
void seedHome(const QString &dataHome)
{
    {
        const std::unique_ptr<SettingsStore> settings = returningUserSettings(dataHome);
        SettingsStore &seed = *settings;
        // The first place whose athan the run cannot meet: the athan's alert would cover
        // the tab. Their prayers lie hours apart.
        for (const SeedPlace &place : kSeedPlaces) {
            seedPlace(seed, place);
            if (!prayerComesSoon(seed))
                break;
        }
    }
    // The notification question answered (allowed), where the application records the
    // answer: unanswered, it is asked over the tab once a place is chosen.
    NotificationStore(QDir(dataHome).filePath(QStringLiteral("Tuvalek/tuvalek/notifications.sqlite")))
        .setAuthorization(AuthorizationStatus::Authorized, AuthorizationOption::Alert | AuthorizationOption::Sound);
}

void BM_ShownTabCpuShare(benchmark::State &state)
{
    double share = 0;
    int frames = 0;
    for (auto _ : state) {
        QTemporaryDir home;
        seedHome(home.filePath(QStringLiteral("data")));
        QProcess child;
        child.setProcessEnvironment(childHomeEnvironment(home));
        // What the application says on its error channel is shown: a start state it does
        // not know, a file it cannot open.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(g_self, {QStringLiteral("--steady")});
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished(1000);
        }
        const QByteArray out = child.readAllStandardOutput();
        const int at = out.indexOf("STEADY");
        double cpu = 0, wall = 1;
        char tab[32] = {}, over[64] = {};
        if (at < 0
            || std::sscanf(out.constData() + at, "STEADY cpu_s=%lf wall_s=%lf frames=%d tab=%31s over=%63s", &cpu,
                           &wall, &frames, tab, over)
                != 5
            || std::strcmp(tab, "shown") != 0) {
            state.SkipWithError("the application did not show the next-prayer tab");
            return;
        }
        if (std::strcmp(over, "nothing") != 0) {
            const std::string covered = "the next-prayer tab was covered by " + std::string(over);
            state.SkipWithError(covered.c_str());
            return;
        }
        if (frames == 0) {
            state.SkipWithError("the application drew nothing while it was measured");
            return;
        }
        share = 100.0 * cpu / wall;
        state.SetIterationTime(wall);
    }
    state.counters["cpu_share_of_core_pct"] = share;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_ShownTabCpuShare)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "--steady") == 0)
        return steady(1, argv);
    if (argc >= 3 && std::strcmp(argv[1], "--seed") == 0) {
        seedHome(QString::fromLocal8Bit(argv[2]));
        return 0;
    }

    runHeadless();
    QGuiApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    return runBenchmarks(argc, argv);
}
