#include "engine/AdjustParayerTimesClass.h"
#include "platform/SettingsKeys.h"

#include "platform/SettingsStore.h"

#include <QDebug>
#include <cmath>

namespace {

void reportUnknownPrayer()
{
    qInfo().noquote() << " no save Adjust Parayer Times ";
}

} // namespace

QString AdjustParayerTimesClass::adjustmentKey(const QString &prayerName)
{
    static const QStringList names = {QStringLiteral("Fajr"), QStringLiteral("Sunrise"),
                                      QStringLiteral("Dhuhr"), QStringLiteral("Asr"),
                                      QStringLiteral("Maghrib"), QStringLiteral("Ishaa")};
    if (!names.contains(prayerName, Qt::CaseSensitive))
        return QString();
    return Keys::TimesAdjustment.prefix + prayerName;
}

void AdjustParayerTimesClass::saveAdjustment(const QString &prayerName, double minutes)
{
    const QString key = adjustmentKey(prayerName);
    if (key.isEmpty()) {
        reportUnknownPrayer();
        return;
    }
    if (!std::isfinite(minutes)) {
        qInfo().noquote() << "Invalid adjustment for" << prayerName << "not saved";
        return;
    }
    SettingsStore::standard()->setDouble(key, minutes);
}

double AdjustParayerTimesClass::loadAdjustment(const QString &prayerName) const
{
    const QString key = adjustmentKey(prayerName);
    if (key.isEmpty()) {
        reportUnknownPrayer();
        return 0.0;
    }
    return SettingsStore::standard()->doubleValue(key);
}
