#include "PrivateMounts.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

// Every Qt test runs offscreen with a real QGuiApplication, so view models and QML
// can be exercised without a display.
int main(int argc, char **argv)
{
    // Before any thread starts, so that the tests' mounts hold for all of them.
    PrivateMounts::enter();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName("TuvalekTests");
    QCoreApplication::setApplicationName("tuvalek-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
