#include "platform/SystemAppearance.h"

#include <QGuiApplication>
#include <QPalette>
#include <atomic>

namespace {
// -1 no override, 0 light, 1 dark.
std::atomic<int> g_override{-1};
} // namespace

bool SystemAppearance::isDark()
{
    const int fixed = g_override.load();
    if (fixed >= 0)
        return fixed == 1;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void SystemAppearance::setOverride(std::optional<bool> dark)
{
    g_override.store(dark ? (*dark ? 1 : 0) : -1);
}
