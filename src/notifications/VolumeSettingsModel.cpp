#include "notifications/VolumeSettingsModel.h"

#include "notifications/AthanKeys.h"
#include "platform/AppStorage.h"

VolumeSettingsModel::VolumeSettingsModel(QObject *parent) : QAbstractListModel(parent)
{
    struct Entry
    {
        const char *name;
        const Setting<QString> *mode;
        const char *word;
        const char *athanWord;  // nullptr: no athan sound
    };
    const Entry entries[] = {
        {"Fajr", &AthanKeys::FajrModeVolume, "fajr", "fajr"},
        {"Dhuhr", &AthanKeys::DhuhrModeVolume, "dhuhr", "dhuhr"},
        {"Asr", &AthanKeys::AsrModeVolume, "asr", "asr"},
        {"Maghrib", &AthanKeys::MaghribModeVolume, "maghrib", "maghrib"},
        {"Ishaa", &AthanKeys::IshaaModeVolume, "ishaa", "ishaa"},
        {"Jumu'ah", &AthanKeys::JumuahModeVolume, "jumuah", "jumuha"},
        {"Sunrise", &AthanKeys::SunriseModeVolume, "sunrise", nullptr},
    };
    for (const Entry &e : entries) {
        Row row;
        row.prayerName = QString::fromUtf8(e.name);
        row.keyMode = e.mode->key;
        row.keyImage = AthanKeys::ImageVolume.at(QString::fromLatin1(e.word)).key;
        row.mode = new AppStorage(*e.mode, this);
        if (e.athanWord)
            row.athan = new AppStorage(AthanKeys::ChooseAthan.at(QString::fromLatin1(e.athanWord)), this);
        const int i = int(m_rows.size());
        auto refresh = [this, i] { emit dataChanged(index(i), index(i), {ModeVolumeRole, ValueAthanRole}); };
        connect(row.mode, &AppStorage::valueChanged, this, refresh);
        if (row.athan)
            connect(row.athan, &AppStorage::valueChanged, this, refresh);
        m_rows.append(row);
    }
}

int VolumeSettingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant VolumeSettingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case PrayerNameRole: return row.prayerName;
    case KeyModeRole: return row.keyMode;
    case KeyImageRole: return row.keyImage;
    case ModeVolumeRole: return row.mode->toString();
    case ValueAthanRole: return row.athan ? row.athan->toString() : QString();
    default: return {};
    }
}

QHash<int, QByteArray> VolumeSettingsModel::roleNames() const
{
    return {{PrayerNameRole, "prayerName"}, {KeyModeRole, "keyMode"}, {KeyImageRole, "keyImage"},
            {ModeVolumeRole, "modeVolume"}, {ValueAthanRole, "valueAthan"}};
}
