#include "shell/TuvalekApp.h"
#include "platform/SettingsKeys.h"

#include "shell/AppDelegate.h"
#include "platform/AppStorage.h"
#include "platform/AudioPlayer.h"
#include "platform/FontSetup.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "platform/LinuxAudioPlayer.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/LogCategories.h"
#include "platform/SettingsStore.h"
#include "coordinators/HomeRefreshService.h"
#include "coordinators/RearmScheduler.h"
#include "coordinators/StartupSettings.h"
#include "platform/EdsCalendarStore.h"
#include "platform/QuitOnSignals.h"
#include "platform/SingleInstance.h"
#include "platform/UrlOpener.h"
#include "shell/MainViewViewModel.h"
#include "shell/PermissionsPageOpener.h"
#include "shell/PressRouter.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QQmlApplicationEngine>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <memory>

namespace {

// How long a quit waits for the notification service's answers: well within the quit
// signal's watchdog.
constexpr int FinishDeliveriesMsecs = 3000;

// The answers a quit waits for (the week's arming, queued) are delivered.
void deliverQueuedAnswers()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

TuvalekApp::TuvalekApp(QObject *parent)
    : QObject(parent)
    , m_languageIndex(new AppStorage(Keys::LanguageIndex, this))
{
    m_branch = contentBranchFor(m_languageIndex->toInt());
    connect(m_languageIndex, &AppStorage::valueChanged, this, &TuvalekApp::followLanguage);
}

int TuvalekApp::languageIndex() const
{
    return int(m_languageIndex->toInt());
}

int TuvalekApp::contentBranchFor(qint64 languageIndex)
{
    return languageIndex >= 1 && languageIndex <= 5 ? int(languageIndex) : 0;
}

void TuvalekApp::followLanguage()
{
    const int branch = contentBranchFor(m_languageIndex->toInt());
    if (branch == m_branch)
        return;
    m_branch = branch;
    ++m_generation;
    emit rootContentReplaced();
}

bool TuvalekApp::prefersSoftwareRendering(const QProcessEnvironment &environment, const QString &driFolder)
{
    if (!environment.value(QStringLiteral("QT_QUICK_BACKEND")).isEmpty()
        || !environment.value(QStringLiteral("QSG_RHI_BACKEND")).isEmpty())
        return false;
    return QDir(driFolder).entryList({QStringLiteral("renderD*")}, QDir::Files | QDir::System | QDir::Readable).isEmpty();
}

void TuvalekApp::bringToFront(QWindow *window)
{
    // Restored as it was before it was minimized (maximized stays maximized).
    if (window->windowStates() & Qt::WindowMinimized)
        window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}

void TuvalekApp::whenMainViewDrawn(QQuickWindow &window, std::function<void()> then)
{
    // The frame that follows the main view's showing is the first to draw it.
    auto shown = std::make_shared<bool>(false);
    auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&window, shown, watch, then] {
        if (*shown) {
            QObject::disconnect(*watch);
            then();
            return;
        }
        for (const MainViewViewModel *mainView : window.findChildren<MainViewViewModel *>())
            *shown = *shown || mainView->shown();
        if (*shown)
            window.update();
    });
}

int TuvalekApp::run(int argc, char *argv[], const LaunchOptions &options)
{
    // A logout, a service stop or Ctrl+C in a terminal quits as the window's quit does,
    // also while the application object is being made.
    QuitOnSignals::catchSignals();
    if (options.installDeviceServices)
        LinuxAudioPlayer::selectGStreamerBackend();
    if (prefersSoftwareRendering(QProcessEnvironment::systemEnvironment(), QStringLiteral("/dev/dri")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Holds the data folder until the stores, which the application object owns, are
    // closed.
    std::unique_ptr<SingleInstance> instance;
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tuvalek"));
    QCoreApplication::setApplicationName(QStringLiteral("tuvalek"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TUVALEK_VERSION));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tuvalek"));
    QuitOnSignals quitOnSignals;
    // A copy that ends before its window ends without its fonts: it never drew text, and
    // loading them on the way out waits for the font caches, outlasting the quit's
    // watchdog while another program writes one.
    const auto endBeforeTheWindow = [] {
        FontSetup::leaveUnloaded();
        return 0;
    };
    // A quit signal that came while the application object was being made: nothing is
    // open yet, and the rest of the start would only spend the watchdog's time.
    if (QuitOnSignals::quitSignalled())
        return endBeforeTheWindow();
    // Up to app.exec() below, the event loop does not run: a quit signal waits for the
    // fonts' registering and the window's loading, which on a busy machine outlast the
    // quit's own watchdog (the fonts wait while another program writes the font cache).
    quitOnSignals.startsWithoutLoop();

    if (options.installDefaultStores) {
        // A second start on the same data folder opens nothing there: the first copy
        // keeps the only window on the user's settings. Without a folder nothing is
        // saved, and there is nothing to hold.
        const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!dataFolder.isEmpty()) {
            instance = std::make_unique<SingleInstance>(dataFolder);
            if (instance->claim() == SingleInstance::Claim::AnotherRuns)
                return endBeforeTheWindow();
        }
        SettingsStore::installDefault();
    }
    // Before anything reads the store: the home refresh below computes and arms the week
    // with the place and the method as the repair leaves them, whatever the order in
    // which the window and the timers come on a busy machine.
    StartupSettings::repairAtOpen(*SettingsStore::standard());

    AppDelegate delegate;
    delegate.applicationDidFinishLaunching();

    // A quit signal during the stores' opening: they close with the application object,
    // as at any quit, before the fonts are loaded for nothing.
    if (QuitOnSignals::quitSignalled())
        return endBeforeTheWindow();
    registerApplicationFonts();
    LanguageManager::instance()->followStoredLanguage();

    // A quit signal while the fonts were loaded: the stores close with the application
    // object, as at any quit, before the device services and the window are made for
    // nothing.
    if (QuitOnSignals::quitSignalled())
        return 0;

    // The centre and its notifier belong to `services`, which goes before the player.
    std::unique_ptr<LinuxAudioPlayer> player;
    QObject services;
    LinuxNotificationCenter *notifications = nullptr;
    if (options.installDeviceServices) {
        player = std::make_unique<LinuxAudioPlayer>();
        AudioPlayer::setCurrent(player.get());
        notifications = LinuxNotificationCenter::installDefault(*player, &services);
        CalendarStore::setCurrent(new EdsCalendarStore(&services));
    }

    // Today's times and the coming days' notifications are kept up to date from here on,
    // whichever screen shows.
    HomeRefreshService home(nullptr);
    HomeRefreshService::setInstance(&home);
    // Takes the re-arm requests of the settings screens from now on.
    RearmScheduler::instance();
    home.start();

    // The alerts' "Settings" button opens the application's page of its permissions.
    PermissionsPageOpener::install();
    // Every press in the window goes to one control, and the keys and the wheel to what
    // is shown on top, from the window's first event on.
    PressRouter::instance();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    LanguageManager::instance()->addEngine(&engine);
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    // Making the window is the longest part of a start: a quit signal that came before it
    // goes straight to the quit below (its save and deliveries) without one.
    if (!QuitOnSignals::quitSignalled()) {
        engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tuvalek/shell/AppWindow.qml")));
        // The mail rows offer the address to copy when no mail program is set up: the
        // desktop is asked in the background before the first click can come, once the
        // main view has been drawn (they lie behind its side menu). Asked during the start,
        // its dozens of programs would hold back the splash screen's first frame.
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0)))
            whenMainViewDrawn(*window, [] { UrlOpener::current().askAhead(QStringLiteral("mailto")); });
        if (options.onWindowLoaded)
            options.onWindowLoaded(engine);
    }
    if (instance) {
        QObject::connect(instance.get(), &SingleInstance::activationRequested, &engine, [&engine] {
            if (auto *window = qobject_cast<QWindow *>(engine.rootObjects().value(0)))
                bringToFront(window);
        });
    }

    quitOnSignals.loopStarts();
    // Said in the loop's first turn, so that its moment tells how long the start took to
    // reach the loop: what fell due meanwhile (an athan among it) comes from then on.
    QMetaObject::invokeMethod(
        &app, [] { qCInfo(lcApp) << "Started: the event loop runs from here."; }, Qt::QueuedConnection);
    // From the quit's request on, `instance` answers a start that this copy is going, and
    // that start runs once the stores below are closed.
    const int code = app.exec();
    // A quit asked by a signal ends within its watchdog. One asked from the window (Ctrl+Q,
    // its close) has no watchdog: it keeps the process, its window closed, no longer than a
    // quit signal may (kLongestQuitSeconds), the while a start that finds this copy going
    // waits for it. A signal that comes meanwhile brings the end to its own watchdog.
    const QDeadlineTimer quitBound(qint64(QuitOnSignals::quitSignalled() ? QuitOnSignals::kWatchdogSeconds
                                                                          : QuitOnSignals::kLongestQuitSeconds)
                                   * 1000);
    const auto quitEnds = [quitBound] { return std::min(quitBound, QuitOnSignals::watchdogDeadline()); };
    // A save still waiting for its delay (a change made just before quitting) runs now,
    // and the answers that arm its notifications are delivered before leaving: the athan
    // must not stay unarmed while the application is closed.
    home.flushPendingSave();
    deliverQueuedAnswers();
    home.stop();
    // A notification handed to the desktop just before quitting is recorded as shown
    // once the desktop answers; one left without an answer is offered again at the next
    // start (of the application or of the companion).
    if (notifications)
        notifications->finishDeliveries(FinishDeliveriesMsecs);
    // Choices that wait for a settings file that another program holds: the window has
    // closed, and the process waits for the file while the quit's time allows. A choice
    // lost re-arms the week on what the file holds, whose answers come queued.
    if (!RearmScheduler::instance().finishWriting([quitEnds] { return quitEnds() - kAfterLastSaveMsecs; }).isEmpty())
        deliverQueuedAnswers();
    if (options.installDeviceServices) {
        NotificationCenter::setCurrent(nullptr);
        AudioPlayer::setCurrent(nullptr);
        CalendarStore::setCurrent(nullptr);
    }
    return code;
}
