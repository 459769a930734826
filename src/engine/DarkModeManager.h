#pragma once

#include <QString>
#include <optional>

class SettingsStore;

// The scheduled dark mode: decides "dark_light" (1 dark, 0 light) from the dark-mode
// settings, the clock and today's stored prayer times. It acts only while the request
// flag "show_ui_dark_mode" is true and clears it, so each request is evaluated once.
//
// The schedule compares the wall clock of the stored place with today's prayer texts,
// which are clock times at that place. When a time the chosen schedule needs is missing
// or unreadable, "dark_light" is left as it is. Main thread only.
class DarkModeManager
{
public:
    explicit DarkModeManager(SettingsStore *store = nullptr);

    void updateScheduledDarkMode();

    // Minutes since midnight of an "H:mm" text ("05:07" and "5:7" give 307); none
    // unless the text splits at ":" into exactly two decimal integers.
    static std::optional<int> clockTimeComponents(const QString &text);

    // Whether `now` lies in the period from `start` to `end` (minutes since midnight,
    // both ends included), wrapping past midnight.
    static bool isDarkPeriod(int now, int start, int end);

private:
    SettingsStore *m_store;
};
