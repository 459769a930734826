#pragma once

#include <QObject>
#include <QProcessEnvironment>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>

class AppStorage;
class QQmlApplicationEngine;
class QQuickWindow;
class QWindow;

// The application: its single window's content is the splash screen (FirstScreen) in
// the language of the "language_index" setting: 1 Arabic right to left, 2 English,
// 3 French, 4 Indonesian, 5 Turkish; any other value keeps the system's locale and
// direction (LanguageManager applies them).
//
// Each of the six outcomes (1 to 5, and every other value) is its own content: when a
// change of the setting moves to another outcome, rootContentReplaced() asks the window
// to drop its content (the splash screen with everything it presented) and make a new
// splash screen, whose start-up flow then runs again in the new language.
class TuvalekApp : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY rootContentReplaced)
    Q_PROPERTY(int contentBranch READ contentBranch NOTIFY rootContentReplaced)
    Q_PROPERTY(int contentGeneration READ contentGeneration NOTIFY rootContentReplaced)
public:
    explicit TuvalekApp(QObject *parent = nullptr);

    int languageIndex() const;
    // 1 to 5 for a chosen language, 0 for every other value.
    int contentBranch() const { return m_branch; }
    // How many times the content was replaced since this object was made.
    int contentGeneration() const { return m_generation; }

    static int contentBranchFor(qint64 languageIndex);

    // Whether the scene is drawn by Qt Quick's own software renderer rather than
    // through OpenGL. Without a GPU render node in `driFolder`, OpenGL would be Mesa's
    // llvmpipe, which costs about 100 MB more resident memory (LLVM, its compiled
    // shaders and buffers) for the same picture. A backend chosen in the environment
    // (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left alone.
    static bool prefersSoftwareRendering(const QProcessEnvironment &environment, const QString &driFolder);

    // What another start on the same data folder gets: the window shown again if it was
    // minimized, raised and made the active one.
    static void bringToFront(QWindow *window);

    // Runs `then` once, on the window's thread, after the first frame that draws the main
    // view (not before the splash screen, or the language chooser, has given way to it).
    static void whenMainViewDrawn(QQuickWindow &window, std::function<void()> then);

    // What the program's entry may change for a measurement run; the application
    // itself always runs with the defaults.
    struct LaunchOptions
    {
        // Opens the settings stores in the data folder, after making sure no other copy
        // runs on it; false when the caller installed its own.
        bool installDefaultStores = true;
        // Installs the desktop's notification centre and sound player.
        bool installDeviceServices = true;
        // Called once the window is loaded, before the event loop runs.
        std::function<void(QQmlApplicationEngine &)> onWindowLoaded;
    };

    // A quit ends within its bound: a quit signal's watchdog (QuitOnSignals::kWatchdogSeconds),
    // or at a quit from the window the longest a quit signal may keep the process
    // (QuitOnSignals::kLongestQuitSeconds). The settings file's last try, which waits for
    // another program's hold, leaves this much of it to what follows: the week armed again
    // should a choice be lost, the window's and the stores' teardown (0.3 to 0.6 s on a busy
    // machine, several times that under the sanitizers).
    static constexpr int kAfterLastSaveMsecs = 4000;

    // The program's entry: the application object, the launch handler, fonts,
    // language, device services and the window; returns the event loop's exit code.
    static int run(int argc, char *argv[], const LaunchOptions &options);
    static int run(int argc, char *argv[]) { return run(argc, argv, LaunchOptions()); }

signals:
    void rootContentReplaced();

private:
    void followLanguage();

    AppStorage *m_languageIndex = nullptr;
    int m_branch = 0;
    int m_generation = 0;
};
