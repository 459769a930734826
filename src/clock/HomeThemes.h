#pragma once

#include <QString>

class SettingsStore;

// The resolved look of the home screens: colours, the background (a colour in look 1,
// a picture in looks 2 and 3), the clock's dial, second-hand style, hand colours and the
// colours of the two prayer arcs. load() fills it from the look settings; a load writes
// only the fields of its case, so fields of other cases keep what an earlier load left.
class HomeThemes
{
public:
    int valueLooklookCustomizationSend = 0;
    QString textColor;
    QString colorPrayerName;
    QString menuBarColor;
    QString backgroundColor;
    QString backgroundImage;
    QString clockImageBackground;
    QString secondIndicatorStyle;
    QString hourIndicatorColor;
    QString minuteIndicatorColor;
    QString clock_rotation1;  // arc over the whole current prayer interval
    QString clock_rotation2;  // arc over the part of it still ahead

    // Runs the scheduled dark-mode update first (it may change "dark_light"), then reads
    // "look_customization", "tab_num_bottom_clock", "dark_light", "choose_clock" and, for
    // the light looks, the chosen dial and second-hand style. Returns textColor.
    QString loadHomeTheme(SettingsStore *store = nullptr);

    // Crimson ("#DC143C") for a remaining time of "H:MM" hours and minutes with no whole
    // hour left and at most 30 minutes ahead (sign "-") or at most 39 minutes since the
    // prayer (sign "+"); `colour` otherwise. The text is split at its colon; a text
    // without one is minutes alone. A part that is not a decimal integer counts as 0.
    static QString countdownColor(const QString &remaining, const QString &sign, const QString &colour);

    static constexpr const char *kCrimson = "#DC143C";
};
