/*
 * Turns timer ticks, settings changes and direct requests into two steps: refresh() stores today's
 * times at once, and a single-shot timer runs saveWeek() for the seven days a little later. A
 * change of place goes through the refresh counter, whose change signal leads back into refresh()
 * while the service runs. Both steps return early until the stored place is computable.
 */
#include "coordinators/HomeRefreshService.h"
#include "location/StoredPlace.h"
#include "platform/SettingsKeys.h"

#include "engine/EffectiveOffset.h"
#include "engine/PrayerManagement.h"
#include "hijri/TodayHijriDate.h"
#include "coordinators/SavePrayerTimes.h"
#include "platform/AppStorage.h"
#include "platform/SettingsStore.h"
#include "platform/WidgetCenter.h"

#include <QPointer>
#include <QQmlEngine>

namespace {

// A QPointer becomes null when the service it points to is destroyed, so instance() then gives
// nullptr and not a dangling pointer.
QPointer<HomeRefreshService> installed;

} // namespace

HomeRefreshService::HomeRefreshService(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(Keys::PermissionAutoRefreshHomeValue, this))
    , m_placeChanged(new AppStorage(Keys::PermissionByLocation, this))
    , m_hijriTextsDay(placeToday())
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &HomeRefreshService::saveWeek);
    m_refreshTimer.setInterval(kRefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &HomeRefreshService::refresh);
    // The connection lasts as long as the object; the m_running test keeps changes before start()
    // or after stop() from refreshing.
    connect(m_refreshCounter, &AppStorage::valueChanged, this, [this] {
        if (m_running)
            refresh();
    });
    connect(m_placeChanged, &AppStorage::valueChanged, this, [this] {
        if (m_running)
            placeChanged();
    });
}

HomeRefreshService::~HomeRefreshService()
{
    // A service that was not the installed one, such as an idle one made by create(), must not
    // uninstall another.
    if (installed == this)
        installed = nullptr;
}

HomeRefreshService *HomeRefreshService::instance()
{
    return installed.data();
}

void HomeRefreshService::setInstance(HomeRefreshService *service)
{
    installed = service;
}

HomeRefreshService *HomeRefreshService::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    if (HomeRefreshService *service = instance()) {
        QQmlEngine::setObjectOwnership(service, QQmlEngine::CppOwnership);
        return service;
    }
    return new HomeRefreshService(qmlEngine);
}

void HomeRefreshService::start()
{
    if (!m_running) {
        m_running = true;
        emit runningChanged();
    }
    placeChanged();
    refresh();
    m_refreshTimer.start();
}

void HomeRefreshService::stop()
{
    // A save still waiting is dropped here, not run; call flushPendingSave() first to keep it.
    m_saveTimer.stop();
    m_refreshTimer.stop();
    if (m_running) {
        m_running = false;
        emit runningChanged();
    }
}

void HomeRefreshService::requestRefresh()
{
    placeChanged();
    refresh();
}

void HomeRefreshService::placeChanged()
{
    if (!m_placeChanged->toBool())
        return;
    // The counter's change signal is queued: the refresh it asks for follows.
    m_refreshCounter->setValue(m_refreshCounter->toInt() + 1);
    SettingsStore::standard()->setBool(Keys::PermissionByLocation.key, false);
}

QDate HomeRefreshService::placeToday()
{
    return EffectiveOffset::placeNow().date();
}

void HomeRefreshService::refresh()
{
    if (!StoredPlace().computable())
        return;
    PrayerManagement().computeTodayPrayerTimes();
    // The start-up stores today's Hijri date texts once; an application left open past
    // the place's midnight stores the new day's, so the headers that read them move on.
    const QDate today = placeToday();
    // The member starts as the day of construction, so refreshes write no Hijri texts until the
    // place's date differs from it.
    if (today != m_hijriTextsDay) {
        TodayHijriDate::saveTodayHijriDate();
        m_hijriTextsDay = today;
    }
    // Refreshes at 0 s and 2 s give one save at 3 s; restarting the timer would move it to 5 s.
    if (!m_saveTimer.isActive())
        m_saveTimer.start();
    emit refreshed();
}

void HomeRefreshService::flushPendingSave()
{
    if (m_saveTimer.isActive())
        saveWeek();
}

void HomeRefreshService::saveWeek()
{
    // A direct call also settles a scheduled save, which would otherwise repeat the same work when
    // its timer ends.
    m_saveTimer.stop();
    if (!StoredPlace().computable())
        return;
    SavePrayerTimes().savePrayerTimesForDays(7);
    WidgetCenter &widgets = WidgetCenter::current();
    widgets.reloadAllTimelines();
    widgets.reloadTimelines(WidgetCenter::widgetKind());
    // Today's times take their method from the one the save has just stored for the place.
    PrayerManagement().computeTodayPrayerTimes();
    emit weekSaved();
}
