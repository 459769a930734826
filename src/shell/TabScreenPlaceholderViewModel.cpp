#include "shell/TabScreenPlaceholderViewModel.h"

#include "coordinators/HomeRefreshService.h"
#include "platform/SettingsStore.h"

TabScreenPlaceholderViewModel::TabScreenPlaceholderViewModel(QObject *parent)
    : QObject(parent)
{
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
        if (HomeRefreshService *home = HomeRefreshService::instance())
            home->requestRefresh();
    }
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
