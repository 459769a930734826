#pragma once

#include "platform/CalendarStore.h"

#include <QThreadPool>

// The desktop's calendar store, Evolution Data Server (what GNOME Calendar and Evolution
// show): the default calendar of the source registry on the session bus. Every call
// runs on a private worker thread, one at a time, with a short connect wait, so the
// window never waits on the bus; the answers come back on the main thread.
class EdsCalendarStore final : public CalendarStore
{
    Q_OBJECT
public:
    // Seconds the calendar backend is given to report itself connected.
    static constexpr int kConnectWaitSeconds = 1;

    explicit EdsCalendarStore(QObject *parent = nullptr);
    // Waits for the call in progress to end.
    ~EdsCalendarStore() override;

    void checkAccess(AccessCompletion completion) override;
    void saveEvents(const QList<CalendarEvent> &events, SaveCompletion completion) override;
    void events(const QString &uidPrefix, EventsCompletion completion) override;

private:
    QThreadPool m_worker;
};
