/*
 * Holds the recent places as ready-made texts for a list in the interface. Loading looks up each
 * country name once and keeps it in the row, so data() only reads stored strings and never touches
 * the database. Rows are removed by slot number, which stays the same while row positions shift.
 */
#include "location/RecentLocationsModel.h"

#include "location/CitiesController.h"
#include "location/CitySearchModel.h"
#include "location/RecentLocations.h"

QVariant RecentLocationsModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case SlotRole:
        return row.slot;
    case CityTextRole:
        return row.city;
    case CountryTextRole:
        return row.country;
    case PlaceTextRole:
        if (row.city.isEmpty())
            return row.country;
        if (row.country.isEmpty())
            return row.city;
        return CitySearchModel::joinNames(row.city, row.country);
    default:
        return {};
    }
}

QHash<int, QByteArray> RecentLocationsModel::roleNames() const
{
    return {
        {SlotRole, "slot"},
        {CityTextRole, "cityText"},
        {CountryTextRole, "countryText"},
        {PlaceTextRole, "placeText"},
    };
}

void RecentLocationsModel::load(const QList<RecentPlace> &places, CitiesController &countries)
{
    QList<Row> rows;
    rows.reserve(places.size());
    for (const RecentPlace &place : places) {
        Row row;
        row.slot = place.slot;
        row.city = place.city;
        // A place without a country code gets no lookup: its country text stays empty, and
        // PlaceTextRole then shows the city alone.
        if (!place.countryCode.isEmpty())
            row.country = countries.getCountryName(place.countryCode, QLocale());
        rows.append(row);
    }
    replaceRows(m_rows, std::move(rows));
}

void RecentLocationsModel::removeSlot(int slot)
{
    bool removed = false;
    // From the end, so that a removal does not shift the rows still to be checked.
    for (int i = int(m_rows.size()) - 1; i >= 0; --i) {
        if (m_rows.at(i).slot != slot)
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        m_rows.removeAt(i);
        endRemoveRows();
        removed = true;
    }
    // One signal after the whole pass, and none when no row had this slot.
    if (removed)
        emit countChanged();
}

QList<int> RecentLocationsModel::slotNumbers() const
{
    QList<int> numbers;
    for (const Row &row : m_rows)
        numbers.append(row.slot);
    return numbers;
}
