#include "reminders/RemindersViewModel.h"
#include "platform/LogCategories.h"

#include "platform/NotificationCenter.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsStore.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersKeys.h"

#include <QDebug>

namespace {

// Keys whose change alters what a row shows.
bool isRecordKey(const QString &key)
{
    static const char *const prefixes[] = {
        "reminder_", "repeat_on_in_", "reminders_toggle_turn_off_on_", "value_sound_",
        "all_change_order_reminders_"};
    for (const char *prefix : prefixes) {
        if (key.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

} // namespace

RemindersViewModel::RemindersViewModel(QObject *parent)
    : RemindersViewModel(nullptr, nullptr, parent)
{
}

RemindersViewModel::RemindersViewModel(SettingsStore *store, NotificationCenter *center, QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_center(center ? center : &NotificationCenter::current())
{
    connect(m_store, &SettingsStore::valueChanged, this, &RemindersViewModel::storeChanged);
    connect(&m_rows, &CountedListModel::countChanged, this, &RemindersViewModel::rowsChanged);
    refresh();
}

void RemindersViewModel::appear()
{
    RemindersKeys::OpenAppSavePrayerTimes.write(false, m_store);
    ReminderList::resetReminderCounterIfEmpty(*m_store);
    RemindersKeys::TagView.write(0, m_store);
    ReminderList::repairOrder(*m_store);
    if (!ReminderList::alignSwitches(*m_store).isEmpty()) {
        ReminderList::requestRearm(*m_store, *m_center, false);
        RemindersKeys::CountOnOffReminders.write(nextCount(RemindersKeys::CountOnOffReminders.read(m_store)), m_store);
    }
    refresh();
    RemindersKeys::StateChangeOrder.write(QStringLiteral("reminders"), m_store);
}

void RemindersViewModel::refresh()
{
    m_refreshQueued = false;
    m_rows.setNumbers(*m_store, ReminderList::displayOrder(*m_store));
}

void RemindersViewModel::storeChanged(const QString &key)
{
    if (key == RemindersKeys::IncrementValueReminders.key || key == RemindersKeys::IsUpdatedReminder.key
        || key == RemindersKeys::CountOnOffReminders.key) {
        remindersChanged();
        return;
    }
    // A save writes some twenty keys one after another: the rows are read once after them.
    if (isRecordKey(key) && !m_refreshQueued) {
        m_refreshQueued = true;
        QMetaObject::invokeMethod(this, &RemindersViewModel::refresh, Qt::QueuedConnection);
    }
}

void RemindersViewModel::remindersChanged()
{
    ReminderList::resetReminderCounterIfEmpty(*m_store);
    refresh();
    emit weekSaveRequested();
}

void RemindersViewModel::addReminder()
{
    const QString sound = QString::fromLatin1(kDefaultReminderSound);
    SettingsChanges form(*m_store);
    RemindersKeys::ChoseSoundReminders.write(sound, form);
    RemindersKeys::SelectedSoundReminders.write(sound, form);
    RemindersKeys::ByAddOrEditReminders.write(QStringLiteral("add"), form);
    m_store->write(form);
    m_addShown = true;
    emit coversChanged();
}

void RemindersViewModel::deleteReminders()
{
    if (!ReminderList::existingNumbers(*m_store).isEmpty()) {
        m_deleteShown = true;
        emit coversChanged();
        return;
    }
    m_titleAlert = QStringLiteral("Error");
    m_messageAlert = QStringLiteral("There are no Reminders to delete");
    m_alerted = true;
    emit alertChanged();
}

void RemindersViewModel::changeOrderReminders()
{
    if (ReminderList::existingNumbers(*m_store).isEmpty())
        return;
    m_reorderShown = true;
    emit coversChanged();
}

void RemindersViewModel::openEditor(int number)
{
    RemindersKeys::EditReminders.write(number, m_store);
    m_editShown = true;
    emit coversChanged();
}

void RemindersViewModel::setReminderOn(int number, bool on)
{
    const QString toggleKey = ReminderKeys::key(ReminderKeys::toggle, number);
    const QString onOffKey = ReminderKeys::key(ReminderKeys::onOff, number);
    if (m_store->string(ReminderKeys::key(ReminderKeys::name, number)).isEmpty())
        return;
    const QString word = on ? QStringLiteral("ON") : QStringLiteral("OFF");
    // The switch shows the stored position; moving it to where it already is changes
    // nothing and re-arms nothing.
    if (m_store->boolValue(toggleKey) == on && m_store->string(onOffKey) == word)
        return;
    const qint64 changes = RemindersKeys::CountOnOffReminders.read(m_store);
    qCInfo(lcReminders) << "Reminder" << number << (on ? "switched on" : "switched off");
    // The switch, the word the notifications read and the re-arm they wait for: one commit.
    SettingsChanges choice(*m_store);
    choice.setBool(toggleKey, on);
    choice.setString(onOffKey, word);
    ReminderList::requestRearm(choice, *m_center, false);
    RemindersKeys::CountOnOffReminders.write(changes + 1, choice);
    m_store->write(choice);
}

void RemindersViewModel::coverClosed()
{
    m_addShown = m_deleteShown = m_reorderShown = m_editShown = false;
    emit coversChanged();
    refresh();
}

void RemindersViewModel::clearAlert()
{
    if (!m_alerted)
        return;
    m_alerted = false;
    emit alertChanged();
}
