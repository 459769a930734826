#pragma once

#include "world_cities/WorldCityCardsModel.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class SettingsStore;

// The world-cities tab: the saved cities in the user's order as cards, the add, delete
// and reorder screens it presents, and the alert when there is nothing to delete.
class WorldCitiesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WorldCityCardsModel *cards READ cards CONSTANT)
    Q_PROPERTY(bool addOpen READ addOpen WRITE setAddOpen NOTIFY screensChanged)
    Q_PROPERTY(bool deleteOpen READ deleteOpen WRITE setDeleteOpen NOTIFY screensChanged)
    Q_PROPERTY(bool reorderOpen READ reorderOpen WRITE setReorderOpen NOTIFY screensChanged)
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    Q_PROPERTY(QString alertTitle READ alertTitle NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage NOTIFY alertChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    static constexpr int kAlertMs = 3000;

    explicit WorldCitiesViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    WorldCityCardsModel *cards() { return &m_cards; }
    bool addOpen() const { return m_addOpen; }
    void setAddOpen(bool open);
    bool deleteOpen() const { return m_deleteOpen; }
    void setDeleteOpen(bool open);
    bool reorderOpen() const { return m_reorderOpen; }
    void setReorderOpen(bool open);
    bool alertShown() const { return m_alertShown; }
    QString alertTitle() const { return m_alertTitle; }
    QString alertMessage() const { return m_alertMessage; }
    bool shown() const { return m_shown; }

    // The tab came into view / went out of view.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // The menu's "Delete": the delete screen, or an alert when no city is saved.
    Q_INVOKABLE void deleteCities();
    // The menu's reorder entry (only when there are two cities or more to order).
    Q_INVOKABLE void changeOrder();
    Q_INVOKABLE void dismissAlert();
    Q_INVOKABLE void toggleExpanded(int row);
    // Any tap on the tab closes the Hijri correction panel of the prayer-times tab.
    Q_INVOKABLE void resetHijriPanelFlag();
    // The list anew from the stored order (after a screen over the tab changed it).
    Q_INVOKABLE void reload();

signals:
    void screensChanged();
    void alertChanged();
    void shownChanged();

private:
    void addedSignal();

    SettingsStore *m_store;
    WorldCityCardsModel m_cards;
    AppStorage *m_added;
    AppStorage *m_timeFormat;
    QTimer m_alertTimer;
    bool m_addOpen = false;
    bool m_deleteOpen = false;
    bool m_reorderOpen = false;
    bool m_alertShown = false;
    QString m_alertTitle;
    QString m_alertMessage;
    bool m_shown = false;
};
