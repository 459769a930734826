// What the application's input rule costs a press: clicks (a press and its release) on the
// world-cities tab's list of cards, offscreen, each handed over as X hands one over, timed
// from the press's arrival to the release's end (the rule's walk to the control on top and
// the delivery with the other handlers muted, with Qt Quick's own delivery and the tab's
// handlers): the median of 300 clicks. The clicks are stamped a second apart, so that none
// makes a double click of the one before. Each iteration starts this program again as the
// application (a child process with a fresh data folder).
//
//   press_bench                     the benchmark
//   press_bench --launch <pointer>  one launch, as the benchmark's child: "mouse" or "pen"
//   press_bench --seed <folder>     writes the settings a launch starts from into
//                                   <folder>/Tuvalek/tuvalek (an XDG_DATA_HOME)
//
// No target: the figure is well under a frame either way. Wall time moves with the
// machine's load by a fifth or so; the instructions a click takes do not:
//   press_bench --seed /tmp/h
//   XDG_DATA_HOME=/tmp/h valgrind --tool=callgrind
//     --toggle-collect='QWindowSystemInterface::flushWindowSystemEvents*' press_bench --launch mouse
// (the last two lines one command)
// counts those of the 300 clicks alone.

#include "BenchMain.h"
#include "ChildHome.h"
#include "Headless.h"
#include "platform/SettingsStore.h"
#include "shell/TuvalekApp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointingDevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <vector>
#include <qpa/qwindowsysteminterface.h>
#include <qpa/qwindowsysteminterface_p.h>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

constexpr int kClicks = 300;

QString g_self;

QQuickItem *named(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name && item->isVisible())
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return nullptr;
}

// Clicks of the mouse, or taps of a pen as X with XInput 2 hands them over.
class Clicker
{
public:
    Clicker(QWindow *window, bool pen) : m_window(window), m_pen(pen)
    {
        if (!m_pen)
            return;
        QWindowSystemInterfacePrivate::TabletEvent::setPlatformSynthesizesMouse(false);
        m_device = new QPointingDevice(QStringLiteral("bench pen"), 4712, QInputDevice::DeviceType::Stylus,
                                       QPointingDevice::PointerType::Pen,
                                       QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2,
                                       QString(), QPointingDeviceUniqueId::fromNumericId(4712), window);
        QWindowSystemInterface::registerInputDevice(m_device);
    }

    void press(QPointF at, ulong time) { send(at, time, true); }
    void release(QPointF at, ulong time) { send(at, time, false); }

private:
    void send(QPointF at, ulong time, bool down)
    {
        const QPointF global = m_window->mapToGlobal(at);
        if (m_pen) {
            QWindowSystemInterface::handleTabletEvent(m_window, time, m_device, at, global,
                                                      down ? Qt::LeftButton : Qt::NoButton, down ? 0.6 : 0.0, 0, 0, 0,
                                                      0, 0);
        } else {
            QWindowSystemInterface::handleMouseEvent(m_window, time, at, global, down ? Qt::LeftButton : Qt::NoButton,
                                                     Qt::LeftButton,
                                                     down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease);
        }
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QWindow *m_window;
    bool m_pen;
    QPointingDevice *m_device = nullptr;
};

// The child: the application, clicked once its main view is drawn and at rest.
int launch(int argc, char *argv[], bool pen)
{
    runHeadless();
    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [pen](QQmlApplicationEngine &engine) {
        auto *window = engine.rootObjects().isEmpty() ? nullptr
                                                      : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
        if (!window) {
            QCoreApplication::exit(2);
            return;
        }
        TuvalekApp::whenMainViewDrawn(*window, [window, pen] {
            // A moment for the tab's first refresh, which is no part of a click.
            QTimer::singleShot(1500, window, [window, pen] {
                QQuickItem *list = named(window->contentItem(), QStringLiteral("cityList"));
                if (!list) {
                    std::printf("NO_LIST\n");
                    std::fflush(stdout);
                    QCoreApplication::exit(2);
                    return;
                }
                const QPointF at = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
                Clicker clicker(window, pen);
                ulong time = 1000000;
                QElapsedTimer timer;
                std::vector<qint64> nsecs;
                for (int click = 0; click < kClicks; ++click) {
                    time += 1000;
                    timer.start();
                    clicker.press(at, time);
                    clicker.release(at, time + 30);
                    nsecs.push_back(timer.nsecsElapsed());
                    QCoreApplication::processEvents();
                }
                // The median click: the store's occasional write to its file, and the
                // machine's other work, fall on a few clicks only.
                std::nth_element(nsecs.begin(), nsecs.begin() + kClicks / 2, nsecs.end());
                std::printf("PRESS_COST us_per_click=%.2f\n", double(nsecs[kClicks / 2]) / 1000.0);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        });
        QTimer::singleShot(120000, window, [] { QCoreApplication::exit(3); });
    };
    return TuvalekApp::run(argc, argv, options);
}

// A returning user in English, Makkah chosen by hand, on the world-cities tab, in the data
// folder `dataHome` (an XDG_DATA_HOME).
void seed(const QString &dataHome)
{
    const std::unique_ptr<SettingsStore> settings = returningUserSettings(dataHome);
    SettingsStore &store = *settings;
    store.setBool(QStringLiteral("show_important_notice"), false);
    store.setString(QStringLiteral("location_automatically_manually"), QStringLiteral("Manually"));
    store.setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
    store.setString(QStringLiteral("code_country"), QStringLiteral("SA"));
    store.setDouble(QStringLiteral("latitude"), 21.42664);
    store.setDouble(QStringLiteral("longitude"), 39.82563);
    store.setString(QStringLiteral("time_zone"), QStringLiteral("Asia/Riyadh"));
    store.setInt(QStringLiteral("tag_view"), 3);
}

// One launch with a fresh data folder; microseconds a click, or a negative number when it
// did not come to the clicks.
double launchOnce(bool pen)
{
    QTemporaryDir home;
    seed(home.filePath(QStringLiteral("data")));
    QProcess child;
    child.setProcessEnvironment(childHomeEnvironment(home));
    // What the application says on its error channel is shown.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(g_self, {QStringLiteral("--launch"), QLatin1String(pen ? "pen" : "mouse")});
    if (!child.waitForFinished(150000)) {
        child.kill();
        child.waitForFinished(1000);
        return -1;
    }
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.indexOf("PRESS_COST");
    double micros = -1;
    if (at < 0 || std::sscanf(out.constData() + at, "PRESS_COST us_per_click=%lf", &micros) != 1)
        return -1;
    return micros;
}

void BM_ClickOnTheWorldCitiesList(benchmark::State &state)
{
    const bool pen = state.range(0) == 1;
    for (auto _ : state) {
        const double micros = launchOnce(pen);
        if (micros < 0) {
            state.SkipWithError("the application did not come to the clicks");
            return;
        }
        state.SetIterationTime(micros / 1e6);
    }
    state.SetLabel(pen ? "a pen's tap" : "a mouse click");
}
BENCHMARK(BM_ClickOnTheWorldCitiesList)->Arg(0)->Arg(1)->UseManualTime()->Iterations(5)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], "--launch") == 0)
        return launch(1, argv, std::strcmp(argv[2], "pen") == 0);
    if (argc >= 3 && std::strcmp(argv[1], "--seed") == 0) {
        seed(QString::fromLocal8Bit(argv[2]));
        return 0;
    }

    QCoreApplication app(argc, argv);
    g_self = QCoreApplication::applicationFilePath();
    return runBenchmarks(argc, argv);
}
