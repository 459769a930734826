#include "shell/TabScreenPlaceholderViewModel.h"
#include "qibla/QiblaKeys.h"
#include "platform/SettingsKeys.h"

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
    store->setInt(Keys::TagView.key, 0);
    if (m_tag == 2)
        store->setString(Keys::StateChangeOrder.key, QStringLiteral("reminders"));
    else if (m_tag == 3)
        store->setString(Keys::StateChangeOrder.key, QStringLiteral("worldCities"));
    if (m_tag == 0) {
        const bool notice = store->boolValue(Keys::ShowImportantNotice.key);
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
        SettingsStore::standard()->setBool(Keys::OpenAppSavePrayerTimes.key, false);
}

void TabScreenPlaceholderViewModel::leaveLookCustomization()
{
    SettingsStore *store = SettingsStore::standard();
    store->setBool(Keys::ClickAnalogClock.key, false);
    store->setBool(QiblaKeys::ClickCompass.key, false);
    store->setBool(Keys::LookCusDisHome.key, false);
}
