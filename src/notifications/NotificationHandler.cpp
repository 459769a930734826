#include "notifications/NotificationHandler.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"

#include "platform/NotificationCenter.h"
#include "platform/SettingsStore.h"

#include <QPointer>

void NotificationHandler::requestAuthorization(NotificationCenter *center, SettingsStore *store)
{
    NotificationCenter &c = center ? *center : NotificationCenter::current();
    // A store given by the caller may be gone by the time the answer arrives.
    QPointer<SettingsStore> target = store;
    const bool explicitStore = store != nullptr;
    c.requestAuthorization(AuthorizationOption::Alert | AuthorizationOption::Sound | AuthorizationOption::Badge,
                           [target, explicitStore](bool granted, const QString &error) {
                               if (explicitStore && !target)
                                   return;
                               authorizationAnswered(granted, error, target.data());
                           });
}

void NotificationHandler::authorizationAnswered(bool granted, const QString &error, SettingsStore *store)
{
    Q_UNUSED(error);
    qCInfo(lcNotifications) << (granted ? "Notifications allowed." : "Notifications refused.");
    SettingsStore &s = store ? *store : *SettingsStore::standard();
    s.setBool(Keys::NotificationPermissionDenied.key, !granted);
}
