#include "platform/WidgetCenter.h"

#include <atomic>

namespace {

std::atomic<WidgetCenter *> g_currentWidgetCenter{nullptr};

WidgetCenter &defaultCenter()
{
    static LinuxWidgetCenter center;
    return center;
}

} // namespace

WidgetCenter &WidgetCenter::current()
{
    if (WidgetCenter *center = g_currentWidgetCenter.load())
        return *center;
    return defaultCenter();
}

void WidgetCenter::setCurrent(WidgetCenter *center)
{
    g_currentWidgetCenter.store(center);
}

void LinuxWidgetCenter::reloadAllTimelines()
{
    QMutexLocker lock(&m_mutex);
    ++m_all;
}

void LinuxWidgetCenter::reloadTimelines(const QString &kind)
{
    QMutexLocker lock(&m_mutex);
    ++m_kinds;
    m_lastKinds.append(kind);
    while (m_lastKinds.size() > KeptKinds)
        m_lastKinds.removeFirst();
}

int LinuxWidgetCenter::reloadAllCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_all;
}

int LinuxWidgetCenter::reloadKindCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_kinds;
}

QStringList LinuxWidgetCenter::lastKinds() const
{
    QMutexLocker lock(&m_mutex);
    return m_lastKinds;
}
