#pragma once

#include "platform/RuntimeFolder.h"

#include <QByteArray>
#include <QFile>

// What a benchmark that makes a QGuiApplication (the benchmark itself, or the application
// it launches as its child) needs to run on a machine without a desktop session as it
// runs on a desktop, to be called before the QGuiApplication is made:
// - Qt's offscreen platform, which needs no DISPLAY or WAYLAND_DISPLAY and puts no window
//   on a desktop that is there;
// - without a session's runtime folder (XDG_RUNTIME_DIR unset: a server, a container), the
//   application's own stand-in for it, which Qt then also uses instead of warning that the
//   folder is missing. A child launched with ChildHome.h has its own already.
inline void runHeadless()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = RuntimeFolder::path();
        if (!runtime.isEmpty())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
}
