#pragma once

#include "components/CountedListModel.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class CitiesController;
struct RecentPlace;

// The recent places listed on the location screen, newest first: one row per slot that
// RecentLocations lists, each with the texts of its line.
class RecentLocationsModel : public CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the location screen")
public:
    enum Role {
        SlotRole = Qt::UserRole + 1,
        CityTextRole,
        CountryTextRole,
        // The line as shown: "Paris, France"; the country alone when the place had no
        // city name, the city alone when its country is unknown.
        PlaceTextRole,
    };

    using CountedListModel::CountedListModel;

    int count() const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Lists the given places in this order, the country names from `countries`.
    void load(const QList<RecentPlace> &places, CitiesController &countries);
    // Takes the rows of a slot off the list.
    void removeSlot(int slot);
    QList<int> slotNumbers() const;

private:
    struct Row
    {
        int slot = 0;
        QString city;
        QString country;
    };
    QList<Row> m_rows;
};
