#include "platform/NotificationCenter.h"

#include "platform/FakeNotificationCenter.h"

#include <QCoreApplication>
#include <QDate>
#include <QTimeZone>
#include <QMetaObject>
#include <QUuid>

#include <atomic>
#include <memory>

bool NotificationDateComponents::isValid() const
{
    return QDate::isValid(year, month, day) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59
        && utcOffsetSeconds >= -kMaxOffsetSeconds && utcOffsetSeconds <= kMaxOffsetSeconds;
}

qint64 NotificationDateComponents::minuteKey() const
{
    return ((((qint64(year) * 100 + month) * 100 + day) * 100 + hour) * 100) + minute;
}

qint64 NotificationDateComponents::instantSecs() const
{
    // Days since 1970-01-01 of the proleptic Gregorian date, by arithmetic alone: any
    // stored values give a number, without a time zone or an invalid QDateTime between.
    const qint64 y = qint64(year) - (month <= 2 ? 1 : 0);
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 mp = (qint64(month) + 9) % 12;
    const qint64 doy = (153 * mp + 2) / 5 + day - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const qint64 days = era * 146097 + doe - 719468;
    return days * 86400 + qint64(hour) * 3600 + qint64(minute) * 60 - utcOffsetSeconds;
}

QDateTime NotificationDateComponents::instant() const
{
    return QDateTime::fromSecsSinceEpoch(instantSecs(), QTimeZone::utc());
}

NotificationDateComponents NotificationDateComponents::fromDateTime(const QDateTime &dateTime)
{
    const QDate date = dateTime.date();
    const QTime time = dateTime.time();
    return {date.year(), date.month(), date.day(), time.hour(), time.minute(), dateTime.offsetFromUtc()};
}

NotificationDateComponents NotificationDateComponents::atOffset(const QDateTime &instant, int offsetSeconds)
{
    return fromDateTime(instant.toOffsetFromUtc(offsetSeconds));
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

SoundLibrary::Purpose NotificationSlot::soundPurpose(const QString &slot)
{
    if (slot.startsWith(QLatin1String("athan/")))
        return SoundLibrary::Purpose::Athan;
    if (slot.startsWith(QLatin1String("reminder/")))
        return SoundLibrary::Purpose::Reminder;
    return SoundLibrary::Purpose::Notification;
}

bool NotificationCenter::claimSound(const QString &slot, const NotificationDateComponents &minute)
{
    QMutexLocker lock(&m_soundClaimsMutex);
    const QPair<QString, qint64> key(slot, minute.instantSecs());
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
        QList<ArmResult> results;
        qsizetype outstanding = 0;
        BatchCompletion completion;
    };
    auto tally =
        std::make_shared<Tally>(Tally{QList<ArmResult>(requests.size()), requests.size(), std::move(completion)});
    for (qsizetype i = 0; i < requests.size(); ++i) {
        add(requests[i], [tally, i](const QString &error) {
            tally->results[i] = {error.isEmpty() ? ArmOutcome::Armed : ArmOutcome::Failed, error};
            if (--tally->outstanding == 0)
                tally->completion(tally->results);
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
