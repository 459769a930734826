#include "location/CitySearchModel.h"

#include "location/CitiesController.h"

#include <QHash>
#include <QLocale>

QVariant CitySearchModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const Row &row = m_rows.at(index.row());
    switch (role) {
    case CityNameRole:
        return row.city.city_name;
    case CountryNameRole:
        return row.countryName;
    case LatitudeRole:
        return row.city.latitude;
    case LongitudeRole:
        return row.city.longitude;
    case CityLineRole:
        return joinNames(row.city.city_name, row.countryName);
    case LatitudeTextRole:
        return shortestText(row.city.latitude);
    case LongitudeTextRole:
        return shortestText(row.city.longitude);
    case CoordinateLineRole:
        return coordinateLine(qtTrId("LATITUDE"), shortestText(row.city.latitude), qtTrId("LONGITUDE"),
                              shortestText(row.city.longitude));
    default:
        return {};
    }
}

QHash<int, QByteArray> CitySearchModel::roleNames() const
{
    return {
        {CityNameRole, "cityName"},
        {CountryNameRole, "countryName"},
        {LatitudeRole, "latitude"},
        {LongitudeRole, "longitude"},
        {CityLineRole, "cityLine"},
        {LatitudeTextRole, "latitudeText"},
        {LongitudeTextRole, "longitudeText"},
        {CoordinateLineRole, "coordinateLine"},
    };
}

void CitySearchModel::setCities(const QList<Cities> &cities, CitiesController &countries)
{
    QHash<QString, QString> countryNames;
    QList<Row> rows;
    rows.reserve(cities.size());
    for (const Cities &city : cities) {
        auto known = countryNames.constFind(city.country_code);
        if (known == countryNames.constEnd())
            known = countryNames.insert(city.country_code, countries.getCountryName(city.country_code));
        rows.append({city, *known});
    }
    replaceRows(m_rows, std::move(rows));
}

void CitySearchModel::search(const QString &text, CitiesController &cities)
{
    setCities(cities.searchCities(text), cities);
    setNothingFound(m_rows.isEmpty() && !text.trimmed().isEmpty());
}

void CitySearchModel::clear()
{
    if (!m_rows.isEmpty())
        replaceRows(m_rows, {});
    setNothingFound(false);
}

void CitySearchModel::setNothingFound(bool nothing)
{
    if (nothing == m_nothingFound)
        return;
    m_nothingFound = nothing;
    emit nothingFoundChanged();
}

std::optional<Cities> CitySearchModel::cityAt(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return std::nullopt;
    return m_rows.at(row).city;
}

QString CitySearchModel::shortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString CitySearchModel::coordinateLine(const QString &latitudeLabel, const QString &latitude,
                                       const QString &longitudeLabel, const QString &longitude)
{
    // The line reads in the direction of its labels, whatever the locale says.
    const bool rightToLeft = latitudeLabel.isRightToLeft();
    // An Arabic letter mark ahead of each number, as Arabic number formats write a minus:
    // the sign stays ahead of the digits in the line's reading order ("-95.5" reads minus
    // first, drawn right of "95.5"), whatever precedes the number.
    const QString mark = rightToLeft ? QStringLiteral("\u061C") : QString();
    const QString separator = rightToLeft ? QStringLiteral("، ") : QStringLiteral(", ");
    return latitudeLabel + QStringLiteral(": ") + mark + latitude + separator + longitudeLabel + QStringLiteral(": ")
        + mark + longitude;
}

QString CitySearchModel::joinNames(const QString &first, const QString &second)
{
    const auto arabic = [](const QString &text) {
        for (const QChar c : text) {
            if (c.script() == QChar::Script_Arabic && c.isLetter())
                return true;
        }
        return false;
    };
    if (!arabic(first) && !arabic(second))
        return first + QStringLiteral(", ") + second;
    // A right-to-left mark ahead of a name that starts left to right: the line would
    // otherwise take its direction from that name and show the country first.
    const QString mark = first.isRightToLeft() ? QString() : QStringLiteral("\u200F");
    return mark + first + QStringLiteral("، ") + second;
}
