#include "platform/Clipboard.h"
#include "platform/LogCategories.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMutexLocker>
#include <atomic>

namespace {
std::atomic<Clipboard *> g_currentClipboard{nullptr};
}

Clipboard &Clipboard::current()
{
    if (Clipboard *clipboard = g_currentClipboard.load())
        return *clipboard;
    static DesktopClipboard desktop;
    return desktop;
}

void Clipboard::setCurrent(Clipboard *clipboard)
{
    g_currentClipboard.store(clipboard);
}

void DesktopClipboard::setText(const QString &text)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qCInfo(lcDevice).noquote() << "No clipboard without a window system; nothing copied.";
        return;
    }
    QGuiApplication::clipboard()->setText(text);
}

QString DesktopClipboard::text() const
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    return QGuiApplication::clipboard()->text();
}

void FakeClipboard::setText(const QString &text)
{
    QMutexLocker lock(&m_mutex);
    m_text = text;
    ++m_copies;
}

QString FakeClipboard::text() const
{
    QMutexLocker lock(&m_mutex);
    return m_text;
}

int FakeClipboard::copies() const
{
    QMutexLocker lock(&m_mutex);
    return m_copies;
}
