#pragma once

#include "PrintedLines.h"

#include <optional>
#include <string>

// What the code under test logs between captureLog() and capturedLog(), one line per
// message, each ending in a newline: the same shape as GoogleTest's stdout capture, for
// lines that go through Qt's message handler. Only lines of enabled categories count,
// so by default what a user's console would show (see EnabledLogs.h to turn more on).
inline std::optional<PrintedLines> &currentLogCapture()
{
    static std::optional<PrintedLines> capture;
    return capture;
}

inline void captureLog()
{
    currentLogCapture().reset();
    currentLogCapture().emplace();
}

inline std::string capturedLog()
{
    std::string out;
    if (currentLogCapture()) {
        for (const QString &line : currentLogCapture()->lines())
            out += line.toStdString() + '\n';
        currentLogCapture().reset();
    }
    return out;
}
