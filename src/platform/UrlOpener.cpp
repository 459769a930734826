#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <atomic>
#include <utility>

namespace {
std::atomic<UrlOpener *> g_currentOpener{nullptr};
// Set once by the window's input guard, before any click can hand an address over.
std::function<void()> g_handedOverListener;
}

UrlOpener &UrlOpener::current()
{
    if (UrlOpener *opener = g_currentOpener.load())
        return *opener;
    static DesktopUrlOpener desktop;
    return desktop;
}

void UrlOpener::setCurrent(UrlOpener *opener)
{
    g_currentOpener.store(opener);
}

bool UrlOpener::open(const QUrl &url)
{
    const bool opened = handOver(url);
    if (g_handedOverListener)
        g_handedOverListener();
    return opened;
}

void UrlOpener::setHandedOverListener(std::function<void()> listener)
{
    g_handedOverListener = std::move(listener);
}

bool DesktopUrlOpener::handOver(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::canOpen(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // Only a plain scheme name goes into the query.
    static const QRegularExpression plainScheme(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    if (!plainScheme.match(scheme).hasMatch())
        return false;
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    if (!query.waitForStarted(2000))
        return false;
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return false;
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool FakeUrlOpener::canOpen(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    return m_handled.value(url.scheme().toLower(), true);
}

void FakeUrlOpener::setHandled(const QString &scheme, bool handled)
{
    QMutexLocker lock(&m_mutex);
    m_handled.insert(scheme.toLower(), handled);
}

bool FakeUrlOpener::handOver(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    m_opened.append(url);
    return m_answer;
}

void FakeUrlOpener::setAnswer(bool canOpen)
{
    QMutexLocker lock(&m_mutex);
    m_answer = canOpen;
}

QList<QUrl> FakeUrlOpener::openedUrls() const
{
    QMutexLocker lock(&m_mutex);
    return m_opened;
}
