// The application itself, as the program `tuvalek` runs it (TuvalekApp::run), with a user
// who quits it from its window once its start has saved the week:
//
//   app_window_quit --quit=ctrl-q|close
//       ctrl-q: Ctrl+Q pressed in the window; close: the window closed, as by the window
//       manager's close button. Both come the way the windowing system hands them over.
//
// What the user does is said on standard output ("user: ..."), once done. The application's
// exit status is the program's; 1 when the week is not saved within kStartBoundMsecs.

#include "coordinators/HomeRefreshService.h"
#include "platform/QuitOnSignals.h"
#include "shell/TuvalekApp.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <qpa/qwindowsysteminterface.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

// The program takes a start that has not reached its loop within its start watchdog for
// hung; the week is saved a few seconds into the loop, and 30 s more for a busy machine.
constexpr int kStartBoundMsecs = int(QuitOnSignals::kStartWatchdogSeconds) * 1000 + 30000;

void say(const char *line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    bool close = false;
    bool known = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quit=ctrl-q") == 0)
            known = true;
        else if (std::strcmp(argv[i], "--quit=close") == 0)
            known = close = true;
    }
    if (!known) {
        say("usage: app_window_quit --quit=ctrl-q|close");
        return 2;
    }

    TuvalekApp::LaunchOptions options;
    options.onWindowLoaded = [close](QQmlApplicationEngine &engine) {
        auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
        HomeRefreshService *home = HomeRefreshService::instance();
        if (!window || !home) {
            say("user: FAILED: no window or no home refresh");
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
            return;
        }
        const auto quitAsked = std::make_shared<bool>(false);
        QObject::connect(home, &HomeRefreshService::weekSaved, window, [window, close, quitAsked] {
            if (std::exchange(*quitAsked, true))
                return;
            // Out of the save's own call, as a key comes between two turns of the loop.
            QTimer::singleShot(0, window, [window, close] {
                if (close) {
                    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window);
                    say("user: closed the window");
                } else {
                    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
                    say("user: pressed Ctrl+Q");
                }
            });
        });
        QTimer::singleShot(kStartBoundMsecs, window, [quitAsked] {
            if (*quitAsked)
                return;
            say("user: FAILED: the week was not saved within the start's bound");
            QCoreApplication::exit(1);
        });
    };
    int appArgc = 1;
    char *appArgv[] = {argv[0], nullptr};
    return TuvalekApp::run(appArgc, appArgv, options);
}
