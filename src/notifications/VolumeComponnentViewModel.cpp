#include "notifications/VolumeComponnentViewModel.h"
#include "platform/LogCategories.h"

#include "engine/RearmRequest.h"
#include "platform/SettingsStore.h"

#include <QDebug>

namespace {
const QString kOn = QStringLiteral("ON");
const QString kVibration = QStringLiteral("VIBRATION");
const QString kOff = QStringLiteral("OFF");

// Stored keys come from this sheet's own table; anything else is refused.
bool isAthanKey(const QString &key)
{
    static const QStringList keys = [] {
        QStringList list;
        for (const char *word : {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "ishaa", "jumuah"}) {
            list << QString::fromLatin1(word) + QStringLiteral("_mode_volume")
                 << QStringLiteral("image_volume_") + QString::fromLatin1(word);
        }
        return list;
    }();
    return keys.contains(key);
}
} // namespace

VolumeComponnentViewModel::VolumeComponnentViewModel(QObject *parent) : QObject(parent) {}

QString VolumeComponnentViewModel::iconForMode(const QString &mode)
{
    if (mode == kOn)
        return QStringLiteral("volume_up_2");
    if (mode == kVibration)
        return QStringLiteral("vibration_up");
    if (mode == kOff)
        return QStringLiteral("volume_off_1");
    return {};
}

QString VolumeComponnentViewModel::soundTitle(const QString &fileName)
{
    if (fileName.size() <= 6)
        return {};
    return fileName.mid(2, fileName.size() - 6);
}

void VolumeComponnentViewModel::set(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void VolumeComponnentViewModel::setPrayerName(const QString &v) { set(m_prayerName, v); }
void VolumeComponnentViewModel::setKeyMode(const QString &v) { set(m_keyMode, v); }
void VolumeComponnentViewModel::setKeyImage(const QString &v) { set(m_keyImage, v); }
void VolumeComponnentViewModel::setModeVolume(const QString &v) { set(m_modeVolume, v); }
void VolumeComponnentViewModel::setValueAthan(const QString &v) { set(m_valueAthan, v); }

QString VolumeComponnentViewModel::onImage() const
{
    return m_modeVolume == kOn ? QStringLiteral("volume_up_2") : QStringLiteral("volume_up_1");
}

QString VolumeComponnentViewModel::vibrationImage() const
{
    return m_modeVolume == kVibration ? QStringLiteral("vibration_up") : QStringLiteral("vibration_off");
}

double VolumeComponnentViewModel::onOpacity() const { return m_modeVolume == kOn ? 1.0 : 0.5; }
double VolumeComponnentViewModel::vibrationOpacity() const { return m_modeVolume == kVibration ? 1.0 : 0.5; }
double VolumeComponnentViewModel::offOpacity() const { return m_modeVolume == kOff ? 1.0 : 0.5; }

QString VolumeComponnentViewModel::soundCaption() const
{
    return QStringLiteral("Tuvalek Athan - ") + soundTitle(m_valueAthan);
}

void VolumeComponnentViewModel::selectMode(const QString &mode)
{
    const QString icon = iconForMode(mode);
    if (icon.isEmpty() || !isAthanKey(m_keyMode) || !isAthanKey(m_keyImage)) {
        qCInfo(lcNotifications).noquote() << "Unknown athan mode or key:" << mode << m_keyMode << m_keyImage;
        return;
    }
    SettingsStore *store = SettingsStore::standard();
    store->setString(m_keyMode, mode);
    store->setString(m_keyImage, icon);
    RearmRequest::markForRearm();
    emit rearmRequested();
}
