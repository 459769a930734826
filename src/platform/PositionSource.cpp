/*
 * Supplies position fixes from QtPositioning or from a source driven by hand, both behind one
 * interface that create() fills from a process-wide factory. In the real source, single requests
 * and continuous updates share one backend object, whose signals come back through
 * onPositionUpdated() and onError() to be filtered and passed on. One flag tells cancelUpdate()
 * whether a request is waiting; another silences the timeout of a request withdrawn while updates
 * go on. The fake keeps similar state, but its answers come from direct calls or from a queued
 * automatic fix.
 */
#include "platform/PositionSource.h"
#include "platform/LogCategories.h"

#include <QDebug>
#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <cmath>
#include <utility>

namespace {

QMutex positionFactoryMutex;
// Built at first use, so it does not depend on the order of static initialisation. Callers hold
// positionFactoryMutex for as long as they use the reference.
PositionSource::Factory &installedPositionFactory()
{
    static PositionSource::Factory factory;
    return factory;
}

// geoclue answers within seconds when it has a fix; without a running service the
// request would otherwise wait for the source's own, much longer, limit.
constexpr int kSingleUpdateTimeoutMs = 30000;

} // namespace

std::unique_ptr<PositionSource> PositionSource::create(QObject *parent)
{
    Factory factory;
    {
        // Only the copy is made under the lock. The factory runs after its release, so one that
        // itself calls create() or setFactory() does not deadlock on this non-recursive mutex.
        QMutexLocker lock(&positionFactoryMutex);
        factory = installedPositionFactory();
    }
    if (factory)
        return factory(parent);
    return std::make_unique<QtPositionSource>(parent);
}

void PositionSource::setFactory(Factory factory)
{
    QMutexLocker lock(&positionFactoryMutex);
    installedPositionFactory() = std::move(factory);
}

// --- QtPositionSource ------------------------------------------------------------

QtPositionSource::QtPositionSource(QObject *parent)
    : PositionSource(parent)
{
    qRegisterMetaType<PositionFix>();
    makeBackend();
    if (!m_source)
        qCInfo(lcLocation).noquote() << "No position source is available on this device.";
}

QtPositionSource::~QtPositionSource() = default;

// Leaves m_source null when the platform offers no source; requestUpdate() and startUpdates() then
// answer with a queued failure.
void QtPositionSource::makeBackend()
{
    m_source = QGeoPositionInfoSource::createDefaultSource(this);
    if (!m_source)
        return;
    connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
            &QtPositionSource::onPositionUpdated);
    // The error travels as an int because the header only forward-declares the backend class,
    // whose nested enum cannot be named there.
    connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
            [this](QGeoPositionInfoSource::Error error) { onError(int(error)); });
}

void QtPositionSource::requestUpdate()
{
    if (!m_source) {
        failLater(QStringLiteral("No position source is available."));
        return;
    }
    // Set before the backend is called, so an answer given during that call finds the request
    // marked and can clear it.
    m_requestPending = true;
    // The backend's wait starts again with this request: its timeout is this one's.
    m_requestWithdrawn = false;
    m_source->requestUpdate(kSingleUpdateTimeoutMs);
}

void QtPositionSource::cancelUpdate()
{
    if (!m_requestPending)
        return;
    m_requestPending = false;
    // QtPositioning has no way to withdraw a request. A backend that serves nothing else
    // is made anew: the old one takes the request's wait and its client of the position
    // service with it. One that also serves continuous fixes keeps them; the request's
    // timeout is then not told (onError).
    if (m_updating) {
        m_requestWithdrawn = true;
        return;
    }
    // Let go of later, not at once: a withdrawal may come while the backend is telling
    // something, and nothing it tells from now on reaches this source.
    m_source->disconnect(this);
    m_source->deleteLater();
    m_source = nullptr;
    // The replacement starts idle, which fits: this point is reached only while no continuous
    // updates run. m_last lives in this object and survives the exchange.
    makeBackend();
}

void QtPositionSource::startUpdates()
{
    if (!m_source) {
        failLater(QStringLiteral("No position source is available."));
        return;
    }
    m_updating = true;
    m_source->startUpdates();
}

void QtPositionSource::stopUpdates()
{
    m_updating = false;
    if (m_source)
        m_source->stopUpdates();
}

std::optional<PositionFix> QtPositionSource::lastKnownPosition() const
{
    // A fix received by this object wins. Until there is one the backend is asked at each call,
    // and its reply is not stored in m_last.
    if (m_last)
        return m_last;
    if (!m_source)
        return std::nullopt;
    const QGeoPositionInfo info = m_source->lastKnownPosition();
    if (!info.isValid() || !info.coordinate().isValid())
        return std::nullopt;
    PositionFix fix;
    fix.latitude = info.coordinate().latitude();
    fix.longitude = info.coordinate().longitude();
    if (!std::isnan(info.coordinate().altitude()))
        fix.altitude = info.coordinate().altitude();
    fix.timestamp = info.timestamp();
    return fix;
}

void QtPositionSource::onPositionUpdated(const QGeoPositionInfo &info)
{
    // An invalid fix is dropped silently and does not answer a waiting request, which goes on
    // until a usable fix or its timeout.
    if (!info.isValid() || !info.coordinate().isValid())
        return;
    PositionFix fix;
    fix.latitude = info.coordinate().latitude();
    fix.longitude = info.coordinate().longitude();
    // A coordinate without a height reports NaN; the altitude then stays empty, so NaN never
    // reaches the receivers.
    if (!std::isnan(info.coordinate().altitude()))
        fix.altitude = info.coordinate().altitude();
    fix.timestamp = info.timestamp();
    m_last = fix;
    // Any usable fix answers the waiting request, even one from continuous updates. Clearing comes
    // before the signal, so a slot that requests again keeps its new mark.
    m_requestPending = false;
    emit positionUpdated(fix);
}

void QtPositionSource::onError(int error)
{
    QString description;
    switch (QGeoPositionInfoSource::Error(error)) {
    case QGeoPositionInfoSource::NoError:
        return;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        // Reading the flag also clears it, so one withdrawal silences one timeout and the next is
        // reported again.
        if (std::exchange(m_requestWithdrawn, false))
            return;
        m_requestPending = false;
        description = QStringLiteral("The device position could not be determined in time.");
        break;
    case QGeoPositionInfoSource::AccessError:
        description = QStringLiteral("Access to the device position was refused.");
        break;
    case QGeoPositionInfoSource::ClosedError:
        description = QStringLiteral("The position service was closed.");
        break;
    case QGeoPositionInfoSource::UnknownSourceError:
        description = QStringLiteral("The position service reported an unknown error.");
        break;
    }
    emit updateFailed(description);
}

void QtPositionSource::failLater(const QString &description)
{
    // The zero timer emits from the event loop, after the caller has returned. With this object as
    // context, the call is dropped if the source is destroyed first.
    QTimer::singleShot(0, this, [this, description] { emit updateFailed(description); });
}

// --- FakePositionSource ----------------------------------------------------------

FakePositionSource::FakePositionSource(QObject *parent)
    : PositionSource(parent)
{
    qRegisterMetaType<PositionFix>();
}

void FakePositionSource::requestUpdate()
{
    ++m_requests;
    m_requestPending = true;
    answerLater();
}

void FakePositionSource::cancelUpdate()
{
    // Only a withdrawal that finds a waiting request is counted.
    if (!m_requestPending)
        return;
    m_requestPending = false;
    ++m_cancels;
}

void FakePositionSource::timeOutRequest()
{
    if (!m_requestPending)
        return;
    m_requestPending = false;
    emit updateFailed(QStringLiteral("The device position could not be determined in time."));
}

void FakePositionSource::startUpdates()
{
    ++m_starts;
    m_updating = true;
    answerLater();
}

void FakePositionSource::answerLater()
{
    if (m_autoAnswer) {
        // The fix is copied now, so changing the automatic answer later does not alter one already
        // queued.
        const PositionFix fix = *m_autoAnswer;
        QTimer::singleShot(0, this, [this, fix] { deliver(fix); });
    }
}

void FakePositionSource::stopUpdates()
{
    ++m_stops;
    m_updating = false;
}

// Emits directly, within the call, and needs no waiting request, so it also serves as a continuous
// fix.
void FakePositionSource::deliver(const PositionFix &fix)
{
    m_last = fix;
    m_requestPending = false;
    emit positionUpdated(fix);
}

void FakePositionSource::fail(const QString &description)
{
    m_requestPending = false;
    emit updateFailed(description);
}
