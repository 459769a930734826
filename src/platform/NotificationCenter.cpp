#include "platform/NotificationCenter.h"

#include "platform/FakeNotificationCenter.h"

#include <QCoreApplication>
#include <QDate>
#include <QMetaObject>
#include <QUuid>

#include <atomic>
#include <memory>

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

QString NotificationSlot::athan(int prayer)
{
    return QStringLiteral("athan/%1").arg(prayer);
}

QString NotificationSlot::reminder(int number, int prayer)
{
    return QStringLiteral("reminder/%1/%2").arg(number).arg(prayer);
}

QString NotificationSlot::notice()
{
    return QStringLiteral("notice");
}

bool NotificationCenter::claimSound(const QString &slot, const NotificationDateComponents &minute)
{
    QMutexLocker lock(&m_soundClaimsMutex);
    const QPair<QString, qint64> key(slot, minute.minuteKey());
    if (m_soundClaims.contains(key))
        return false;
    m_soundClaims.insert(key);
    return true;
}

void NotificationCenter::replacePendingRequests(const QList<NotificationRequest> &requests,
                                                BatchCompletion completion)
{
    removeAllPendingRequests();
    addBatch(requests, std::move(completion));
}

void NotificationCenter::addBatch(const QList<NotificationRequest> &requests, BatchCompletion completion)
{
    if (!completion) {
        for (const NotificationRequest &request : requests)
            add(request);
        return;
    }
    if (requests.isEmpty()) {
        QMetaObject::invokeMethod(this, [completion] { completion({}); }, Qt::QueuedConnection);
        return;
    }
    // The completions of add() all run on this centre's thread, so the tally needs no lock.
    struct Tally
    {
        QStringList errors;
        qsizetype outstanding = 0;
        BatchCompletion completion;
    };
    auto tally = std::make_shared<Tally>(Tally{QStringList(requests.size()), requests.size(), std::move(completion)});
    for (qsizetype i = 0; i < requests.size(); ++i) {
        add(requests[i], [tally, i](const QString &error) {
            tally->errors[i] = error;
            if (--tally->outstanding == 0)
                tally->completion(tally->errors);
        });
    }
}

QString NotificationCenter::newIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

namespace {

std::atomic<NotificationCenter *> g_currentNotificationCenter{nullptr};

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
    if (NotificationCenter *center = g_currentNotificationCenter.load())
        return *center;
    return inMemoryCenter();
}

void NotificationCenter::setCurrent(NotificationCenter *center)
{
    g_currentNotificationCenter.store(center);
}
