// Renders each screen of shotTable() offscreen at 390 x 844 in the five languages, each
// from fresh settings stores and a fixed clock, into PNG files:
//
//   tuvalek-shots [--width=N] [--height=N] [--scale=F] [--gpu] <output folder> [screen name ...]
//
// --width draws the screens in a window N px wide instead (320: the narrowest the
// application's window allows). --height draws them in a window N px tall (580: the
// lowest laptop window the screens are laid out for). --scale draws them on a desktop
// scaled by F (1.25, 1.5, 2: a high-density screen), so the pictures are F times as large.
// --gpu draws them with the platform of QT_QPA_PLATFORM and Qt Quick's default (OpenGL)
// renderer instead of offscreen with the software renderer, as on a desktop with a GPU:
// run it as QT_QPA_PLATFORM=xcb under xvfb-run, where Mesa draws.
//
// Exits non-zero when a screen fails to load or render, or when QML printed any warning.

#include "components/AppLanguage.h"
#include "platform/Clock.h"
#include "components/DeviceSetting.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "platform/SettingsStore.h"
#include "Shots.h"

#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <cstdio>
#include <memory>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

namespace {

int g_qmlWarnings = 0;
int g_windowWidth = 390;
int g_windowHeight = 844;
QtMessageHandler g_previousHandler = nullptr;

bool isQmlMessage(const QMessageLogContext &context, const QString &message)
{
    const QString category = QString::fromLatin1(context.category ? context.category : "");
    if (category == u"qml" || category == u"js" || category.startsWith(u"qt.qml")
        || category.startsWith(u"qt.quick")) {
        return true;
    }
    const QString file = QString::fromLatin1(context.file ? context.file : "");
    return file.endsWith(u".qml") || message.contains(u".qml:");
}

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && isQmlMessage(context, message))
        ++g_qmlWarnings;
    g_previousHandler(type, context, message);
}

QString wrapperSource(const Shot &shot)
{
    const QString width = QString::number(g_windowWidth);
    const QString height = QString::number(g_windowHeight);
    QString imports = QStringLiteral("import QtQuick\nimport QtQuick.Window\nimport Tuvalek\n");
    if (shot.module != u"Tuvalek")
        imports += QStringLiteral("import %1\n").arg(shot.module);
    // The window mirrors itself the way the application's window does.
    return imports + QStringLiteral(R"(
Window {
    width: %3
    height: %2
    color: "#FFFFFF"
    visible: true
    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: LanguageManager.rightToLeft
        LayoutMirroring.childrenInherit: true
        %1 { anchors.fill: parent }
    }
}
)").arg(shot.type, height, width);
}

void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool render(const Shot &shot, int languageIndex, const QString &outputFile)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(&engine, &QQmlEngine::warnings, [](const QList<QQmlError> &warnings) {
        g_qmlWarnings += int(warnings.size());
    });
    LanguageManager::instance()->addEngine(&engine);

    QQmlComponent component(&engine);
    component.setData(wrapperSource(shot).toUtf8(),
                      QUrl(QStringLiteral("qrc:/tuvalek-shots/%1.qml").arg(shot.name)));
    std::unique_ptr<QObject> object(component.create());
    auto *window = qobject_cast<QQuickWindow *>(object.get());
    if (!window) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(shot.name), qPrintable(component.errorString()));
        return false;
    }
    window->show();
    wait(shot.settleMs);
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(outputFile)) {
        std::fprintf(stderr, "%s: could not write %s\n", qPrintable(shot.name), qPrintable(outputFile));
        return false;
    }
    std::printf("%s (language %d)\n", qPrintable(outputFile), languageIndex);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    bool gpu = false;
    for (int i = 1; i < argc; ++i)
        gpu = gpu || QByteArray(argv[i]) == "--gpu";
    if (!gpu) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    // The scale is the desktop's, so it is set before the application reads it.
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (!arg.startsWith("--scale="))
            continue;
        bool ok = false;
        const double scale = arg.mid(8).toDouble(&ok);
        if (!ok || scale < 1 || scale > 4) {
            std::fprintf(stderr, "--scale wants a factor from 1 to 4\n");
            return 2;
        }
        qputenv("QT_SCALE_FACTOR", arg.mid(8));
    }
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("TuvalekShots"));
    QCoreApplication::setApplicationName(QStringLiteral("tuvalek-shots"));
    g_previousHandler = qInstallMessageHandler(countingHandler);

    QStringList args = app.arguments().mid(1);
    while (!args.isEmpty() && args.first().startsWith(u"--")) {
        const QString option = args.takeFirst();
        if (option.startsWith(u"--scale=") || option == u"--gpu")
            continue;
        if (option.startsWith(u"--width=")) {
            g_windowWidth = option.mid(8).toInt();
            if (g_windowWidth < 200) {
                std::fprintf(stderr, "--width wants a number of pixels, 200 or more\n");
                return 2;
            }
            continue;
        }
        if (!option.startsWith(u"--height=")) {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(option));
            return 2;
        }
        g_windowHeight = option.mid(9).toInt();
        if (g_windowHeight < 200) {
            std::fprintf(stderr, "--height wants a number of pixels, 200 or more\n");
            return 2;
        }
    }
    if (args.isEmpty()) {
        std::fprintf(stderr,
                     "usage: tuvalek-shots [--width=N] [--height=N] [--scale=F] [--gpu] <output folder> [screen name ...]\n");
        return 2;
    }
    const QDir out(args.first());
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 2;
    }
    const QStringList only = args.mid(1);

    if (!registerApplicationFonts())
        return 1;
    DeviceSetting::setIdiomOverride(DeviceSetting::Idiom::Phone);
    FixedClock clock(shotMoment());
    Clock::setInstance(&clock);

    int failures = 0;
    int drawn = 0;
    for (const Shot &shot : shotTable()) {
        if (!only.isEmpty() && !only.contains(shot.name))
            continue;
        for (int languageIndex = 1; languageIndex <= 5; ++languageIndex) {
            QTemporaryDir dir;
            auto standard = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.sqlite")));
            auto suite = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("suite.sqlite")));
            SettingsStore::install(standard.get(), suite.get());
            clock.setNow(shotMoment());
            standard->setInt(QStringLiteral("language_index"), languageIndex);
            if (shot.setup)
                shot.setup(*standard, *suite);

            AppLanguage::setAppLanguageIndex(languageIndex);
            LanguageManager::instance()->apply(languageIndex);
            if (LanguageManager::instance()->translationFile().isEmpty()) {
                std::fprintf(stderr, "no string table for language %d\n", languageIndex);
                ++failures;
            }

            const QString file = out.filePath(QStringLiteral("%1_%2.png")
                                                  .arg(shot.name, LanguageManager::localeCode(languageIndex)));
            if (!render(shot, languageIndex, file))
                ++failures;
            ++drawn;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            SettingsStore::install(nullptr, nullptr);
        }
    }
    Clock::setInstance(nullptr);

    if (drawn == 0) {
        std::fprintf(stderr, "no screen matched\n");
        return 2;
    }
    if (g_qmlWarnings > 0)
        std::fprintf(stderr, "%d QML warning(s) printed\n", g_qmlWarnings);
    return failures > 0 || g_qmlWarnings > 0 ? 1 : 0;
}
