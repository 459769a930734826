#include "engine/PrayerTimeAdjustments.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/SettingsStore.h"

#include <QDebug>
#include <cmath>

namespace {

void reportUnknownPrayer(const QString &prayerName)
{
    qCWarning(lcSettings).noquote() << "No prayer times adjustment for an unknown prayer:" << prayerName;
}

} // namespace

QString PrayerTimeAdjustments::adjustmentKey(const QString &prayerName)
{
    static const QStringList names = {QStringLiteral("Fajr"), QStringLiteral("Sunrise"),
                                      QStringLiteral("Dhuhr"), QStringLiteral("Asr"),
                                      QStringLiteral("Maghrib"), QStringLiteral("Ishaa")};
    if (!names.contains(prayerName, Qt::CaseSensitive))
        return QString();
    return Keys::TimesAdjustment.prefix + prayerName;
}

void PrayerTimeAdjustments::saveAdjustment(const QString &prayerName, double minutes)
{
    const QString key = adjustmentKey(prayerName);
    if (key.isEmpty()) {
        reportUnknownPrayer(prayerName);
        return;
    }
    if (!std::isfinite(minutes)) {
        qCWarning(lcSettings).noquote() << "Invalid adjustment for" << prayerName << "not saved";
        return;
    }
    SettingsStore::standard()->setDouble(key, minutes);
}

double PrayerTimeAdjustments::loadAdjustment(const QString &prayerName) const
{
    const QString key = adjustmentKey(prayerName);
    if (key.isEmpty()) {
        reportUnknownPrayer(prayerName);
        return 0.0;
    }
    return SettingsStore::standard()->doubleValue(key);
}
