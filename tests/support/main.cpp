#include "PrivateMounts.h"
#include "ScaledDrawing.h"
#include "shell/PressRouter.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(TuvalekPlugin)

// Every Qt test runs offscreen with a real QGuiApplication, so view models and QML
// can be exercised without a display (a drawing asked of OpenGL excepted: ScaledDrawing.h).
int main(int argc, char **argv)
{
    // Before any thread starts, so that the tests' mounts hold for all of them.
    PrivateMounts::enter();
    if (!ScaledDrawing::onOpenGL()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app(argc, argv);
    if (ScaledDrawing::onOpenGL() && !ScaledDrawing::openGLContextCanBeMade()) {
        std::fprintf(stderr, "no OpenGL context can be made on the X server %s\n", qgetenv("DISPLAY").constData());
        return 1;
    }
    // As in the application: every press in every window goes to one control from the
    // first one on.
    PressRouter::instance();
    QCoreApplication::setOrganizationName("TuvalekTests");
    QCoreApplication::setApplicationName("tuvalek-tests");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
