#pragma once

#include "RelayedOutput.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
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
//   if (!display.failure().isEmpty()) FAIL() << display.failure().toStdString();
//   if (!display.unavailable().isEmpty()) GTEST_SKIP() << display.unavailable().toStdString();
//   ScaledDrawing::runAt(1.5, file, &display);
//
// or, for a test whose children check what they draw themselves:
//
//   if (!ScaledDrawing::inChild()) { ScaledDrawing::runWithBothRenderers({1.25, 1.5}); return; }
//
// Only a machine that cannot draw with OpenGL at all (no Xvfb, or no context on it) skips
// the OpenGL half; a server or a child that is merely slow fails the test once its limit
// below has passed, as ctest would count a skip as a pass.
namespace ScaledDrawing {

// How long Xvfb is given to start and name its display. It took over 20 s beside a whole
// test run at a load of 40-47 on 8 cores, and up to 3.5 s alone at a load of 67: six times
// the slowest seen, so that only a server that hangs runs it out.
inline constexpr int kServerNamesItsDisplayMsecs = 120000;
// How long a child process (a drawing, or the probe for an OpenGL context) is given to
// end. The slowest seen was still running at 120 s at a load of 40-47 on 8 cores, its
// test alone having taken 107 s by its own log ("[ OK ] (107211 ms)"): three times that
// test's time, for the child's start and end and a machine busier still.
inline constexpr int kChildMsecs = 3 * 107211;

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
        QElapsedTimer waited;
        waited.start();
        const QDeadlineTimer named(kServerNamesItsDisplayMsecs);
        if (!m_server.waitForStarted(kServerNamesItsDisplayMsecs)) {
            // Not there (or not allowed to run): this machine cannot draw with OpenGL.
            if (m_server.error() == QProcess::FailedToStart)
                m_unavailable = QStringLiteral("no X server to draw with OpenGL on: Xvfb did not start (%1)")
                                    .arg(m_server.errorString());
            else
                m_failure = QStringLiteral("Xvfb did not start within %1 s (%2)")
                                .arg(kServerNamesItsDisplayMsecs / 1000)
                                .arg(m_server.errorString());
            return;
        }
        QByteArray number;
        while (!number.endsWith('\n') && m_server.waitForReadyRead(int(std::max<qint64>(named.remainingTime(), 0))))
            number += m_server.readAllStandardOutput();
        if (!number.endsWith('\n')) {
            m_failure = QStringLiteral("Xvfb named no display within %1 s (%2 after %3 s): %4")
                            .arg(kServerNamesItsDisplayMsecs / 1000)
                            .arg(m_server.state() == QProcess::NotRunning ? QStringLiteral("it ended")
                                                                          : QStringLiteral("still running"))
                            .arg(waited.elapsed() / 1000.0, 0, 'f', 1)
                            .arg(QString::fromLocal8Bit(m_server.readAllStandardError()));
            return;
        }
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
        // A child that runs no test: main() makes an OpenGL context first, and ends with
        // status 1 when it cannot.
        QProcess probe;
        probe.setProcessEnvironment(environment(QProcessEnvironment::systemEnvironment()));
        probe.setProcessChannelMode(QProcess::MergedChannels);
        probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=-*")});
        if (!probe.waitForFinished(kChildMsecs))
            m_failure = QStringLiteral("the probe for an OpenGL context on Xvfb (display %1) did not end within %2 s: %3")
                            .arg(m_display)
                            .arg(kChildMsecs / 1000)
                            .arg(QString::fromLocal8Bit(probe.readAll()));
        else if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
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

    // Why this machine cannot draw with OpenGL at all; empty when it can.
    QString unavailable() const { return m_unavailable; }
    // Why the server or the probe did not come within its limit; empty when they did.
    QString failure() const { return m_failure; }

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
    QString m_failure;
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
    QElapsedTimer took;
    took.start();
    const bool finished = child.waitForFinished(kChildMsecs);
    const QByteArray output = child.readAll();
    const bool passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    if (!passed)
        ADD_FAILURE() << "the drawing at " << scale << (openGL ? " with OpenGL" : "")
                      << (finished ? " failed" : " did not end within its limit")
                      << " (" << took.elapsed() << " ms):\n" << relayedOutput(output);
    return passed;
}

// The current test run in a child with the software renderer and then with OpenGL, each
// on a desktop scaled by each of `scales`; the OpenGL runs are skipped, the test with
// them, when no OpenGL context can be made here, and fail when Xvfb or the probe did not
// come within its limit. Call it last in the test.
inline void runWithBothRenderers(std::initializer_list<double> scales)
{
    const OpenGLDisplay display;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const bool openGL : {false, true}) {
        SCOPED_TRACE(openGL ? "OpenGL" : "software renderer");
        if (openGL) {
            ASSERT_TRUE(display.failure().isEmpty()) << display.failure().toStdString();
            if (!display.unavailable().isEmpty())
                GTEST_SKIP() << display.unavailable().toStdString();
        }
        for (const double scale : scales) {
            SCOPED_TRACE(scale);
            EXPECT_TRUE(runAt(scale, dir.filePath(QStringLiteral("%1-%2.png").arg(openGL).arg(scale)),
                              openGL ? &display : nullptr));
        }
    }
}

} // namespace ScaledDrawing
