#include "world_cities/WorldCityCardsModel.h"

#include "engine/ClockTextFormat.h"
#include "engine/EffectiveOffset.h"
#include "location/CitiesController.h"
#include "platform/AppStorage.h"
#include "platform/Clock.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "world_cities/WorldCityKeys.h"
#include "world_cities/WorldCitySlots.h"

WorldCityCardsModel::WorldCityCardsModel(QObject *parent, SettingsStore *store)
    : CountedListModel(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_homeRefresh(new AppStorage(Keys::PermissionAutoRefreshHomeValue, this, m_store))
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &WorldCityCardsModel::tick);
    connect(m_homeRefresh, &AppStorage::valueChanged, this, [this] {
        if (m_active)
            recompute();
    });
}

QHash<int, QByteArray> WorldCityCardsModel::roleNames() const
{
    return {
        {SlotRole, "slot"},
        {CityNameRole, "cityName"},
        {HoursNumberRole, "hoursNumber"},
        {HoursNumberMsgRole, "hoursNumberMsg"},
        {ShowHoursNumberRole, "showHoursNumber"},
        {TimeNowFormatRole, "timeNowFormat"},
        {PrayerNowRole, "prayerNow"},
        {PrayerTimeNowRole, "prayerTimeNow"},
        {TimesRole, "times"},
        {CurrentIndexRole, "currentIndex"},
        {SignRole, "sign"},
        {CountdownRole, "countdown"},
        {ExpandedRole, "expanded"},
    };
}

QVariant WorldCityCardsModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const Row &row = m_rows.at(index.row());
    const WorldCityCardState &s = row.state;
    switch (role) {
    case SlotRole: return s.slot;
    case CityNameRole: return s.cityName;
    case HoursNumberRole: return s.hoursNumber;
    case HoursNumberMsgRole: return s.hoursNumberMsg;
    case ShowHoursNumberRole: return s.showHoursNumber;
    case TimeNowFormatRole: return s.timeNowFormat;
    case PrayerNowRole: return s.prayerNow;
    case PrayerTimeNowRole: return s.prayerTimeNow;
    case TimesRole: return QStringList(s.times.begin(), s.times.end());
    case CurrentIndexRole: return int(s.current);
    case SignRole: return s.sign;
    case CountdownRole: return row.countdown;
    case ExpandedRole: return row.expanded;
    default: return {};
    }
}

void WorldCityCardsModel::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    if (active) {
        recompute();
        m_timer.start();
    } else {
        m_timer.stop();
    }
    emit activeChanged();
}

WorldCityContext WorldCityCardsModel::context() const
{
    WorldCityContext c;
    c.settings = PrayerCalculation::storedInput(m_store);
    c.userOffsetHours = EffectiveOffset::ofStoredPlace(m_store);
    c.languageIndex = Keys::LanguageIndex.read(m_store);
    c.twelveHour = ClockTextFormat::twelveHourShown(m_store);
    return c;
}

WorldCityCardsModel::Row WorldCityCardsModel::makeRow(int slot) const
{
    WorldCitySlots record(m_store);
    Row row;
    row.city = record.city(slot).value_or(WorldCity());
    row.zone = record.zoneOfSlot(slot);
    CitiesController &cities = CitiesController::sharedCitiesController();
    row.method = cities.getCalcMethodUseCities(row.city.name, row.city.countryCode);
    if (row.method.isEmpty())
        row.method = cities.getCalcMethodUseCountries(row.city.countryCode);
    row.expanded = WorldCityKeys::DisplayPrayerTimes.at(slot).read(m_store) != 0;
    row.state.slot = slot;
    return row;
}

void WorldCityCardsModel::computeRow(Row &row, const QDateTime &now, const WorldCityContext &context) const
{
    row.state = WorldCitiesManager::cardState(row.state.slot, row.city, row.zone, row.method, now, context);
    row.countdown = WorldCitiesManager::countdownText(row.state, now);
}

void WorldCityCardsModel::setSlots(const QList<int> &slotList)
{
    WorldCitySlots record(m_store);
    QList<Row> rows;
    const QDateTime now = Clock::instance().now();
    const WorldCityContext c = context();
    for (int slot : slotList) {
        if (!record.city(slot))
            continue;
        Row row = makeRow(slot);
        computeRow(row, now, c);
        rows.append(row);
    }
    replaceRows(m_rows, rows);
    m_computedMinute = now.toSecsSinceEpoch() / 60;
}

QList<int> WorldCityCardsModel::slotList() const
{
    QList<int> result;
    for (const Row &row : m_rows)
        result.append(row.state.slot);
    return result;
}

void WorldCityCardsModel::recompute()
{
    const QDateTime now = Clock::instance().now();
    const WorldCityContext c = context();
    for (Row &row : m_rows)
        computeRow(row, now, c);
    m_computedMinute = now.toSecsSinceEpoch() / 60;
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

void WorldCityCardsModel::tick()
{
    const QDateTime now = Clock::instance().now();
    // Every zone's offset is a whole number of minutes, so all the cities' clocks turn
    // their minute together.
    if (now.toSecsSinceEpoch() / 60 != m_computedMinute) {
        recompute();
        return;
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        Row &row = m_rows[i];
        const QString text = WorldCitiesManager::countdownText(row.state, now);
        if (text != row.countdown) {
            row.countdown = text;
            emit dataChanged(index(i), index(i), {CountdownRole});
        }
    }
}

void WorldCityCardsModel::moveRow(int from, int to)
{
    if (from < 0 || from >= m_rows.size() || to < 0 || to >= m_rows.size() || from == to)
        return;
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), to > from ? to + 1 : to);
    m_rows.move(from, to);
    endMoveRows();
}

void WorldCityCardsModel::removeSlot(int slot)
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).state.slot == slot) {
            beginRemoveRows(QModelIndex(), i, i);
            m_rows.removeAt(i);
            endRemoveRows();
            emit countChanged();
            return;
        }
    }
}

void WorldCityCardsModel::setExpanded(int row, bool expanded)
{
    if (row < 0 || row >= m_rows.size())
        return;
    Row &r = m_rows[row];
    WorldCityKeys::DisplayPrayerTimes.at(r.state.slot).write(expanded ? 1 : 0, m_store);
    if (r.expanded != expanded) {
        r.expanded = expanded;
        emit dataChanged(index(row), index(row), {ExpandedRole});
    }
}

const WorldCityCardState *WorldCityCardsModel::stateAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows.at(row).state : nullptr;
}

QString WorldCityCardsModel::countdownAt(int row) const
{
    return row >= 0 && row < m_rows.size() ? m_rows.at(row).countdown : QString();
}
