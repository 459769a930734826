#include "NotificationCenter.h"

#include "FakeNotificationCenter.h"

#include <QCoreApplication>
#include <QDate>
#include <QUuid>

#include <atomic>

bool NotificationDateComponents::isValid() const
{
    return QDate::isValid(year, month, day) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59;
}

qint64 NotificationDateComponents::minuteKey() const
{
    return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100) + minute;
}

NotificationDateComponents NotificationDateComponents::fromDateTime(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute()};
}

QString NotificationCenter::newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

namespace {

std::atomic<NotificationCenter *> g_current{nullptr};

NotificationCenter &inMemoryCenter()
{
    // Its completions are queued to the main thread, whichever thread asked first.
    static FakeNotificationCenter *const center = [] {
        auto *c = new FakeNotificationCenter;
        if (QCoreApplication *app = QCoreApplication::instance())
            c->moveToThread(app->thread());
        return c;
    }();
    return *center;
}

} // namespace

NotificationCenter &NotificationCenter::current()
{
    if (NotificationCenter *center = g_current.load())
        return *center;
    return inMemoryCenter();
}

void NotificationCenter::setCurrent(NotificationCenter *center)
{
    g_current.store(center);
}
