#include "location/SearchBarListCityViewModel.h"
#include "platform/SettingsKeys.h"
#include "components/Theme.h"

#include "platform/AppStorage.h"
#include "location/CitySearchModel.h"
#include "engine/DarkModeManager.h"
#include "platform/SettingsStore.h"
#include "location/StoredPlace.h"

#include <QLocale>

SearchBarListCityViewModel::SearchBarListCityViewModel(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
{
    applyCoordinateLabels();
}

void SearchBarListCityViewModel::setCitiesData(CitySearchModel *model)
{
    if (m_citiesData == model)
        return;
    m_citiesData = model;
    emit citiesDataChanged();
}

QString SearchBarListCityViewModel::coordinateLine(const QString &latitude, const QString &longitude) const
{
    return CitySearchModel::coordinateLine(m_latitudeTra, latitude, m_longitudeTra, longitude);
}

void SearchBarListCityViewModel::appear()
{
    DarkModeManager().updateScheduledDarkMode();
    const Theme::Palette theme = Theme::palette(m_darkLight->toInt(), 1);
    m_backgroundColor = theme.plainBackgroundColor;
    m_textColor = theme.textColor;
    emit colorsChanged();
    applyCoordinateLabels();
}

void SearchBarListCityViewModel::applyCoordinateLabels()
{
    // The labels are the interface's, whatever the script of the names listed.
    const QString latitude = qtTrId("LATITUDE");
    const QString longitude = qtTrId("LONGITUDE");
    if (latitude == m_latitudeTra && longitude == m_longitudeTra)
        return;
    m_latitudeTra = latitude;
    m_longitudeTra = longitude;
    emit coordinateLabelsChanged();
}

void SearchBarListCityViewModel::selectCity(int row)
{
    if (!m_citiesData)
        return;
    const std::optional<Cities> city = m_citiesData->cityAt(row);
    if (!city)
        return;
    const bool fileReplacedPlace = m_indexRecentLocation == 0;
    m_indexRecentLocation = 1;
    if (StoredPlace(SettingsStore::standard()).saveChosenCity(*city, fileReplacedPlace) == PlaceChange::Finished)
        emit dismissRequested();
}
