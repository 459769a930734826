#pragma once

#include "reminders/ReminderRowsModel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class NotificationCenter;
class SettingsStore;

// The delete-reminders screen: every stored reminder, highest number first, also one
// left without a name (which no list shows and no notification uses); a tap on a
// row's icon chooses that reminder and takes its row away; SAVE removes the chosen
// reminders, closes the gaps they leave in the position map and, when something was
// deleted, asks for the coming days to be re-armed. The close button deletes nothing.
class DeleteRemindersViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT)
public:
    explicit DeleteRemindersViewModel(QObject *parent = nullptr);
    DeleteRemindersViewModel(SettingsStore *store, NotificationCenter *center, QObject *parent = nullptr);

    QAbstractListModel *rows() { return &m_rows; }
    ReminderRowsModel &rowsModel() { return m_rows; }
    QList<int> chosen() const { return m_chosen; }

    // The screen came on screen: no row chosen yet.
    Q_INVOKABLE void appear();
    // A row's icon: publishes the tap as the row does ("delete_reminders_count" and
    // "delete_reminders") and chooses the reminder; a second tap changes nothing.
    Q_INVOKABLE void iconTapped(int number);
    // SAVE; the screen then closes.
    Q_INVOKABLE void deleteChosenReminders();
    Q_INVOKABLE void closeWithoutDeleting();

signals:
    void dismissRequested();

private:
    SettingsStore *m_store;
    NotificationCenter *m_center;
    ReminderRowsModel m_rows;
    QList<int> m_chosen;
    QHash<int, int> m_tapCounts;
};
