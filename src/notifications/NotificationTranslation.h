#pragma once

#include "engine/AlarmEntry.h"

#include <QString>
#include <optional>

// The texts of one day's notifications in the application language: each prayer's name
// (the kind of its athan entry), title and body, the three texts of the maximum-alarms
// notice, and the six bodies of the reminder being processed.
//
// The language is the app-wide index read at each call: 1 Arabic, 3 French,
// 4 Indonesian, 5 Turkish; 2 and every other value English. The texts are the
// system's own (not localisation keys), so they live here as tables.
class NotificationTranslation
{
public:
    QString prayerFajr, msgFajr1, msgFajr2;
    QString prayerSunrise, msgSunrise1, msgSunrise2;
    QString prayerDhuhr, msgDhuhr1, msgDhuhr2;
    QString prayerAsr, msgAsr1, msgAsr2;
    QString prayerMaghrib, msgMaghrib1, msgMaghrib2;
    QString prayerIshaa, msgIshaa1, msgIshaa2;
    QString maxAlarmTitle, msg1maxAlarm, msg2maxAlarm;
    QString messageFajrR, messageSunriseR, messageDhuhrR, messageAsrR, messageMaghribR, messageIshaaR;

    // Fills the six prayers' names, titles and bodies and the notice texts for a
    // Gregorian date and the day's times (Fajr .. Ishaa). Dhuhr is named Jumu'ah on a
    // Friday.
    void athanNotificationTexts(const QString &location, int year, int month, int day,
                                const DayClockTimes &times);

    // Fills the six reminder bodies: "<location> | <Reminder> <amount> <unit> <phrase>
    // <prayer>". `unit` counts as hours only when it is "hours"; `beforeOrAfter` is
    // "after" for a reminder after the athan; `phrase` is the English phrase ("elapsed
    // since", "remain for", "remain for the Athan"), from which the other languages
    // take their case.
    void reminderNotificationTexts(const QString &location, qint64 amount, const QString &unit,
                                   const QString &beforeOrAfter, const QString &phrase);

    // The English phrase of a reminder: "elapsed since" after the athan, "remain for"
    // before Sunrise, "remain for the Athan" before any other prayer.
    static QString reminderPhrase(const QString &beforeOrAfter, const QString &sunriseToken);

    // "Friday" .. for a Gregorian date, whatever the device's language; none when the
    // date does not exist.
    static std::optional<QString> weekdayName(int year, int month, int day);

    // A prayer time as notifications show it: "5:07" with "time_format_value" "TIME_24",
    // otherwise the 12-hour text ("5:07 AM").
    static QString notificationTimeText(int hour, int minute);

    // Index into the text tables (0 Arabic, 1 English, 2 French, 3 Indonesian,
    // 4 Turkish) of an application language index; English for anything but 1..5.
    static int column(int languageIndex);

    // The six names, Fajr .. Ishaa, in one language, Dhuhr's replaced on a Friday.
    static std::array<QString, 6> prayerNames(int languageIndex, bool friday);
};
