#include "shell/DeviceDescription.h"

#include "platform/Clock.h"

#include <QFile>
#include <QLocale>
#include <QSysInfo>

namespace {

std::optional<DeviceDescription> &pinned()
{
    static std::optional<DeviceDescription> description;
    return description;
}

// The machine's product name as its firmware reports it; the processor architecture
// where there is none (virtual machines, boards without firmware tables).
QString machineModel()
{
    QFile file(QStringLiteral("/sys/devices/virtual/dmi/id/product_name"));
    if (file.open(QIODevice::ReadOnly)) {
        const QString name = QString::fromUtf8(file.readLine(256)).trimmed();
        if (!name.isEmpty())
            return name;
    }
    return QSysInfo::currentCpuArchitecture();
}

} // namespace

DeviceDescription DeviceDescription::current()
{
    if (pinned())
        return *pinned();
    DeviceDescription description;
    description.systemVersion = QSysInfo::prettyProductName();
    description.model = machineModel();
    const QLocale::Language language = Clock::instance().locale().language();
    if (language != QLocale::C && language != QLocale::AnyLanguage)
        description.languageCode = QLocale::languageToCode(language);
    return description;
}

void DeviceDescription::setOverride(std::optional<DeviceDescription> description)
{
    pinned() = std::move(description);
}
