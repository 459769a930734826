#include "reminders/ChangeOrderRemindersViewModel.h"
#include "platform/LogCategories.h"

#include "platform/SettingsStore.h"
#include "reminders/ReminderList.h"
#include "reminders/RemindersKeys.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

ChangeOrderRemindersViewModel::ChangeOrderRemindersViewModel(QObject *parent)
    : ChangeOrderRemindersViewModel(nullptr, parent)
{
}

ChangeOrderRemindersViewModel::ChangeOrderRemindersViewModel(SettingsStore *store, QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
{
    m_rows.setNumbers(*m_store, ReminderList::displayOrder(*m_store));
}

void ChangeOrderRemindersViewModel::appear()
{
    RemindersKeys::DeleteReminders.write(0, m_store);
}

void ChangeOrderRemindersViewModel::dragChanged(int number)
{
    if (m_dragging == number)
        return;
    m_dragging = number;
    emit draggingChanged();
}

int ChangeOrderRemindersViewModel::destinationIndex(int from, double translation, int count, double rowHeight)
{
    if (count <= 0 || !std::isfinite(translation) || !std::isfinite(rowHeight) || rowHeight <= 0)
        return std::clamp(from, 0, std::max(0, count));
    const double rows = translation / rowHeight + (translation > 0 ? 0.5 : -0.5);
    const int moved = int(std::clamp(std::trunc(rows), -double(count), double(count)));
    if (moved > 0)  // in front of the row after the one it lands on; `count` is the slot behind the last row
        return std::clamp(from + moved + 1, 0, count);
    return std::clamp(from + moved, 0, count);
}

void ChangeOrderRemindersViewModel::dragEnded(int number, double translation, double rowHeight)
{
    const int from = m_rows.indexOf(number);
    if (from >= 0) {
        const int to = destinationIndex(from, translation, m_rows.count(), rowHeight);
        qCDebug(lcReminders) << "Reminder" << number << "moved from row" << from << "to" << to;
        moveNumber(from, to);
    }
    m_dragging = 0;
    emit draggingChanged();
}

void ChangeOrderRemindersViewModel::moveNumber(int from, int to)
{
    if (from < 0 || from >= m_rows.count() || to < 0 || to > m_rows.count() || to == from || to == from + 1)
        return;
    m_rows.moveRowTo(from, to > from ? to - 1 : to);
    m_moved = true;
}

void ChangeOrderRemindersViewModel::iconTapped(int number)
{
    const int taps = ++m_tapCounts[number];
    RemindersKeys::DeleteRemindersCount.write(taps, m_store);
    RemindersKeys::DeleteReminders.write(number, m_store);
}

void ChangeOrderRemindersViewModel::saveOrder()
{
    if (!m_moved) {
        emit dismissRequested();
        return;
    }
    // Reminders added or deleted elsewhere while the screen was open keep their place
    // rules: the shown order first, then anything new at the end.
    const QList<int> existing = ReminderList::existingNumbers(*m_store);
    QList<int> order;
    for (int n : m_rows.numbers()) {
        if (existing.contains(n))
            order.append(n);
    }
    for (int n : existing) {
        if (!order.contains(n))
            order.append(n);
    }
    // The whole order in one commit: a kill never leaves a number at two places.
    SettingsChanges moved(*m_store);
    ReminderList::writeOrder(moved, order);
    RemindersKeys::TagView.write(2, moved);
    m_store->write(moved);
    emit mainViewRequested();
    emit dismissRequested();
}

void ChangeOrderRemindersViewModel::closeAction()
{
    emit dismissRequested();
}
