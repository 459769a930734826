#include "engine/DarkModeManager.h"
#include "platform/SettingsKeys.h"

#include "engine/EffectiveOffset.h"
#include "engine/PrayerManagement.h"
#include "platform/SettingsStore.h"

#include <cstdio>

DarkModeManager::DarkModeManager(SettingsStore *store)
    : m_store(store ? store : SettingsStore::standard())
{
}

std::optional<int> DarkModeManager::clockTimeComponents(const QString &text)
{
    return PrayerManagement::minutesOfClockText(text);
}

bool DarkModeManager::isDarkPeriod(int now, int start, int end)
{
    return now >= start || now <= end;
}

void DarkModeManager::updateScheduledDarkMode()
{
    SettingsStore &s = *m_store;
    if (!s.boolValue(Keys::ShowUiDarkMode.key))
        return;

    const bool onNow = s.boolValue(Keys::IsTurnOnNowDarkMode.key);
    const bool scheduled = s.boolValue(Keys::IsTurnOnScheduled.key);
    const bool maghribToFajr = s.boolValue(Keys::ChooseMaghribToFajr.key);
    const bool ishaaToFajr = s.boolValue(Keys::ChooseIshaaToFajr.key);

    if (onNow) {
        s.setInt(Keys::DarkLight.key, 1);
    } else if (scheduled) {
        const QDateTime placeNow = EffectiveOffset::placeNow(&s);
        const int now = placeNow.time().hour() * 60 + placeNow.time().minute();
        const auto minutesOf = [&](const Setting<QString> &key) { return clockTimeComponents(s.string(key.key)); };
        const std::optional<int> fajr = minutesOf(Keys::PrayerTimeFajr);

        std::optional<int> start;
        std::optional<int> end;
        if (maghribToFajr) {
            start = minutesOf(Keys::PrayerTimeMaghrib);
            end = fajr;
        } else if (ishaaToFajr) {
            start = minutesOf(Keys::PrayerTimeIshaa);
            end = fajr;
        } else {
            start = minutesOf(Keys::PrayerTimeMaghrib);
            end = minutesOf(Keys::PrayerTimeSunrise);
        }
        // Without both times (nothing computed yet, a damaged value) the look stays.
        if (start && end)
            s.setInt(Keys::DarkLight.key, isDarkPeriod(now, *start, *end) ? 1 : 0);
    } else if (!s.boolValue(Keys::AutoMode.key)) {
        s.setInt(Keys::DarkLight.key, 0);
    }
    s.setBool(Keys::ShowUiDarkMode.key, false);
}
