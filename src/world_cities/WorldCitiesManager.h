#pragma once

#include "engine/PrayerCalculation.h"
#include "world_cities/WorldCitySlots.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

// The five prayers a world-city card shows (Sunrise only bounds the Dhuhr window).
enum class CityPrayer { None = -1, Fajr = 0, Dhuhr, Asr, Maghrib, Ishaa };

// What the user's settings give every card: the calculation settings (adjustments, Asr
// method, high-latitude rule), the user's own UTC offset now and the language.
struct WorldCityContext
{
    PrayerCalculationInput settings;
    double userOffsetHours = 0.0;
    int languageIndex = 0;
    // The user's clock form, as every screen of the application writes times.
    bool twelveHour = false;
};

// One card's state at one moment.
struct WorldCityCardState
{
    int slot = -1;
    QString cityName;        // as shown: "Al Quds (Jerusalem)"
    QString hoursNumber;     // magnitude of the hour difference; empty for none
    QString hoursNumberMsg;  // localisation id or Arabic phrase
    bool showHoursNumber = true;
    QString timeNow;         // the city's clock, "HH:mm"
    QString timeNowFormat;   // the same in the user's time format
    CityPrayer current = CityPrayer::None;
    QString prayerNow;       // "Fajr" .. "Ishaa" (localisation ids)
    QString prayerTimeNow;
    std::array<QString, 5> times; // Fajr, Dhuhr, Asr, Maghrib, Ishaa in the user's format
    // "-" while the current prayer lies ahead (a countdown), "+" from its minute on (the
    // time since it counts up).
    QString sign;
    // The prayer's start as an instant (at the city's offset in force then).
    QDateTime prayerStart;
    double cityOffsetHours = 0.0;
};

// A world city's day: its prayer times, its clock in its own zone, the prayer a card
// names and how far away it is.
class WorldCitiesManager
{
public:
    // Minutes since midnight of "H:mm"/"HH:mm"; none unless two whole numbers.
    static std::optional<int> minutesOfDay(const QString &clockText);

    // The prayer named at minute `now` of the city's day. Each prayer stays named for
    // 40 minutes after its time; from then on the next one is named, so after Fajr's 40
    // minutes the card names Dhuhr (Sunrise is never named), and from Maghrib's 40
    // minutes to midnight Ishaa.
    static CityPrayer nextPrayerOfCity(int now, const PrayerDayTimes &times);

    // The city's offset from UTC at an instant: its zone's, daylight saving and
    // fractions included; the fixed offset when the zone is unknown.
    static double offsetHoursAt(const QString &zone, double fixedOffsetHours, const QDateTime &instant);

    // The city's wall clock at an instant (expressed as UTC: read date() and time()).
    static QDateTime cityClock(const QString &zone, double fixedOffsetHours, const QDateTime &instant);

    // The day's times of the city for its date at `now`: computed at the offset its
    // zone has that day (each time on a clock-change day at its own), with that day's
    // Ramadan flag; of the user's settings only the calculation ones count. 24-hour texts.
    static PrayerDayTimes cityPrayerTimes(const WorldCity &city, const QString &zone, const QString &methodCode,
                                          const QDateTime &now, const WorldCityContext &context);

    // Everything a card shows at `now`.
    static WorldCityCardState cardState(int slot, const WorldCity &city, const QString &zone,
                                        const QString &methodCode, const QDateTime &now,
                                        const WorldCityContext &context);

    // The live text after the sign: the countdown to the prayer's start ("1:15:00",
    // "4:59"; 0:00 as the athan begins) while the sign is "-", the time since the prayer
    // ("00:15:07") from its minute on.
    static QString countdownText(const WorldCityCardState &state, const QDateTime &now);
    // "%02d:%02d:%02d" of a number of seconds (negative counts as 0).
    static QString elapsedTimeText(qint64 seconds);

    // The name id of a prayer ("Fajr" .. "Ishaa"); empty for none.
    static QString prayerName(CityPrayer prayer);
};
