#pragma once

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>

// Drawings on a scaled desktop. The desktop's scale (QT_SCALE_FACTOR) is read once, when
// the application object is made, so a test that draws at several scales runs itself
// again in a child process for each: there `drawingFile()` names the picture to write
// and the test draws instead of comparing.
//
//   if (ScaledDrawing::inChild()) { ...draw...; image.save(ScaledDrawing::drawingFile()); return; }
//   const QImage twice = ScaledDrawing::drawAt(2.0, dir.filePath("2.png"));
//
// A child draws with the software renderer, as every test, or with OpenGL on an X server
// of the test's own (Xvfb, where Mesa draws OpenGL without a GPU), as the application
// draws on a desktop with a GPU:
//
//   const ScaledDrawing::OpenGLDisplay display;
//   if (!display.unavailable().isEmpty()) GTEST_SKIP() << display.unavailable().toStdString();
//   ScaledDrawing::runAt(1.5, file, &display);
//
// or, for a test whose children check what they draw themselves:
//
//   if (!ScaledDrawing::inChild()) { ScaledDrawing::runWithBothRenderers({1.25, 1.5}); return; }
namespace ScaledDrawing {

inline QString drawingFile()
{
    return qEnvironmentVariable("TUVALEK_SCALED_DRAWING");
}

inline bool inChild()
{
    return !drawingFile().isEmpty();
}

// True in a child that draws with OpenGL; main() then leaves it the platform and the
// renderer its parent chose.
inline bool onOpenGL()
{
    return qEnvironmentVariableIsSet("TUVALEK_SCALED_OPENGL");
}

// Whether an OpenGL context can be made and made current on the X server of a child that
// draws with OpenGL (Qt Quick would stop the program where none can).
inline bool openGLContextCanBeMade()
{
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    return context.create() && context.makeCurrent(&surface);
}

// An X server for the children that draw with OpenGL, from construction to destruction.
class OpenGLDisplay
{
public:
    OpenGLDisplay()
    {
        // The server names the first free display once it listens there.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (!m_server.waitForStarted()) {
            m_unavailable = QStringLiteral("no X server to draw with OpenGL on: Xvfb did not start (%1)")
                                .arg(m_server.errorString());
            return;
        }
        QByteArray number;
        while (!number.endsWith('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        if (!number.endsWith('\n')) {
            m_unavailable = QStringLiteral("no X server to draw with OpenGL on: Xvfb named no display (%1)")
                                .arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        // A child that runs no test: main() makes an OpenGL context first.
        QProcess probe;
        probe.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
        if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
            m_unavailable = QStringLiteral("no OpenGL context on Xvfb (display %1): %2")
                                .arg(m_display, QString::fromLocal8Bit(probe.readAll()));
    }

    ~OpenGLDisplay()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    OpenGLDisplay(const OpenGLDisplay &) = delete;
    OpenGLDisplay &operator=(const OpenGLDisplay &) = delete;

    // Why no child can draw with OpenGL here; empty when one can.
    QString unavailable() const { return m_unavailable; }

    // `base` for a child that draws with OpenGL on this server, the way the application
    // does where there is a GPU (QSG_RHI_BACKEND names the one Qt Quick takes there).
    QProcessEnvironment environment(QProcessEnvironment base) const
    {
        base.insert(QStringLiteral("DISPLAY"), m_display);
        base.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        base.insert(QStringLiteral("QSG_RHI_BACKEND"), QStringLiteral("opengl"));
        base.remove(QStringLiteral("QT_QUICK_BACKEND"));
        base.insert(QStringLiteral("TUVALEK_SCALED_OPENGL"), QStringLiteral("1"));
        return base;
    }

private:
    QProcess m_server;
    QString m_display;
    QString m_unavailable;
};

// The current test run at `scale` in a child process, which writes `file`, with the
// software renderer or with OpenGL on `openGL`; true when the child passed (what it
// printed goes to the log of this test).
inline bool runAt(double scale, const QString &file, const OpenGLDisplay *openGL = nullptr)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (openGL)
        environment = openGL->environment(environment);
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    environment.insert(QStringLiteral("TUVALEK_SCALED_DRAWING"), file);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=%1.%2")
                     .arg(QString::fromLatin1(test->test_suite_name()), QString::fromLatin1(test->name()))});
    const bool finished = child.waitForFinished(120000);
    const QByteArray output = child.readAll();
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed)
        ADD_FAILURE() << "the drawing at " << scale << (openGL ? " with OpenGL" : "") << " failed:\n"
                      << output.toStdString();
    return passed;
}

// The current test run in a child with the software renderer and then with OpenGL, each
// on a desktop scaled by each of `scales`; the OpenGL runs are skipped, the test with
// them, when no OpenGL context can be made here. Call it last in the test.
inline void runWithBothRenderers(std::initializer_list<double> scales)
{
    const OpenGLDisplay display;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool openGL : {false, true}) {
        SCOPED_TRACE(openGL ? "OpenGL" : "software renderer");
        for (const double scale : scales) {
            SCOPED_TRACE(scale);
            if (openGL && !display.unavailable().isEmpty()) {
                GTEST_SKIP() << display.unavailable().toStdString();
            }
            EXPECT_TRUE(runAt(scale, dir.filePath(QStringLiteral("%1-%2.png").arg(openGL).arg(scale)),
                              openGL ? &display : nullptr));
        }
    }
}

} // namespace ScaledDrawing
