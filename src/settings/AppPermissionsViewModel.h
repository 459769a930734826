#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The application's page of its own permissions, where a phone would send the user to
// the system's page of the application: may notifications be shown, may the device's
// position be used. Each switch shows the decision standing when the page is shown and
// records the user's new one at once.
//
// Notifications allowed: the decision goes to the notification centre, the refusal flag
// "notification_permission_denied" is cleared and the coming days are armed again, since
// the saves made while they were refused armed nothing. Refused: the centre delivers
// nothing more; what is armed stays (the user's choices are untouched) and is simply not
// shown while the refusal stands.
//
// Position allowed or refused: the device location manager takes the decision, and
// "location_permission_denied" and the place row's message follow as the home tab's
// own check records them.
class AppPermissionsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool notificationsAllowed READ notificationsAllowed WRITE setNotificationsAllowed NOTIFY changed)
    Q_PROPERTY(bool positionAllowed READ positionAllowed WRITE setPositionAllowed NOTIFY changed)
public:
    explicit AppPermissionsViewModel(QObject *parent = nullptr);

    bool notificationsAllowed() const { return m_notifications; }
    bool positionAllowed() const { return m_position; }

    void setNotificationsAllowed(bool allowed);
    void setPositionAllowed(bool allowed);

    // Reads the standing decisions again (each time the page is shown).
    Q_INVOKABLE void appear();

signals:
    void changed();

private:
    bool m_notifications = false;
    bool m_position = false;
};
