#include "platform/CalendarStore.h"

#include <QMetaObject>

#include <algorithm>

namespace {

CalendarStore *g_currentStore = nullptr;

FakeCalendarStore &unavailableStore()
{
    static FakeCalendarStore store(CalendarAccess::Unavailable);
    return store;
}

} // namespace

CalendarStore &CalendarStore::current()
{
    return g_currentStore ? *g_currentStore : static_cast<CalendarStore &>(unavailableStore());
}

void CalendarStore::setCurrent(CalendarStore *store)
{
    g_currentStore = store;
}

FakeCalendarStore::FakeCalendarStore(CalendarAccess access, QObject *parent)
    : CalendarStore(parent)
    , m_access(access)
{
    if (access == CalendarAccess::Unavailable)
        m_detail = QStringLiteral("No calendar store on this desktop");
}

void FakeCalendarStore::setAccess(CalendarAccess access, const QString &detail)
{
    m_access = access;
    m_detail = detail;
}

void FakeCalendarStore::checkAccess(AccessCompletion completion)
{
    const CalendarAccess access = m_access;
    const QString detail = m_detail;
    QMetaObject::invokeMethod(this, [completion, access, detail] { completion(access, detail); },
                              Qt::QueuedConnection);
}

void FakeCalendarStore::saveEvents(const QList<CalendarEvent> &events, SaveCompletion completion)
{
    ++m_saveCalls;
    QStringList errors;
    for (const CalendarEvent &event : events) {
        QString error = m_saveError;
        if (error.isEmpty() && m_access != CalendarAccess::Authorized)
            error = QStringLiteral("The calendar cannot be written");
        if (error.isEmpty())
            m_events.insert(event.uid, event);
        errors.append(error);
    }
    QMetaObject::invokeMethod(this, [completion, errors] { completion(errors); }, Qt::QueuedConnection);
}

void FakeCalendarStore::events(const QString &uidPrefix, EventsCompletion completion)
{
    QList<CalendarEvent> found;
    for (const CalendarEvent &event : std::as_const(m_events)) {
        if (event.uid.startsWith(uidPrefix))
            found.append(event);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const CalendarEvent &a, const CalendarEvent &b) { return a.start < b.start; });
    QMetaObject::invokeMethod(this, [completion, found] { completion(found, QString()); }, Qt::QueuedConnection);
}
