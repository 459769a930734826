#pragma once

#include "components/Theme.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class CitySearchModel;

// The result list of the manual city search, laid over the location screen while the
// field holds text. A tap on a row makes that city the place: the place it replaces is
// filed among the recent places (once per list), and then either the change is
// finished and the location screen closes, or the reset question comes up on it.
class SearchBarListCityViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CitySearchModel *citiesData READ citiesData WRITE setCitiesData NOTIFY citiesDataChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QString latitudeTra READ latitudeTra NOTIFY coordinateLabelsChanged)
    Q_PROPERTY(QString longitudeTra READ longitudeTra NOTIFY coordinateLabelsChanged)
public:
    explicit SearchBarListCityViewModel(QObject *parent = nullptr);

    CitySearchModel *citiesData() const { return m_citiesData; }
    void setCitiesData(CitySearchModel *model);
    QString backgroundColor() const { return m_backgroundColor; }
    QString textColor() const { return m_textColor; }
    QString latitudeTra() const { return m_latitudeTra; }
    QString longitudeTra() const { return m_longitudeTra; }
    // "Latitude: 48.85341, Longitude: 2.3488" with the labels in the interface language;
    // the numbers keep their minus sign in front in right-to-left text.
    Q_INVOKABLE QString coordinateLine(const QString &latitude, const QString &longitude) const;

    // Each time the list is shown.
    Q_INVOKABLE void appear();
    // The tap on a row.
    Q_INVOKABLE void selectCity(int row);

signals:
    void citiesDataChanged();
    void colorsChanged();
    void coordinateLabelsChanged();
    // The change is finished: the location screen closes.
    void dismissRequested();

private:
    void applyCoordinateLabels();

    AppStorage *m_darkLight;
    QPointer<CitySearchModel> m_citiesData;
    QString m_backgroundColor = Theme::palette(0, 1).plainBackgroundColor;
    QString m_textColor = Theme::palette(0, 1).textColor;
    QString m_latitudeTra = QStringLiteral("Latitude");
    QString m_longitudeTra = QStringLiteral("Longitude");
    // 0 until this list has filed the replaced place among the recent places.
    int m_indexRecentLocation = 0;
};
