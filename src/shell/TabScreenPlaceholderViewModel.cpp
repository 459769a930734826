#include "TabScreenPlaceholderViewModel.h"

#include "AppStorage.h"
#include "PrayerManagement.h"
#include "SavePrayerTimes.h"
#include "SettingsStore.h"
#include "WidgetCenter.h"

namespace {

// No place was ever stored (no fix and no city chosen yet): times computed for latitude
// and longitude 0 would arm athans at the wrong minutes, so nothing is computed and the
// re-arm request waits for the place.
bool placeIsStored()
{
    const SettingsStore *store = SettingsStore::standard();
    return store->contains(QStringLiteral("latitude")) && store->contains(QStringLiteral("longitude"));
}

} // namespace

TabScreenPlaceholderViewModel::TabScreenPlaceholderViewModel(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(QStringLiteral("permission_auto_refresh_home_value"), AppStorage::Int, 0, this))
    , m_placeChanged(new AppStorage(QStringLiteral("permission_by_Location"), AppStorage::Bool, false, this))
{
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &TabScreenPlaceholderViewModel::saveWeek);
    m_refreshTimer.setInterval(kRefreshIntervalMs);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TabScreenPlaceholderViewModel::refreshHome);
    connect(m_refreshCounter, &AppStorage::valueChanged, this, &TabScreenPlaceholderViewModel::refreshHome);
    connect(m_placeChanged, &AppStorage::valueChanged, this, &TabScreenPlaceholderViewModel::placeChanged);
}

void TabScreenPlaceholderViewModel::setTag(int tag)
{
    if (m_tag == tag)
        return;
    m_tag = tag;
    emit tagChanged();
}

void TabScreenPlaceholderViewModel::appear()
{
    SettingsStore *store = SettingsStore::standard();
    store->setInt(QStringLiteral("tag_view"), 0);
    if (m_tag == 2)
        store->setString(QStringLiteral("state_change_order"), QStringLiteral("reminders"));
    else if (m_tag == 3)
        store->setString(QStringLiteral("state_change_order"), QStringLiteral("worldCities"));
    if (m_tag == 0) {
        const bool notice = store->boolValue(QStringLiteral("show_important_notice"));
        if (notice != m_showImportantNotice) {
            m_showImportantNotice = notice;
            emit showImportantNoticeChanged();
        }
        placeChanged();
        refreshHome();
        m_refreshTimer.start();
    }
}

void TabScreenPlaceholderViewModel::placeChanged()
{
    if (m_tag != 0 || !m_placeChanged->toBool())
        return;
    SettingsStore *store = SettingsStore::standard();
    m_refreshCounter->setValue(m_refreshCounter->toInt() + 1);
    store->setBool(QStringLiteral("permission_by_Location"), false);
}

void TabScreenPlaceholderViewModel::refreshHome()
{
    if (m_tag != 0 || !placeIsStored())
        return;
    PrayerManagement().computeTodayPrayerTimes();
    m_saveTimer.start();
}

void TabScreenPlaceholderViewModel::saveWeek()
{
    m_saveTimer.stop();
    if (m_tag != 0 || !placeIsStored())
        return;
    SavePrayerTimes().savePrayerTimesForDays(7);
    WidgetCenter &widgets = WidgetCenter::current();
    widgets.reloadAllTimelines();
    widgets.reloadTimelines(WidgetCenter::widgetKind());
    // Today's times take their method from the one the save has just stored for the place.
    PrayerManagement().computeTodayPrayerTimes();
}

void TabScreenPlaceholderViewModel::menuOpened()
{
    if (m_tag == 0)
        SettingsStore::standard()->setBool(QStringLiteral("open_app_save_prayer_times"), false);
}

void TabScreenPlaceholderViewModel::leaveLookCustomization()
{
    SettingsStore *store = SettingsStore::standard();
    store->setBool(QStringLiteral("click_analog_clock"), false);
    store->setBool(QStringLiteral("look_cus_dis_home"), false);
}
