#include "notifications/PrayerSoundModeRowViewModel.h"
#include "platform/LogCategories.h"

#include "engine/RearmRequest.h"
#include "platform/SettingsChanges.h"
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

PrayerSoundModeRowViewModel::PrayerSoundModeRowViewModel(QObject *parent) : QObject(parent) {}

QString PrayerSoundModeRowViewModel::iconForMode(const QString &mode)
{
    if (mode == kOn)
        return QStringLiteral("volume_up_2");
    if (mode == kVibration)
        return QStringLiteral("vibration_up");
    if (mode == kOff)
        return QStringLiteral("volume_off_1");
    return {};
}

QString PrayerSoundModeRowViewModel::soundTitle(const QString &fileName)
{
    if (fileName.size() <= 6)
        return {};
    return fileName.mid(2, fileName.size() - 6);
}

void PrayerSoundModeRowViewModel::set(QString &field, const QString &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void PrayerSoundModeRowViewModel::setPrayerName(const QString &v) { set(m_prayerName, v); }
void PrayerSoundModeRowViewModel::setKeyMode(const QString &v) { set(m_keyMode, v); }
void PrayerSoundModeRowViewModel::setKeyImage(const QString &v) { set(m_keyImage, v); }
void PrayerSoundModeRowViewModel::setModeVolume(const QString &v) { set(m_modeVolume, v); }
void PrayerSoundModeRowViewModel::setValueAthan(const QString &v) { set(m_valueAthan, v); }

QString PrayerSoundModeRowViewModel::onImage() const
{
    return m_modeVolume == kOn ? QStringLiteral("volume_up_2") : QStringLiteral("volume_up_1");
}

QString PrayerSoundModeRowViewModel::vibrationImage() const
{
    return m_modeVolume == kVibration ? QStringLiteral("vibration_up") : QStringLiteral("vibration_off");
}

double PrayerSoundModeRowViewModel::onOpacity() const { return m_modeVolume == kOn ? 1.0 : 0.5; }
double PrayerSoundModeRowViewModel::vibrationOpacity() const { return m_modeVolume == kVibration ? 1.0 : 0.5; }
double PrayerSoundModeRowViewModel::offOpacity() const { return m_modeVolume == kOff ? 1.0 : 0.5; }

QString PrayerSoundModeRowViewModel::soundCaption() const
{
    return QStringLiteral("Tuvalek Athan - ") + soundTitle(m_valueAthan);
}

void PrayerSoundModeRowViewModel::selectMode(const QString &mode)
{
    const QString icon = iconForMode(mode);
    if (icon.isEmpty() || !isAthanKey(m_keyMode) || !isAthanKey(m_keyImage)) {
        qCInfo(lcNotifications).noquote() << "Unknown athan mode or key:" << mode << m_keyMode << m_keyImage;
        return;
    }
    // The mode the notifications follow and the icon the row shows are one commit.
    SettingsStore *store = SettingsStore::standard();
    SettingsChanges choice(*store);
    choice.setString(m_keyMode, mode);
    choice.setString(m_keyImage, icon);
    store->write(choice);
    RearmRequest::markForRearm();
    emit rearmRequested();
}
