#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <array>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The six rows of the prayer list, Fajr, Sunrise, Dhuhr, Asr, Maghrib and Ishaa: name
// (a localisation key), clock text, font, opacity, time left and the athan-mode icon,
// which follows the prayer's "image_volume_" key as it changes; on a Friday the noon
// row is Jumu'ah and shows the icon of the Jumu'ah mode, the one its athan follows.
class PrayerRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by PrayerTimesViewModel")
public:
    enum Role { NameRole = Qt::UserRole + 1, TimeRole, FontRole, OpacityRole, TimeLeftRole, IconRole, MaghribRole };

    struct Row
    {
        QString name;
        QString time;
        QString font;
        double opacity = 0.0;  // 10.0 marks the row; drawn clamped to 0..1
        QString timeLeft;      // "H:M" in the marked row, empty elsewhere
        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit PrayerRowsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const Row &row(int i) const { return m_rows.at(size_t(i)); }
    QString icon(int i) const;
    void setRows(const std::array<Row, 6> &rows);
    // The day the rows show, on the place's calendar; it decides the noon row's icon.
    void setDate(const QDate &date);

private:
    std::array<Row, 6> m_rows;
    std::array<AppStorage *, 6> m_icons{};
    AppStorage *m_jumuahIcon = nullptr;
    QDate m_date;
};
