#include "screens/prayer_times/PrayerRowsModel.h"

#include "engine/PrayerAthanSettings.h"
#include "notifications/AthanKeys.h"
#include "platform/AppStorage.h"

#include <algorithm>

namespace {
constexpr const char *kWords[6] = {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "ishaa"};
constexpr const char *kNames[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
} // namespace

PrayerRowsModel::PrayerRowsModel(QObject *parent) : QAbstractListModel(parent)
{
    for (int i = 0; i < 6; ++i) {
        m_rows[size_t(i)].name = QString::fromLatin1(kNames[i]);
        m_icons[size_t(i)] = new AppStorage(AthanKeys::ImageVolume.at(QString::fromLatin1(kWords[i])), this);
        connect(m_icons[size_t(i)], &AppStorage::valueChanged, this,
                [this, i] { emit dataChanged(index(i), index(i), {IconRole}); });
    }
    constexpr int kNoonRow = 2;
    m_jumuahIcon = new AppStorage(AthanKeys::ImageVolume.at(QStringLiteral("jumuah")), this);
    connect(m_jumuahIcon, &AppStorage::valueChanged, this,
            [this] { emit dataChanged(index(kNoonRow), index(kNoonRow), {IconRole}); });
}

int PrayerRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 6;
}

QString PrayerRowsModel::icon(int i) const
{
    if (PrayerAthanSettings::isJumuah(i, m_date))
        return PrayerAthanSettings::valuesOn(i, m_date).icon;
    return m_icons.at(size_t(i))->toString();
}

void PrayerRowsModel::setDate(const QDate &date)
{
    if (date == m_date)
        return;
    m_date = date;
    emit dataChanged(index(0), index(5), {IconRole});
}

QVariant PrayerRowsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= 6)
        return {};
    const Row &r = m_rows[size_t(index.row())];
    switch (role) {
    case NameRole: return r.name;
    case TimeRole: return r.time;
    case FontRole: return r.font;
    case OpacityRole: return std::clamp(r.opacity, 0.0, 1.0);
    case TimeLeftRole: return r.timeLeft;
    case IconRole: return icon(index.row());
    case MaghribRole: return index.row() == 4;
    default: return {};
    }
}

QHash<int, QByteArray> PrayerRowsModel::roleNames() const
{
    return {{NameRole, "name"}, {TimeRole, "time"}, {FontRole, "rowFont"}, {OpacityRole, "rowOpacity"},
            {TimeLeftRole, "timeLeft"}, {IconRole, "icon"}, {MaghribRole, "maghrib"}};
}

void PrayerRowsModel::setRows(const std::array<Row, 6> &rows)
{
    for (int i = 0; i < 6; ++i) {
        if (m_rows[size_t(i)] == rows[size_t(i)])
            continue;
        m_rows[size_t(i)] = rows[size_t(i)];
        emit dataChanged(index(i), index(i), {NameRole, TimeRole, FontRole, OpacityRole, TimeLeftRole});
    }
}
