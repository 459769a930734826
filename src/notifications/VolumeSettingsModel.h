#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The seven rows of the athan settings sheet, Fajr, Dhuhr, Asr, Maghrib, Ishaa, Jumu'ah
// and Sunrise, with each prayer's keys and its stored mode and athan sound. Follows every
// change of those keys, whoever writes them, so the rows redraw at once.
class VolumeSettingsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    enum Role { PrayerNameRole = Qt::UserRole + 1, KeyModeRole, KeyImageRole, ModeVolumeRole, ValueAthanRole };

    explicit VolumeSettingsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Row
    {
        QString prayerName;
        QString keyMode;
        QString keyImage;
        AppStorage *mode = nullptr;
        AppStorage *athan = nullptr;  // none for Sunrise
    };
    QList<Row> m_rows;
};
