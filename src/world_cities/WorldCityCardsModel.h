#pragma once

#include "components/CountedListModel.h"
#include "world_cities/WorldCitiesManager.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class SettingsStore;

// The cards of a list of world cities, one row per slot in the order given. While
// `active` (the screen is shown) one one-second timer moves every card's countdown and,
// when the minute turns, recomputes every card; nothing ticks otherwise. A change that
// moves prayer times (the home refresh counter) recomputes the cards at once.
class WorldCityCardsModel : public CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the world-city screens")
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    enum Role {
        SlotRole = Qt::UserRole + 1,
        CityNameRole,
        HoursNumberRole,
        HoursNumberMsgRole,
        ShowHoursNumberRole,
        TimeNowFormatRole,
        PrayerNowRole,
        PrayerTimeNowRole,
        TimesRole,        // the five times, Fajr .. Ishaa
        CurrentIndexRole, // 0 .. 4, -1 for none
        SignRole,
        CountdownRole,
        ExpandedRole,
    };

    explicit WorldCityCardsModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    int count() const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool active() const { return m_active; }
    void setActive(bool active);

    // The rows become these slots (those a card can show), computed for now.
    void setSlots(const QList<int> &slotNumbers);
    QList<int> slotList() const;
    // Every card computed anew (settings or the user's place may have changed).
    void recompute();
    // Moves the row at `from` to `to` (list positions after the move).
    void moveRow(int from, int to);
    // Removes the row of a slot.
    void removeSlot(int slot);
    void setExpanded(int row, bool expanded);

    const WorldCityCardState *stateAt(int row) const;
    QString countdownAt(int row) const;

    // One beat of the timer (tests drive it directly).
    void tick();

signals:
    void activeChanged();

private:
    struct Row
    {
        WorldCityCardState state;
        WorldCity city;
        QString zone;
        QString method;
        QString countdown;
        bool expanded = false;
    };
    Row makeRow(int slot) const;
    void computeRow(Row &row, const QDateTime &now, const WorldCityContext &context) const;
    WorldCityContext context() const;

    SettingsStore *m_store;
    // Raised by every change that moves prayer times (place, calculation settings).
    AppStorage *m_homeRefresh;
    QList<Row> m_rows;
    QTimer m_timer;
    bool m_active = false;
    qint64 m_computedMinute = -1;
};
