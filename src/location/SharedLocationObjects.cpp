#include "location/SharedLocationObjects.h"

#include "location/LocationDataManager.h"

#include <QCoreApplication>
#include <QThread>

LocationDataManager &sharedLocationDataManager()
{
    // Never released: the object is meant to outlive every screen. QObjects belong to
    // the thread that made them, and this one serves the main thread.
    static LocationDataManager *const manager = [] {
        auto *made = new LocationDataManager;
        if (QCoreApplication *app = QCoreApplication::instance(); app && made->thread() != app->thread())
            made->moveToThread(app->thread());
        return made;
    }();
    return *manager;
}
