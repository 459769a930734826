#include "SettingsStore.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("Tuvalek");
    QCoreApplication::setApplicationName("tuvalek");
    QCoreApplication::setApplicationVersion(TUVALEK_VERSION);

    SettingsStore::installDefault();

    QQmlApplicationEngine engine;
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Tuvalek/shell/AppWindow.qml")));
    return app.exec();
}
