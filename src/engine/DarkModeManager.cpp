#include "engine/DarkModeManager.h"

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
    if (!s.boolValue(QStringLiteral("show_ui_dark_mode")))
        return;

    const bool onNow = s.boolValue(QStringLiteral("is_turn_on_now_dark_mode"));
    const bool scheduled = s.boolValue(QStringLiteral("is_turn_on_scheduled"));
    const bool maghribToFajr = s.boolValue(QStringLiteral("choose_maghrib_to_fajr"));
    const bool ishaaToFajr = s.boolValue(QStringLiteral("choose_ishaa_to_fajr"));

    if (onNow) {
        s.setInt(QStringLiteral("dark_light"), 1);
    } else if (scheduled) {
        const QDateTime placeNow = EffectiveOffset::placeNow(&s);
        const int now = placeNow.time().hour() * 60 + placeNow.time().minute();
        const auto minutesOf = [&](const char *key) {
            return clockTimeComponents(s.string(QLatin1String(key)));
        };
        const std::optional<int> fajr = minutesOf("prayer_time_fajr");

        std::optional<int> start;
        std::optional<int> end;
        if (maghribToFajr) {
            start = minutesOf("prayer_time_maghrib");
            end = fajr;
            std::printf("@@@@@@@@@@@@hourNow %d and hourMaghrib %d\n", now, fajr.value_or(1));
            std::fflush(stdout);
        } else if (ishaaToFajr) {
            start = minutesOf("prayer_time_ishaa");
            end = fajr;
        } else {
            start = minutesOf("prayer_time_maghrib");
            end = minutesOf("prayer_time_sunrise");
        }
        // Without both times (nothing computed yet, a damaged value) the look stays.
        if (start && end)
            s.setInt(QStringLiteral("dark_light"), isDarkPeriod(now, *start, *end) ? 1 : 0);
    } else if (!s.boolValue(QStringLiteral("auto_mode"))) {
        s.setInt(QStringLiteral("dark_light"), 0);
    }
    s.setBool(QStringLiteral("show_ui_dark_mode"), false);
}
