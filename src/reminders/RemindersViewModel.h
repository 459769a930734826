#pragma once

#include "reminders/ReminderRowsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class NotificationCenter;
class SettingsStore;

// The reminders tab: the stored reminders in the order of the position map, each with
// its on/off switch, the empty state while none exists, and the covers it opens (add
// form, edit form of one reminder, delete screen, reorder screen).
//
// It follows the store: a change of a reminder's keys or of the position map updates the
// rows; a change of the counter, of "is_updated_reminder" or of "count_on_off_reminders"
// (an add, an edit or delete, a switch) also asks for the seven-day save
// (weekSaveRequested), which the screen hands to the home refresh: it runs the save 3 s
// later and so re-arms the coming days with the re-arm request the change left.
class RemindersViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY rowsChanged)
    Q_PROPERTY(bool isClickedInAddReminders MEMBER m_addShown NOTIFY coversChanged)
    Q_PROPERTY(bool isClickedDeleteReminders MEMBER m_deleteShown NOTIFY coversChanged)
    Q_PROPERTY(bool isClickedChangeOrderReminders MEMBER m_reorderShown NOTIFY coversChanged)
    Q_PROPERTY(bool isEditShown MEMBER m_editShown NOTIFY coversChanged)
    Q_PROPERTY(bool isAlerted MEMBER m_alerted NOTIFY alertChanged)
    Q_PROPERTY(QString titleAlert READ titleAlert NOTIFY alertChanged)
    Q_PROPERTY(QString messageAlert READ messageAlert NOTIFY alertChanged)
public:
    explicit RemindersViewModel(QObject *parent = nullptr);
    // Tests give their own store and notification centre.
    RemindersViewModel(SettingsStore *store, NotificationCenter *center, QObject *parent = nullptr);

    QAbstractListModel *rows() { return &m_rows; }
    ReminderRowsModel &rowsModel() { return m_rows; }
    bool isEmpty() const { return m_rows.count() == 0; }
    bool addShown() const { return m_addShown; }
    bool deleteShown() const { return m_deleteShown; }
    bool reorderShown() const { return m_reorderShown; }
    bool editShown() const { return m_editShown; }
    bool isAlerted() const { return m_alerted; }
    QString titleAlert() const { return m_titleAlert; }
    QString messageAlert() const { return m_messageAlert; }

    // The tab came on screen.
    Q_INVOKABLE void appear();
    // The add icon: the form's sound keys and mode, then the add form.
    Q_INVOKABLE void addReminder();
    // The menu's "Delete": the delete screen, or an alert when nothing is stored.
    Q_INVOKABLE void deleteReminders();
    // The menu's reorder entry.
    Q_INVOKABLE void changeOrderReminders();
    // A tap on a row: that reminder in the edit form.
    Q_INVOKABLE void openEditor(int number);
    // A row's switch moved by the user.
    Q_INVOKABLE void setReminderOn(int number, bool on);
    // A cover closed itself.
    Q_INVOKABLE void coverClosed();
    Q_INVOKABLE void clearAlert();

    // Re-reads the rows from the store.
    void refresh();

signals:
    void rowsChanged();
    void coversChanged();
    void alertChanged();
    // The reminders changed: the coming days are to be saved and re-armed.
    void weekSaveRequested();

private:
    void storeChanged(const QString &key);
    void remindersChanged();

    SettingsStore *m_store;
    NotificationCenter *m_center;
    ReminderRowsModel m_rows;
    bool m_addShown = false;
    bool m_deleteShown = false;
    bool m_reorderShown = false;
    bool m_editShown = false;
    bool m_alerted = false;
    QString m_titleAlert;
    QString m_messageAlert;
    bool m_refreshQueued = false;
};
