#pragma once

#include "platform/CalendarStore.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class SettingsStore;

// The export of the coming days' prayer times into the desktop's calendar: one
// 30-minute event for each of Fajr, Dhuhr, Asr, Maghrib and Ishaa of today and the next
// 6 or 14 days, titled in the application language with the place name.
//
// Each day is computed through the engine's one calculation call with that day's own
// Ramadan flag and the offset in force at the place on that day, in 24-hour time; the
// events sit at the place's wall-clock time whatever the device's zone. Every event has
// a UID made of its date and prayer, so exporting a day again replaces its events.
// The last exported day is stored only once the events are in the calendar.
class CalendarExporter : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Exported,     // every event saved; the period is stored
        Unavailable,  // no calendar store reachable
        ReadOnly,     // the default calendar cannot be written
        Failed,       // some or all events could not be saved; nothing stored
        NoPlace,      // no place is set: nothing computed, nothing stored
    };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString detail;  // the store's reason, for the one line shown
        int saved = 0;
        int total = 0;
    };
    using Completion = std::function<void(const Result &)>;

    // Event length in seconds.
    static constexpr int kEventSeconds = 30 * 60;
    // The prefix of every event UID the application writes.
    static constexpr char kUidPrefix[] = "tuvalek-prayer-";

    // The standard store, the current calendar store and the shipped cities database
    // unless given.
    explicit CalendarExporter(SettingsStore *store = nullptr, CalendarStore *calendar = nullptr,
                                       const QString &citiesDatabasePath = QString(), QObject *parent = nullptr);

    // Today and the following days, `count` in all.
    static QList<QDate> exportDays(const QDate &today, int count);
    // The title of prayer 0 Fajr, 1 Dhuhr, 2 Asr, 3 Maghrib, 4 Ishaa in the language of
    // the index (1 Arabic, 3 French, 4 Indonesian, 5 Turkish, any other English).
    static QString eventTitle(int languageIndex, int prayer, const QString &place);
    static QString eventUid(const QDate &day, int prayer);

    // The method code: the user's chosen one when "default_settings_on_off" is 0 and the
    // index has one, else the place's (city, then country); the engine's fallback
    // method when nothing is found.
    QString exportMethod() const;
    // Whether a place is stored (its latitude and longitude, finite): without one there is
    // nothing to export, as there is no Qibla to show.
    bool hasPlace() const;
    // The five events of each day, in order.
    QList<CalendarEvent> eventsForDays(const QList<QDate> &days) const;

    // True while the last export still covers `today` (on or before the stored day);
    // false before any export.
    bool isExportStillValid(const QDate &today) const;
    // The stored last exported day; invalid before any export.
    QDate lastExportedDay() const;

    // Checks the calendar and exports `days` days from today (the device's date); the
    // completion comes on the main thread. Nothing is stored unless every event was
    // saved. Without a place (hasPlace) the completion says NoPlace at once.
    void exportPrayerTimesToCalendar(int days, Completion completion);

    // The same events as an iCalendar file in `folder` (the user's documents folder when
    // empty): returns the file's path, or an empty text with *error set (also when no
    // place is set; no file is written then).
    QString exportToIcsFile(int days, const QString &folder = QString(), QString *error = nullptr);
    // iCalendar text of the events (RFC 5545: UTC times, escaped and folded lines).
    static QByteArray icsText(const QList<CalendarEvent> &events, const QDateTime &stamp);
    // The file name used in the documents folder.
    static constexpr char kIcsFileName[] = "tuvalek-prayer-times.ics";

private:
    void storeExportedPeriod(const QDate &lastDay);

    SettingsStore *m_store;
    CalendarStore *m_calendar;
    QString m_citiesDatabasePath;
};
