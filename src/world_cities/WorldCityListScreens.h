#pragma once

#include "world_cities/WorldCityCardsModel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class SettingsStore;

// The reorder screen: the cards in the user's order; a drag moves one card, SAVE stores
// the whole order as shown.
class ChangeOrderWorldCitiesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldCityCardsModel *cards READ cards CONSTANT)
    Q_PROPERTY(int draggingRow READ draggingRow WRITE setDraggingRow NOTIFY draggingRowChanged)
public:
    explicit ChangeOrderWorldCitiesViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    WorldCityCardsModel *cards() { return &m_cards; }
    int draggingRow() const { return m_draggingRow; }
    void setDraggingRow(int row);

    // The list position a drag of `dy` (down positive) from position `from` ends at: one
    // position per row height, rounded half away from zero, held inside the list.
    static int dropPosition(int from, double dy, double rowHeight, int count);

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // The end of a drag of the card at `row`.
    Q_INVOKABLE void dropRow(int row, double dy, double rowHeight);
    // Stores the order shown; the main view then shows the world-cities tab.
    Q_INVOKABLE void saveOrder();
    Q_INVOKABLE QList<int> shownSlots() const { return m_cards.slotList(); }

signals:
    void draggingRowChanged();

private:
    SettingsStore *m_store;
    WorldCityCardsModel m_cards;
    int m_draggingRow = -1;
};

// The delete screen: every saved city as a card with a cross; a cross takes the card
// off the list, SAVE removes the marked cities.
class DeleteWorldCitiesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldCityCardsModel *cards READ cards CONSTANT)
public:
    explicit DeleteWorldCitiesViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    WorldCityCardsModel *cards() { return &m_cards; }
    QList<int> marked() const { return m_marked; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void selectWorldCityForDeletion(int row);
    // Removes the marked cities; the main view then shows the world-cities tab.
    Q_INVOKABLE void saveWorldCityDeletion();
    Q_INVOKABLE void closeDeleteWorldCities();

private:
    SettingsStore *m_store;
    WorldCityCardsModel m_cards;
    QList<int> m_marked;
};
