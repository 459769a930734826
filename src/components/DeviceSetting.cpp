/*
 * Sorts the device into an idiom and turns that into the string layouts compare; nothing detected
 * is cached, and an override, when set, replaces detection.
 */
#include "components/DeviceSetting.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QScreen>
#include <cmath>

namespace {
std::optional<DeviceSetting::Idiom> g_override;

constexpr double kTabletDiagonalInches = 7.0;
constexpr double kMillimetresPerInch = 25.4;
} // namespace

QString DeviceSetting::deviceKind()
{
    return deviceKindFor(currentIdiom());
}

QString DeviceSetting::deviceKindFor(Idiom idiom)
{
    return idiom == Idiom::Tablet ? QStringLiteral("iPad") : QStringLiteral("iPhone");
}

DeviceSetting::Idiom DeviceSetting::currentIdiom()
{
    if (g_override)
        return *g_override;

    bool touch = false;
    for (const QInputDevice *device : QInputDevice::devices()) {
        if (device->type() == QInputDevice::DeviceType::TouchScreen) {
            touch = true;
            break;
        }
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    // primaryScreen() is null when there is no screen, so it is tested before its size is read.
    if (!touch || !screen)
        return Idiom::Other;

    const QSizeF mm = screen->physicalSize();
    // A 150 by 100 mm screen gives about 180.3 mm, or 7.1 inches: a tablet. A reported size of
    // zero gives a phone.
    const double diagonal = std::hypot(mm.width(), mm.height()) / kMillimetresPerInch;
    return diagonal >= kTabletDiagonalInches ? Idiom::Tablet : Idiom::Phone;
}

void DeviceSetting::setIdiomOverride(std::optional<Idiom> idiom)
{
    g_override = idiom;
}
