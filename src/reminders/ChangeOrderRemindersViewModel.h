#pragma once

#include "reminders/ReminderRowsModel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SettingsStore;

// The reorder-reminders screen: the stored reminders in the order the list shows them;
// a drag moves one row up or down by whole rows; SAVE stores the order as shown, then
// the main view comes back on the reminders tab. The close button stores nothing.
class ChangeOrderRemindersViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractListModel *rows READ rows CONSTANT)
    // Number of the reminder being dragged; 0 while none is.
    Q_PROPERTY(int draggingNumber READ draggingNumber NOTIFY draggingChanged)
public:
    explicit ChangeOrderRemindersViewModel(QObject *parent = nullptr);
    explicit ChangeOrderRemindersViewModel(SettingsStore *store, QObject *parent = nullptr);

    QAbstractListModel *rows() { return &m_rows; }
    ReminderRowsModel &rowsModel() { return m_rows; }
    QList<int> order() const { return m_rows.numbers(); }
    int draggingNumber() const { return m_dragging; }
    bool hasMoved() const { return m_moved; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void dragChanged(int number);
    // The drag of `number` ended after `translation` points (positive downwards), over
    // rows `rowHeight` points apart as drawn.
    Q_INVOKABLE void dragEnded(int number, double translation, double rowHeight);
    // A row's icon, published as the delete screen's rows do; nothing here follows it.
    Q_INVOKABLE void iconTapped(int number);

    // Whole rows moved by a drag, half a row or more counting as one: the index, from 0 to
    // `count` (the slot behind the last row), of the row the dragged one goes in front of.
    // A row height that is not a positive number moves nothing.
    static int destinationIndex(int from, double translation, int count, double rowHeight);
    // The entry at `from` goes in front of the entry that stood at `to`: a move down ends
    // at `to` - 1, a move up at `to`.
    void moveNumber(int from, int to);

    // SAVE: the order as shown, then the main view on the reminders tab; a SAVE with
    // nothing moved only closes.
    Q_INVOKABLE void saveOrder();
    Q_INVOKABLE void closeAction();

signals:
    void draggingChanged();
    void dismissRequested();
    // The order was stored: the main view should show the reminders tab.
    void mainViewRequested();

private:
    SettingsStore *m_store;
    ReminderRowsModel m_rows;
    int m_dragging = 0;
    bool m_moved = false;
    QHash<int, int> m_tapCounts;
};
