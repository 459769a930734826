#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>

// Drawings on a scaled desktop. The desktop's scale (QT_SCALE_FACTOR) is read once, when
// the application object is made, so a test that draws at several scales runs itself
// again in a child process for each: there `drawingFile()` names the picture to write
// and the test draws instead of comparing.
//
//   if (ScaledDrawing::inChild()) { ...draw...; image.save(ScaledDrawing::drawingFile()); return; }
//   const QImage twice = ScaledDrawing::drawAt(2.0, dir.filePath("2.png"));
namespace ScaledDrawing {

inline QString drawingFile()
{
    return qEnvironmentVariable("TUVALEK_SCALED_DRAWING");
}

inline bool inChild()
{
    return !drawingFile().isEmpty();
}

// The current test run at `scale` in a child process, which writes `file`; true when the
// child passed (what it printed goes to the log of this test).
inline bool runAt(double scale, const QString &file)
{
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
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
        ADD_FAILURE() << "the drawing at " << scale << " failed:\n" << output.toStdString();
    return passed;
}

} // namespace ScaledDrawing
