#include "platform/UrlOpener.h"

#include <QDesktopServices>
#include <QMutexLocker>
#include <atomic>

namespace {
std::atomic<UrlOpener *> g_current{nullptr};
}

UrlOpener &UrlOpener::current()
{
    if (UrlOpener *opener = g_current.load())
        return *opener;
    static DesktopUrlOpener desktop;
    return desktop;
}

void UrlOpener::setCurrent(UrlOpener *opener)
{
    g_current.store(opener);
}

bool DesktopUrlOpener::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool FakeUrlOpener::open(const QUrl &url)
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
