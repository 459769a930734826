#include "world_cities/WorldCityListScreens.h"

#include "engine/DarkModeManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "world_cities/WorldCityKeys.h"
#include "world_cities/WorldCitySlots.h"

#include <algorithm>
#include <cmath>

ChangeOrderWorldCitiesViewModel::ChangeOrderWorldCitiesViewModel(QObject *parent, SettingsStore *store)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_cards(this, m_store)
{
    m_cards.setSlots(WorldCitySlots(m_store).orderedSlots());
}

void ChangeOrderWorldCitiesViewModel::setDraggingRow(int row)
{
    if (m_draggingRow == row)
        return;
    m_draggingRow = row;
    emit draggingRowChanged();
}

int ChangeOrderWorldCitiesViewModel::dropPosition(int from, double dy, double rowHeight, int count)
{
    if (count <= 0)
        return 0;
    if (!std::isfinite(dy) || !std::isfinite(rowHeight) || rowHeight <= 0.0)
        dy = 0.0, rowHeight = 1.0;
    const double steps = dy / rowHeight;
    const double rounded = steps > 0 ? std::floor(steps + 0.5) : std::ceil(steps - 0.5);
    const double target = std::clamp(double(from) + rounded, 0.0, double(count - 1));
    return int(target);
}

void ChangeOrderWorldCitiesViewModel::appear()
{
    DarkModeManager().updateScheduledDarkMode();
    m_cards.setActive(true);
}

void ChangeOrderWorldCitiesViewModel::disappear()
{
    m_cards.setActive(false);
}

void ChangeOrderWorldCitiesViewModel::dropRow(int row, double dy, double rowHeight)
{
    const int target = dropPosition(row, dy, rowHeight, m_cards.count());
    m_cards.moveRow(row, target);
    setDraggingRow(-1);
}

void ChangeOrderWorldCitiesViewModel::saveOrder()
{
    SettingsChanges moved(*m_store);
    WorldCitySlots(m_store).writeOrder(moved, m_cards.slotList());
    Keys::TagView.write(3, moved);
    m_store->write(moved);
}

DeleteWorldCitiesViewModel::DeleteWorldCitiesViewModel(QObject *parent, SettingsStore *store)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_cards(this, m_store)
{
    // The highest slot, the city added last, on top.
    QList<int> ordered = WorldCitySlots(m_store).orderedSlots();
    std::sort(ordered.begin(), ordered.end(), std::greater<int>());
    m_cards.setSlots(ordered);
}

void DeleteWorldCitiesViewModel::appear()
{
    WorldCityKeys::DeleteWorldCity.write(0, m_store);
    DarkModeManager().updateScheduledDarkMode();
    m_cards.setActive(true);
}

void DeleteWorldCitiesViewModel::disappear()
{
    m_cards.setActive(false);
}

void DeleteWorldCitiesViewModel::selectWorldCityForDeletion(int row)
{
    const QModelIndex index = m_cards.index(row);
    if (!index.isValid())
        return;
    const int slot = m_cards.data(index, WorldCityCardsModel::SlotRole).toInt();
    WorldCityKeys::DeleteWorldCity.write(slot, m_store);
    if (!m_marked.contains(slot))
        m_marked.append(slot);
    m_cards.removeSlot(slot);
}

void DeleteWorldCitiesViewModel::saveWorldCityDeletion()
{
    SettingsChanges deletion(*m_store);
    WorldCitySlots(m_store).removeSlots(deletion, m_marked);
    Keys::TagView.write(3, deletion);
    m_store->write(deletion);
    m_marked.clear();
}

void DeleteWorldCitiesViewModel::closeDeleteWorldCities()
{
    WorldCityKeys::DeleteWorldCity.write(0, m_store);
    m_marked.clear();
}
