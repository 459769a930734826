#include "world_cities/WorldCitiesViewModel.h"

#include "engine/DarkModeManager.h"
#include "platform/AppStorage.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "location/LocationDataManager.h"
#include "platform/DeviceLocationManager.h"
#include "components/SharedObjects.h"
#include "world_cities/WorldCityKeys.h"
#include "world_cities/WorldCitySlots.h"

using namespace Keys;

WorldCitiesViewModel::WorldCitiesViewModel(QObject *parent, SettingsStore *store)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_cards(this, m_store)
    , m_added(new AppStorage(WorldCityKeys::AddedSignal, this, m_store))
    , m_timeFormat(new AppStorage(TimeFormatValue, this, m_store))
{
    m_alertTimer.setSingleShot(true);
    m_alertTimer.setInterval(kAlertMs);
    connect(&m_alertTimer, &QTimer::timeout, this, &WorldCitiesViewModel::dismissAlert);
    connect(m_added, &AppStorage::valueChanged, this, &WorldCitiesViewModel::addedSignal);
    connect(m_timeFormat, &AppStorage::valueChanged, this, [this] {
        if (m_shown)
            m_cards.recompute();
    });
}

void WorldCitiesViewModel::appear()
{
    TagView.write(0, m_store);
    DarkModeManager().updateScheduledDarkMode();
    sharedLocationDataManager().locationManager()->stopUpdatingLocation();
    sharedLocationManager().stopUpdatingLocation();
    StateChangeOrder.write(QStringLiteral("worldCities"), m_store);
    reload();
    m_cards.setActive(true);
    if (!m_shown) {
        m_shown = true;
        emit shownChanged();
    }
    // A city added while the tab was away.
    if (m_added->toBool())
        addedSignal();
}

void WorldCitiesViewModel::disappear()
{
    m_cards.setActive(false);
    WorldCityKeys::RefreshCounter.write(0, m_store);
    if (m_shown) {
        m_shown = false;
        emit shownChanged();
    }
}

void WorldCitiesViewModel::reload()
{
    m_cards.setSlots(WorldCitySlots(m_store).orderedSlots());
}

void WorldCitiesViewModel::addedSignal()
{
    if (!m_added->toBool())
        return;
    if (m_shown) {
        reload();
        WorldCityKeys::AddedSignal.write(false, m_store);
    }
}

void WorldCitiesViewModel::setAddOpen(bool open)
{
    if (m_addOpen == open)
        return;
    m_addOpen = open;
    emit screensChanged();
}

void WorldCitiesViewModel::setDeleteOpen(bool open)
{
    if (m_deleteOpen == open)
        return;
    m_deleteOpen = open;
    emit screensChanged();
}

void WorldCitiesViewModel::setReorderOpen(bool open)
{
    if (m_reorderOpen == open)
        return;
    m_reorderOpen = open;
    emit screensChanged();
}

void WorldCitiesViewModel::deleteCities()
{
    if (!WorldCitySlots(m_store).orderedSlots().isEmpty()) {
        setDeleteOpen(true);
        return;
    }
    m_alertTitle = QStringLiteral("Error");
    m_alertMessage = QStringLiteral("There are no World City to delete");
    m_alertShown = true;
    emit alertChanged();
    m_alertTimer.start();
}

void WorldCitiesViewModel::changeOrder()
{
    if (WorldCitySlots(m_store).orderedSlots().size() >= 2)
        setReorderOpen(true);
}

void WorldCitiesViewModel::dismissAlert()
{
    m_alertTimer.stop();
    if (!m_alertShown)
        return;
    m_alertShown = false;
    emit alertChanged();
}

void WorldCitiesViewModel::toggleExpanded(int row)
{
    const QModelIndex index = m_cards.index(row);
    if (!index.isValid())
        return;
    m_cards.setExpanded(row, !m_cards.data(index, WorldCityCardsModel::ExpandedRole).toBool());
}

void WorldCitiesViewModel::resetHijriPanelFlag()
{
    HijriCorrectionPanelDisplay.write(0, m_store);
}
