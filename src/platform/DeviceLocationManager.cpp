#include "platform/DeviceLocationManager.h"

#include "platform/SettingsStore.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

namespace {

// Every live manager, so that a change made through one reaches all of them.
// Touched on the main thread only.
QList<QPointer<DeviceLocationManager>> &liveManagers()
{
    static QList<QPointer<DeviceLocationManager>> managers;
    return managers;
}

using Authorization = DeviceLocationManager::Authorization;

Authorization fromStored(qint64 value)
{
    switch (value) {
    case qint64(Authorization::Restricted):
        return Authorization::Restricted;
    case qint64(Authorization::Denied):
        return Authorization::Denied;
    case qint64(Authorization::AuthorizedAlways):
        return Authorization::AuthorizedAlways;
    case qint64(Authorization::AuthorizedWhenInUse):
        return Authorization::AuthorizedWhenInUse;
    default:
        // Absent or unknown values: nobody has answered yet.
        return Authorization::NotDetermined;
    }
}

} // namespace

DeviceLocationManager::DeviceLocationManager(QObject *parent, std::unique_ptr<PositionSource> source,
                                             SettingsStore *store)
    : QObject(parent)
    , m_source(source ? std::move(source) : PositionSource::create())
    , m_explicitStore(store)
{
    qRegisterMetaType<PositionFix>();
    // A child, so that it follows this object to another thread; still owned here.
    m_source->setParent(this);
    connect(m_source.get(), &PositionSource::positionUpdated, this,
            &DeviceLocationManager::locationsUpdated);
    connect(m_source.get(), &PositionSource::updateFailed, this, &DeviceLocationManager::failed);
    liveManagers().append(QPointer<DeviceLocationManager>(this));
}

DeviceLocationManager::~DeviceLocationManager()
{
    liveManagers().removeIf([this](const QPointer<DeviceLocationManager> &p) {
        return p.isNull() || p.data() == this;
    });
    // The source may still hold queued answers; they die with it.
    m_source.reset();
}

SettingsStore *DeviceLocationManager::store() const
{
    return m_explicitStore ? m_explicitStore : SettingsStore::standard();
}

DeviceLocationManager::Authorization DeviceLocationManager::authorizationStatus() const
{
    SettingsStore *s = store();
    return s ? fromStored(s->intValue(QString::fromLatin1(kAuthorizationKey)))
             : Authorization::NotDetermined;
}

bool DeviceLocationManager::isAuthorized() const
{
    const Authorization status = authorizationStatus();
    return status == Authorization::AuthorizedWhenInUse || status == Authorization::AuthorizedAlways;
}

void DeviceLocationManager::setUserAuthorization(Authorization status)
{
    SettingsStore *s = store();
    if (!s)
        return;
    const QString key = QString::fromLatin1(kAuthorizationKey);
    if (s->kind(key) == SettingsStore::Kind::Int && s->intValue(key) == qint64(status))
        return;
    s->setInt(key, qint64(status));
    announceAuthorizationChange();
}

void DeviceLocationManager::announceAuthorizationChange()
{
    for (const QPointer<DeviceLocationManager> &manager : liveManagers()) {
        if (manager)
            QMetaObject::invokeMethod(manager.data(), &DeviceLocationManager::authorizationChanged,
                                      Qt::QueuedConnection);
    }
}

void DeviceLocationManager::requestLocation()
{
    if (!isAuthorized()) {
        QTimer::singleShot(0, this, [this] {
            emit failed(QStringLiteral("Location access has not been granted."));
        });
        return;
    }
    m_source->requestUpdate();
}

void DeviceLocationManager::cancelLocationRequest()
{
    m_source->cancelUpdate();
}

void DeviceLocationManager::startUpdatingLocation()
{
    if (!isAuthorized()) {
        QTimer::singleShot(0, this, [this] {
            emit failed(QStringLiteral("Location access has not been granted."));
        });
        return;
    }
    if (!m_source->isUpdating())
        m_source->startUpdates();
}

void DeviceLocationManager::stopUpdatingLocation()
{
    if (m_source->isUpdating())
        m_source->stopUpdates();
}

std::optional<PositionFix> DeviceLocationManager::location() const
{
    if (!isAuthorized())
        return std::nullopt;
    return m_source->lastKnownPosition();
}
