#include "world_cities/AddCitiesViewModel.h"

#include "engine/DarkModeManager.h"
#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "platform/AppStorage.h"
#include "platform/LogCategories.h"
#include "platform/SettingsChanges.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "world_cities/WorldCityKeys.h"

#include <QDebug>

QHash<int, QByteArray> RecentWorldCitiesModel::roleNames() const
{
    return {{NumberRole, "number"}, {CityNameRole, "cityName"}};
}

QVariant RecentWorldCitiesModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const auto &row = m_rows.at(index.row());
    return role == NumberRole ? QVariant(row.first) : role == CityNameRole ? QVariant(row.second) : QVariant();
}

void RecentWorldCitiesModel::setRows(const QList<QPair<int, QString>> &rows)
{
    replaceRows(m_rows, rows);
}

void RecentWorldCitiesModel::removeNumber(int number)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).first == number) {
            beginRemoveRows(QModelIndex(), i, i);
            m_rows.removeAt(i);
            endRemoveRows();
            emit countChanged();
            return;
        }
    }
}

AddCitiesViewModel::AddCitiesViewModel(QObject *parent, SettingsStore *store)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_results(this)
    , m_recents(this)
    , m_recentIndex(new AppStorage(WorldCityKeys::RecentIndex, this, m_store))
{
    m_alertTimer.setSingleShot(true);
    m_alertTimer.setInterval(kAlertMs);
    connect(&m_alertTimer, &QTimer::timeout, this, &AddCitiesViewModel::dismissAlert);
    connect(m_recentIndex, &AppStorage::valueChanged, this, &AddCitiesViewModel::rebuildRecents);
}

bool AddCitiesViewModel::showRecent() const
{
    return WorldCitySlots(m_store).count() >= 3;
}

void AddCitiesViewModel::appear()
{
    Keys::KeyDetectedLanguage.write(QStringLiteral("city_name"), m_store);
    rebuildRecents();
    DarkModeManager().updateScheduledDarkMode();
}

void AddCitiesViewModel::rebuildRecents()
{
    WorldCitySlots record(m_store);
    QList<QPair<int, QString>> rows;
    for (int number : record.recentNumbers()) {
        if (const std::optional<WorldCity> city = record.recentCity(number))
            rows.append({number, city->name});
    }
    m_recents.setRows(rows);
    emit recentsChanged();
}

void AddCitiesViewModel::setEnterNameCity(const QString &text)
{
    // The return key ends the typing; the text stays as it was.
    if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return;
    if (text == m_enterNameCity)
        return;
    m_enterNameCity = text;
    CitiesController &cities = CitiesController::sharedCitiesController();
    if (text.isEmpty())
        m_results.clear();
    else
        m_results.search(text, cities);
    emit enterNameCityChanged();
}

void AddCitiesViewModel::setFieldActive(bool active)
{
    if (m_fieldActive == active)
        return;
    m_fieldActive = active;
    emit fieldActiveChanged();
}

bool AddCitiesViewModel::accepting() const
{
    return !m_sinceAccepted.isValid() || m_sinceAccepted.elapsed() >= kQuietMs;
}

void AddCitiesViewModel::refuse(const char *messageKey, const QString &cityName)
{
    m_alertMessageKey = QString::fromLatin1(messageKey);
    m_alertCityName = cityName;
    m_alertShown = true;
    emit alertChanged();
    m_alertTimer.start();
}

void AddCitiesViewModel::accepted(SettingsChanges &addition)
{
    m_sinceAccepted.start();
    WorldCityKeys::AddedSignal.write(true, addition);
    m_store->write(addition);
    emit dismissRequested();
}

WorldCity AddCitiesViewModel::cityFromSearch(const Cities &row)
{
    WorldCity city;
    city.name = row.city_name;
    city.countryCode = row.country_code;
    city.latitude = row.latitude;
    city.longitude = row.longitude;
    CitiesController &cities = CitiesController::sharedCitiesController();
    city.altitude = cities.getAltitude(row.latitude, 0.0, row.longitude, 0.0);
    cities.getNearbyCity(row.latitude, 0.0, row.longitude, 0.0);
    city.timeZone = cities.timezone();
    if (const std::optional<double> offset = LocationDataManager::utcOffsetHours(city.timeZone))
        city.utcOffset = *offset;
    else
        city.utcOffset = cities.getUtcOffset(row.latitude, 0.0, row.longitude, 0.0);
    return city;
}

bool AddCitiesViewModel::selectResult(int row)
{
    if (!accepting())
        return false;
    const std::optional<Cities> found = m_results.cityAt(row);
    if (!found)
        return false;
    WorldCitySlots record(m_store);
    if (record.isDuplicate(found->latitude, found->longitude)) {
        refuse(kAlreadyAdded, found->city_name);
        return false;
    }
    const WorldCity city = cityFromSearch(*found);
    // The recent entry, the slot with its count and place in the list, and the signal that
    // the list has a city more are one commit; a city refused writes nothing.
    SettingsChanges addition(*m_store);
    WorldCityKeys::CalculationProgress.write(true, addition);
    record.addRecentCity(addition, city);
    if (!record.appendCity(addition, city, true)) {
        refuse(kNoSlotLeft, city.name);
        return false;
    }
    qCInfo(lcLocation).noquote() << QStringLiteral("World city saved: %1 (%2) %3, %4, zone %5")
                                        .arg(city.name, city.countryCode, QString::number(city.latitude),
                                             QString::number(city.longitude), city.timeZone);
    accepted(addition);
    return true;
}

bool AddCitiesViewModel::selectRecentCity(int number)
{
    if (!accepting())
        return false;
    WorldCitySlots record(m_store);
    std::optional<WorldCity> city = record.recentCity(number);
    if (!city)
        return false;
    if (record.isDuplicate(city->latitude, city->longitude)) {
        refuse(kAlreadyAdded, city->name);
        return false;
    }
    if (city->timeZone.isEmpty()) {
        CitiesController &cities = CitiesController::sharedCitiesController();
        cities.getNearbyCity(city->latitude, 0.0, city->longitude, 0.0);
        city->timeZone = cities.timezone();
    }
    SettingsChanges addition(*m_store);
    if (!record.appendCity(addition, *city, false)) {
        refuse(kNoSlotLeft, city->name);
        return false;
    }
    accepted(addition);
    return true;
}

void AddCitiesViewModel::removeRecentCity(int number)
{
    WorldCitySlots(m_store).removeRecentCity(number);
    m_recents.removeNumber(number);
}

void AddCitiesViewModel::dismissAlert()
{
    m_alertTimer.stop();
    if (!m_alertShown)
        return;
    m_alertShown = false;
    emit alertChanged();
}
