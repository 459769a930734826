#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// One calendar event. The UID names it for good: saving an event with the UID of one
// already in the calendar replaces that one.
struct CalendarEvent
{
    QString uid;
    QString title;
    QDateTime start;  // an instant (UTC)
    QDateTime end;

    bool operator==(const CalendarEvent &) const = default;
};

// What the calendar lets the application do.
enum class CalendarAccess {
    Authorized,   // reachable, its default calendar takes new events
    ReadOnly,     // reachable, but its default calendar cannot be written
    Unavailable,  // no calendar store reachable on this desktop
};

// The desktop's calendar store: its default calendar for new events. Its calls may block
// (a service on the session bus): implementations run them off the main thread, and
// every completion is called once, later, on the thread the store lives on (the main
// thread), never inside the call that passed it.
class CalendarStore : public QObject
{
    Q_OBJECT
public:
    // `detail` says why, for the one line shown; empty when authorized.
    using AccessCompletion = std::function<void(CalendarAccess access, const QString &detail)>;
    // One error per event, in order; empty when that one was saved.
    using SaveCompletion = std::function<void(const QStringList &errors)>;
    using EventsCompletion = std::function<void(const QList<CalendarEvent> &events, const QString &error)>;

    explicit CalendarStore(QObject *parent = nullptr) : QObject(parent) {}

    virtual void checkAccess(AccessCompletion completion) = 0;
    // Saves the events into the default calendar, each replacing the event of its UID.
    virtual void saveEvents(const QList<CalendarEvent> &events, SaveCompletion completion) = 0;
    // The default calendar's events whose UID begins with `uidPrefix`, by start.
    virtual void events(const QString &uidPrefix, EventsCompletion completion) = 0;

    // The store chosen at start-up. Until one is installed: a store that is unavailable.
    static CalendarStore &current();
    // Takes no ownership; nullptr restores the unavailable one.
    static void setCurrent(CalendarStore *store);
};

// An in-memory calendar for tests and screenshots: answers with the access it is
// given, keeps saved events by UID. Completions are queued like a real store's.
class FakeCalendarStore final : public CalendarStore
{
    Q_OBJECT
public:
    explicit FakeCalendarStore(CalendarAccess access = CalendarAccess::Authorized, QObject *parent = nullptr);

    void checkAccess(AccessCompletion completion) override;
    void saveEvents(const QList<CalendarEvent> &events, SaveCompletion completion) override;
    void events(const QString &uidPrefix, EventsCompletion completion) override;

    void setAccess(CalendarAccess access, const QString &detail = {});
    // A non-empty error makes every later save fail with it and store nothing.
    void setSaveError(const QString &error) { m_saveError = error; }
    QList<CalendarEvent> stored() const { return m_events.values(); }
    int saveCalls() const { return m_saveCalls; }

private:
    CalendarAccess m_access;
    QString m_detail;
    QString m_saveError;
    QMap<QString, CalendarEvent> m_events;
    int m_saveCalls = 0;
};
