#include "engine/PrayerAthanSettings.h"

#include "platform/SettingsKeys.h"

namespace PrayerAthanSettings {

namespace {

constexpr int kDhuhrPrayer = 2;

// Reads `key`, or `fallback` (when given) while `key` holds nothing.
QString readOr(const Setting<QString> *key, const Setting<QString> *fallback, SettingsStore *store)
{
    if (!key)
        return QString();
    const QString value = key->read(store);
    if (value.isEmpty() && fallback && fallback != key)
        return fallback->read(store);
    return value;
}

} // namespace

bool isJumuah(int prayer, const QDate &date)
{
    return prayer == kDhuhrPrayer && date.isValid() && date.dayOfWeek() == Qt::Friday;
}

PrayerKeys ownKeys(int prayer)
{
    static const PrayerKeys keys[6] = {
        {&::Keys::FajrModeVolume, &::Keys::ChooseAthanFajr, &::Keys::ImageVolumeFajr},
        {&::Keys::SunriseModeVolume, nullptr, &::Keys::ImageVolumeSunrise},
        {&::Keys::DhuhrModeVolume, &::Keys::ChooseAthanDhuhr, &::Keys::ImageVolumeDhuhr},
        {&::Keys::AsrModeVolume, &::Keys::ChooseAthanAsr, &::Keys::ImageVolumeAsr},
        {&::Keys::MaghribModeVolume, &::Keys::ChooseAthanMaghrib, &::Keys::ImageVolumeMaghrib},
        {&::Keys::IshaaModeVolume, &::Keys::ChooseAthanIshaa, &::Keys::ImageVolumeIshaa},
    };
    if (prayer < 0 || prayer > 5)
        return {nullptr, nullptr, nullptr};
    return keys[prayer];
}

PrayerKeys keysOn(int prayer, const QDate &date)
{
    if (isJumuah(prayer, date))
        return {&::Keys::JumuahModeVolume, &::Keys::ChooseAthanJumuha, &::Keys::ImageVolumeJumuah};
    return ownKeys(prayer);
}

Values valuesOn(int prayer, const QDate &date, SettingsStore *store)
{
    if (!store)
        store = SettingsStore::standard();
    const PrayerKeys keys = keysOn(prayer, date);
    const PrayerKeys own = ownKeys(prayer);
    return {readOr(keys.mode, own.mode, store), readOr(keys.athan, own.athan, store),
            readOr(keys.icon, own.icon, store)};
}

} // namespace PrayerAthanSettings
