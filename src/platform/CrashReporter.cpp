#include "platform/CrashReporter.h"

#include "platform/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Everything the handler needs is prepared before a crash: inside a signal handler
// only async-signal-safe calls (open, write, backtrace_symbols_fd, _exit) are used.
char g_reportDir[1024] = {0};
std::atomic<bool> g_installed{false};
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void writeText(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Decimal text of a non-negative number without printf (not signal-safe).
void formatNumber(char *out, size_t size, unsigned long long value)
{
    char digits[24];
    size_t n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < sizeof digits);
    size_t i = 0;
    while (n > 0 && i + 1 < size)
        out[i++] = digits[--n];
    out[i] = '\0';
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGABRT: return "SIGABRT";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    default: return "signal";
    }
}

// Writes the report; returns the file descriptor's path in `pathOut`.
void writeReport(int sig, char *pathOut, size_t pathSize)
{
    char number[32];
    char path[1200];
    path[0] = '\0';
    std::strncat(path, g_reportDir, sizeof path - 1);
    std::strncat(path, "/crash-", sizeof path - std::strlen(path) - 1);
    formatNumber(number, sizeof number, static_cast<unsigned long long>(::time(nullptr)));
    std::strncat(path, number, sizeof path - std::strlen(path) - 1);
    std::strncat(path, "-", sizeof path - std::strlen(path) - 1);
    formatNumber(number, sizeof number, static_cast<unsigned long long>(::getpid()));
    std::strncat(path, number, sizeof path - std::strlen(path) - 1);
    std::strncat(path, ".txt", sizeof path - std::strlen(path) - 1);
    if (pathOut && pathSize > 0) {
        const size_t n = std::min(std::strlen(path), pathSize - 1);
        std::memcpy(pathOut, path, n);
        pathOut[n] = '\0';
    }

    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    writeText(fd, "Tuvalek crash report\nversion: " TUVALEK_VERSION "\ntime: ");
    formatNumber(number, sizeof number, static_cast<unsigned long long>(::time(nullptr)));
    writeText(fd, number);
    writeText(fd, " (seconds since 1970-01-01 UTC)\nsignal: ");
    writeText(fd, signalName(sig));
    writeText(fd, " (");
    formatNumber(number, sizeof number, static_cast<unsigned long long>(sig));
    writeText(fd, number);
    writeText(fd, ")\nbacktrace:\n");
    void *frames[64];
    const int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    ::close(fd);
}

void onFatalSignal(int sig)
{
    writeReport(sig, nullptr, 0);
    // Let the default action end the process (and leave a core where enabled).
    std::signal(sig, SIG_DFL);
    ::raise(sig);
}

} // namespace

CrashReporter::Config CrashReporter::readConfig(const QString &path)
{
    Config config;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return config;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("enabled")) {
            config.enabled = value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
        } else if (key == QLatin1String("max_reports")) {
            bool ok = false;
            const int n = value.toInt(&ok);
            if (ok && n >= 0)
                config.maxReports = n;
        }
    }
    return config;
}

bool CrashReporter::prepareReportDir(const QString &reportDir)
{
    QDir dir(reportDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        qCWarning(lcApp).noquote() << "Crash reports disabled: cannot create" << reportDir;
        return false;
    }
    const QByteArray native = QFile::encodeName(dir.absolutePath());
    if (native.size() >= static_cast<qsizetype>(sizeof g_reportDir)) {
        qCWarning(lcApp) << "Crash reports disabled: folder path too long";
        return false;
    }
    std::memcpy(g_reportDir, native.constData(), static_cast<size_t>(native.size()));
    g_reportDir[native.size()] = '\0';
    return true;
}

bool CrashReporter::install(const QString &reportDir, const Config &config)
{
    if (!config.enabled || g_installed.exchange(true))
        return false;
    if (!prepareReportDir(reportDir))
        return false;
    QDir dir(reportDir);

    // Keep only the newest reports.
    const QFileInfoList reports = dir.entryInfoList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Time);
    for (qsizetype i = config.maxReports; i < reports.size(); ++i)
        QFile::remove(reports.at(i).absoluteFilePath());

    // backtrace() loads libgcc on first use, which is not safe inside a handler.
    void *warmUp[1];
    ::backtrace(warmUp, 1);

    for (int sig : kCrashSignals)
        std::signal(sig, onFatalSignal);
    return true;
}

QString CrashReporter::writeReportForTest(const QString &reportDir, int signal)
{
    if (!prepareReportDir(reportDir))
        return {};
    char path[1200];
    writeReport(signal, path, sizeof path);
    return QString::fromLocal8Bit(path);
}
