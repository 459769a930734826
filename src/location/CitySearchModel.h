#pragma once

#include "location/Cities.h"
#include "components/CountedListModel.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

class CitiesController;

// The rows of the manual city search: each city with its country's name and its
// coordinates, in the order the search gave them.
class CitySearchModel : public CountedListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the location screen")
    // The last search, of a text that is not blank, found no city: the list says so,
    // also for a text short enough to be looked for as a whole name only.
    Q_PROPERTY(bool nothingFound READ nothingFound NOTIFY nothingFoundChanged)
public:
    enum Role {
        CityNameRole = Qt::UserRole + 1,
        CountryNameRole,
        LatitudeRole,
        LongitudeRole,
        // "Paris, France"
        CityLineRole,
        // The shortest decimal texts that read back to the same numbers: "48.85341".
        LatitudeTextRole,
        LongitudeTextRole,
        // "Latitude: 48.85341, Longitude: 2.3488" in the interface's language.
        CoordinateLineRole,
    };

    using CountedListModel::CountedListModel;

    int count() const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Replaces the rows. Country names come from `countries` in the language column of
    // the last search ("key_detected_language"), whatever the interface's language, so
    // that a row names city and country in one language ("Le Caire, Égypte"); one query
    // per country however many of its cities are listed.
    void setCities(const QList<Cities> &cities, CitiesController &countries);
    // Runs the search of `text` and lists what it found.
    void search(const QString &text, CitiesController &cities);
    void clear();
    bool nothingFound() const { return m_nothingFound; }

    // The city of a row; none outside the list.
    std::optional<Cities> cityAt(int row) const;

    // The shortest decimal text of a number that reads back to the same double.
    static QString shortestText(double value);
    // "Paris, France"; names in Arabic script are joined with the Arabic comma, and such a
    // line reads right to left even when it starts with a Latin name ("Genève، سويسرا"
    // with the Swiss name on the right).
    static QString joinNames(const QString &first, const QString &second);
    // The coordinates under a name, with the interface's labels and, right to left, the
    // Arabic comma and each number read from its sign: "-6.21462" in an Arabic line shows
    // its minus on the right of its digits, the side an Arabic reader comes to first.
    static QString coordinateLine(const QString &latitudeLabel, const QString &latitude,
                                  const QString &longitudeLabel, const QString &longitude);

signals:
    void nothingFoundChanged();

private:
    void setNothingFound(bool nothing);

    bool m_nothingFound = false;
    struct Row
    {
        Cities city;
        QString countryName;
    };
    QList<Row> m_rows;
};
