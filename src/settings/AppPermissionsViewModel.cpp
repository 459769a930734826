#include "settings/AppPermissionsViewModel.h"

#include "engine/RearmRequest.h"
#include "location/HomeFunctions.h"
#include "location/SharedLocationObjects.h"
#include "platform/DeviceLocationManager.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsKeys.h"

namespace {

bool positionAuthorized()
{
    using Authorization = DeviceLocationManager::Authorization;
    const Authorization status = sharedLocationManager().authorizationStatus();
    return status == Authorization::AuthorizedWhenInUse || status == Authorization::AuthorizedAlways;
}

} // namespace

AppPermissionsViewModel::AppPermissionsViewModel(QObject *parent)
    : QObject(parent)
{
    appear();
}

void AppPermissionsViewModel::appear()
{
    const bool notifications = NotificationCenter::current().authorizationStatus() == AuthorizationStatus::Authorized;
    const bool position = positionAuthorized();
    if (notifications == m_notifications && position == m_position)
        return;
    m_notifications = notifications;
    m_position = position;
    emit changed();
}

void AppPermissionsViewModel::setNotificationsAllowed(bool allowed)
{
    if (allowed == m_notifications)
        return;
    m_notifications = allowed;
    NotificationCenter::current().setUserDecision(allowed);
    Keys::NotificationPermissionDenied.write(!allowed);
    if (allowed) {
        // The saves made during the refusal armed nothing: the week is armed again now.
        HomeFunctions().deleteAllOldAlarms();
        RearmRequest::request();
    }
    emit changed();
}

void AppPermissionsViewModel::setPositionAllowed(bool allowed)
{
    if (allowed == m_position)
        return;
    m_position = allowed;
    using Authorization = DeviceLocationManager::Authorization;
    sharedLocationManager().setUserAuthorization(allowed ? Authorization::AuthorizedWhenInUse : Authorization::Denied);
    // The refusal and the line that tells it are written together.
    SettingsChanges answer(*SettingsStore::standard());
    if (allowed) {
        Keys::LocationPermissionDenied.write(false, answer);
        Keys::MsgLocationRedNot.write(QStringLiteral("not"), answer);
        SettingsStore::standard()->write(answer);
        RearmRequest::raiseRefreshCounter();
    } else if (Keys::LocationAutomaticallyManually.read() == QLatin1String("Automatically")) {
        // A place chosen by hand does not depend on the position: its refusal is not told.
        Keys::LocationPermissionDenied.write(true, answer);
        Keys::MsgLocationRedNot.write(QStringLiteral("location_permission_denied"), answer);
        SettingsStore::standard()->write(answer);
    }
    emit changed();
}
