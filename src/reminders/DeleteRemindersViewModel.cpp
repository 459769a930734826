#include "reminders/DeleteRemindersViewModel.h"
#include "platform/LogCategories.h"

#include "platform/NotificationCenter.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersKeys.h"

#include <QDebug>
#include <algorithm>

DeleteRemindersViewModel::DeleteRemindersViewModel(QObject *parent)
    : DeleteRemindersViewModel(nullptr, nullptr, parent)
{
}

DeleteRemindersViewModel::DeleteRemindersViewModel(SettingsStore *store, NotificationCenter *center, QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_center(center ? center : &NotificationCenter::current())
{
    QList<int> numbers = ReminderList::storedNumbers(*m_store);
    std::reverse(numbers.begin(), numbers.end());
    m_rows.setNumbers(*m_store, numbers);
}

void DeleteRemindersViewModel::appear()
{
    RemindersKeys::DeleteReminders.write(0, m_store);
}

void DeleteRemindersViewModel::iconTapped(int number)
{
    const int taps = ++m_tapCounts[number];
    RemindersKeys::DeleteRemindersCount.write(taps, m_store);
    RemindersKeys::DeleteReminders.write(number, m_store);
    if (m_chosen.contains(number) || m_rows.indexOf(number) < 0)
        return;
    m_chosen.append(number);
    m_rows.removeNumber(number);
}

void DeleteRemindersViewModel::deleteChosenReminders()
{
    QList<int> deleted;
    QList<int> order = ReminderList::displayOrder(*m_store);
    const QList<int> stored = ReminderList::storedNumbers(*m_store);
    // The records, the list's order, the re-arm and the counter go in one commit: the list
    // never places a number whose record is gone, nor shows a record half removed.
    SettingsChanges deletion(*m_store);
    for (int number : std::as_const(m_chosen)) {
        if (!stored.contains(number))
            continue;
        ReminderList::removeReminder(deletion, number);
        order.removeAll(number);
        deleted.append(number);
    }
    qCDebug(lcReminders) << "Reminders chosen for deletion:" << RemindersKeys::DeleteRemindersCount.read(m_store);
    if (!deleted.isEmpty()) {
        ReminderList::writeOrder(deletion, order);
        ReminderList::requestRearm(deletion, *m_center, true);
        ReminderList::resetReminderCounterIfEmpty(deletion);
        m_store->write(deletion);
    }
    m_chosen.clear();
    emit dismissRequested();
}

void DeleteRemindersViewModel::closeWithoutDeleting()
{
    RemindersKeys::DeleteReminders.write(0, m_store);
    m_chosen.clear();
    emit dismissRequested();
}
