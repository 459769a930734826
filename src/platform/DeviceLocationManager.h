#pragma once

#include "platform/PositionSource.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class SettingsStore;

// The device's location manager: the permission to use the position and the position
// itself, over a PositionSource.
//
// Linux asks nobody for location access, so the permission is the application's own
// and is stored in the settings store ("location_authorization_status"). The system's
// prompt is the application's own question, which the location screen asks before its
// first lookup: nothing is granted until the user answers it, here or on the
// application's page of its permissions (setUserAuthorization). Every manager in the
// process announces every change with authorizationChanged, queued, the way each
// observer of the device permission hears of it.
class DeviceLocationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Authorization authorizationStatus READ authorizationStatus NOTIFY authorizationChanged)
public:
    // The numbers are the stored values.
    enum class Authorization {
        NotDetermined = 0,
        Restricted = 1,
        Denied = 2,
        AuthorizedAlways = 3,
        AuthorizedWhenInUse = 4,
    };
    Q_ENUM(Authorization)

    // Takes the given source, or makes one with PositionSource::create(). The store
    // holding the permission is the given one, or SettingsStore::standard() at each use.
    explicit DeviceLocationManager(QObject *parent = nullptr,
                                   std::unique_ptr<PositionSource> source = nullptr,
                                   SettingsStore *store = nullptr);
    ~DeviceLocationManager() override;

    Authorization authorizationStatus() const;
    bool isAuthorized() const;

    // The user's own answer: to the location screen's question, or on the application's
    // page of its permissions. The change is announced after the call returns.
    void setUserAuthorization(Authorization status);

    // One fix: locationsUpdated or failed, later. Without access: failed.
    Q_INVOKABLE void requestLocation();
    // Withdraws the fix asked by requestLocation(), nobody waiting for it any more: neither
    // the fix nor its failure is told. Continuous updates go on.
    void cancelLocationRequest();
    Q_INVOKABLE void startUpdatingLocation();
    Q_INVOKABLE void stopUpdatingLocation();

    // The last known fix; none before the first or without access.
    std::optional<PositionFix> location() const;

    PositionSource *positionSource() const { return m_source.get(); }

    static constexpr const char *kAuthorizationKey = "location_authorization_status";

signals:
    void authorizationChanged();
    void locationsUpdated(const PositionFix &fix);
    void failed(const QString &description);

private:
    SettingsStore *store() const;
    static void announceAuthorizationChange();

    std::unique_ptr<PositionSource> m_source;
    SettingsStore *m_explicitStore = nullptr;
};
