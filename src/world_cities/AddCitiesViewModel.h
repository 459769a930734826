#pragma once

#include "location/CitySearchModel.h"
#include "components/CountedListModel.h"
#include "world_cities/WorldCitySlots.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class SettingsChanges;
class SettingsStore;

// The recently added world cities, newest first: roles "number" and "cityName".
class RecentWorldCitiesModel : public CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the add-a-world-city screen")
public:
    enum Role { NumberRole = Qt::UserRole + 1, CityNameRole };
    using CountedListModel::CountedListModel;

    int count() const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setRows(const QList<QPair<int, QString>> &rows);
    void removeNumber(int number);

private:
    QList<QPair<int, QString>> m_rows;
};

// The add-a-world-city screen: a search of the cities database and the recent cities.
// A tap decides at once: a city already saved (same coordinates) shows the alert; any
// other is saved as the last world city and the screen closes. Further taps in the next
// few seconds (a double click) add nothing. A city that no slot number is left for (a
// damaged file holds a slot at the top of int) shows an alert that says so, and nothing
// is written.
class AddCitiesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString enterNameCity READ enterNameCity WRITE setEnterNameCity NOTIFY enterNameCityChanged)
    Q_PROPERTY(CitySearchModel *results READ results CONSTANT)
    Q_PROPERTY(RecentWorldCitiesModel *recents READ recents CONSTANT)
    Q_PROPERTY(bool showRecent READ showRecent NOTIFY recentsChanged)
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    Q_PROPERTY(QString alertCityName READ alertCityName NOTIFY alertChanged)
    // The alert's text: kAlreadyAdded or kNoSlotLeft, with the city's name for its %1.
    Q_PROPERTY(QString alertMessageKey READ alertMessageKey NOTIFY alertChanged)
    Q_PROPERTY(bool fieldActive READ fieldActive WRITE setFieldActive NOTIFY fieldActiveChanged)
public:
    static constexpr int kAlertMs = 3000;
    // The texts of the alert.
    static constexpr char kAlreadyAdded[] = QT_TRID_NOOP("ALREADY_USED_WORLD_CITY");
    static constexpr char kNoSlotLeft[] = QT_TRID_NOOP("WORLD_CITY_NO_SLOT_LEFT");
    // How long after an accepted tap further taps are ignored.
    static constexpr int kQuietMs = 3000;

    explicit AddCitiesViewModel(QObject *parent = nullptr, SettingsStore *store = nullptr);

    QString enterNameCity() const { return m_enterNameCity; }
    void setEnterNameCity(const QString &text);
    CitySearchModel *results() { return &m_results; }
    RecentWorldCitiesModel *recents() { return &m_recents; }
    bool showRecent() const;
    bool alertShown() const { return m_alertShown; }
    QString alertCityName() const { return m_alertCityName; }
    QString alertMessageKey() const { return m_alertMessageKey; }
    bool fieldActive() const { return m_fieldActive; }
    void setFieldActive(bool active);

    Q_INVOKABLE void appear();
    // Returns true when the city was saved (the screen then closes).
    Q_INVOKABLE bool selectResult(int row);
    Q_INVOKABLE bool selectRecentCity(int number);
    Q_INVOKABLE void removeRecentCity(int number);
    Q_INVOKABLE void dismissAlert();

    // The database row's zone, altitude and offset for a city found by the search.
    static WorldCity cityFromSearch(const Cities &row);

signals:
    void enterNameCityChanged();
    void recentsChanged();
    void alertChanged();
    void fieldActiveChanged();
    void dismissRequested();

private:
    bool accepting() const;
    void refuse(const char *messageKey, const QString &cityName);
    // Commits the addition with the signal that the list has a city more.
    void accepted(SettingsChanges &addition);
    void rebuildRecents();

    SettingsStore *m_store;
    QString m_enterNameCity;
    CitySearchModel m_results;
    RecentWorldCitiesModel m_recents;
    AppStorage *m_recentIndex;
    QTimer m_alertTimer;
    QElapsedTimer m_sinceAccepted;
    bool m_alertShown = false;
    QString m_alertCityName;
    QString m_alertMessageKey;
    bool m_fieldActive = false;
};
