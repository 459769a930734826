#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "platform/SettingsKeys.h"
#include "components/Theme.h"

#include "platform/AppStorage.h"
#include "location/CalculationSettingsReset.h"
#include "location/CitiesController.h"
#include "location/LocationDataManager.h"
#include "engine/DarkModeManager.h"
#include "location/PlaceCalculationMethod.h"
#include "location/RecentLocations.h"
#include "engine/PrayerCalculation.h"
#include "platform/LogCategories.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <memory>

LocationManuallyAndAutomaticallyViewModel::LocationManuallyAndAutomaticallyViewModel(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_lookCustomization(new AppStorage(Keys::LookCustomization, this))
    , m_alertSettingParameters(new AppStorage(QString::fromLatin1(PlaceKeys::alertSettingParameters),
                                              AppStorage::Bool, false, this))
    , m_automaticLocation(this)
{
    connect(m_alertSettingParameters, &AppStorage::valueChanged, this,
            &LocationManuallyAndAutomaticallyViewModel::isAlertMSGSettingsChanged);
    // A reset question raised by the automatic save answers for that save.
    connect(&m_automaticLocation, &AutomaticLocationPanelViewModel::automaticSaveStarted, this,
            [this] { setClickedLocation(true); });
    connect(&m_automaticLocation, &AutomaticLocationPanelViewModel::dismissRequested, this,
            &LocationManuallyAndAutomaticallyViewModel::dismissRequested);
    connect(&m_automaticLocation, &AutomaticLocationPanelViewModel::placeSaved, this,
            &LocationManuallyAndAutomaticallyViewModel::placeChangeFinished);
}

SettingsStore *LocationManuallyAndAutomaticallyViewModel::store() const
{
    return SettingsStore::standard();
}

// --- The manual field ------------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::setYourLocationManually(const QString &text)
{
    if (text.contains(u'\n') || text.contains(u'\r')) {
        emit focusReleaseRequested();
        return;
    }
    if (text == m_yourLocationManually)
        return;
    m_yourLocationManually = text;
    CitiesController &cities = CitiesController::sharedCitiesController();
    m_cities.search(text, cities);
    m_citiesUnreadable = cities.lastQueryFailed();
    emit yourLocationManuallyChanged();
}

void LocationManuallyAndAutomaticallyViewModel::fieldTapped()
{
    if (m_heightBorder == 3.0)
        return;
    m_textFieldBorderColor = Theme::accentColor();
    m_heightBorder = 3.0;
    emit fieldChanged();
}

// --- Look ------------------------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::applyColors()
{
    m_theme = m_lookCustomization->toInt();
    const Theme::Palette theme = Theme::palette(m_darkLight->toInt(), m_theme);
    m_textColor = theme.textColor;
    m_imageClose = theme.closeImage;
    if (m_theme == 2 || m_theme == 3)
        m_backgroundImage = Theme::lookImage(theme.dark, int(m_theme));
    // The plain colour also lies under the pictures of the other looks, so that the
    // screen never shows through to the one below it.
    m_backgroundColor = theme.plainBackgroundColor;
    emit colorsChanged();
}

QString LocationManuallyAndAutomaticallyViewModel::backgroundImageSource() const
{
    if (m_theme == 1 || m_backgroundImage.isEmpty())
        return {};
    for (const char *extension : {".svg", ".png", ".jpg"}) {
        const QString path = QStringLiteral(":/images/") + m_backgroundImage + QLatin1String(extension);
        if (QFile::exists(path))
            return QStringLiteral("qrc") + path;
    }
    return {};
}

// --- Appearing --------------------------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::appear()
{
    SettingsStore &s = *store();
    // Country names come from the default column until the next city search.
    s.setString(Keys::KeyDetectedLanguage.key, QStringLiteral("city_name"));
    loadRecentLocations();

    DarkModeManager(&s).updateScheduledDarkMode();
    applyColors();
    const bool unreadable = !PrayerCalculation::storedPlaceReadable(&s);
    if (unreadable != m_storedPlaceUnreadable) {
        m_storedPlaceUnreadable = unreadable;
        emit storedPlaceUnreadableChanged();
    }
    m_automaticLocation.appear();
}

void LocationManuallyAndAutomaticallyViewModel::disappear()
{
    m_automaticLocation.disappear();
}

// --- Recent places and the reset question ---------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::setClickedLocation(bool clicked)
{
    if (m_clickedLocation == clicked)
        return;
    m_clickedLocation = clicked;
    emit clickedLocationChanged();
}

void LocationManuallyAndAutomaticallyViewModel::restoreRecentLocation(int slot)
{
    switch (RecentLocations(store(), m_citiesDatabasePath).restoreRecentLocation(slot)) {
    case PlaceChange::Finished:
        placeChangeFinished();
        break;
    case PlaceChange::AwaitingResetAnswer:
        break;
    case PlaceChange::Refused:
        // The row was listed before what it stood for went: the list as it is now.
        loadRecentLocations();
        break;
    }
}

void LocationManuallyAndAutomaticallyViewModel::deleteRecentLocation(int slot)
{
    RecentLocations(store(), m_citiesDatabasePath).deleteRecentPlace(slot);
    removeRecentIndex(slot);
}

void LocationManuallyAndAutomaticallyViewModel::removeRecentIndex(int slot)
{
    m_recent.removeSlot(slot);
}

void LocationManuallyAndAutomaticallyViewModel::loadRecentLocations()
{
    m_recent.load(RecentLocations(store(), m_citiesDatabasePath).recentPlaces(),
                  CitiesController::sharedCitiesController());
}

bool LocationManuallyAndAutomaticallyViewModel::isAlertMSGSettings() const
{
    return m_alertSettingParameters->toBool();
}

void LocationManuallyAndAutomaticallyViewModel::resetCalculationSettings()
{
    CalculationSettingsReset(store(), m_citiesDatabasePath).resetCalculationSettings(m_clickedLocation);
    setClickedLocation(false);
    placeChangeFinished();
}

void LocationManuallyAndAutomaticallyViewModel::keepCalculationSettings()
{
    CalculationSettingsReset(store(), m_citiesDatabasePath).keepCalculationSettings(m_clickedLocation);
    setClickedLocation(false);
    placeChangeFinished();
}

void LocationManuallyAndAutomaticallyViewModel::close()
{
    emit dismissRequested();
}

// --- The method of a new place ----------------------------------------------------------

void LocationManuallyAndAutomaticallyViewModel::placeChangeFinished()
{
    // The place is chosen: a device position still asked for serves nothing now.
    AutomaticLocationPanelViewModel::locationData().withdrawFix(&m_automaticLocation);
    SettingsStore &s = *store();
    std::unique_ptr<CitiesController> own;
    if (!m_citiesDatabasePath.isEmpty())
        own = std::make_unique<CitiesController>(m_citiesDatabasePath);
    CitiesController &cities = own ? *own : CitiesController::sharedCitiesController();
    // The choice the place's writer stored with it, told when the database could not be read.
    const PlaceMethod method = PlaceCalculationMethod::choose(s, cities);
    if (!method.lookupFailed) {
        emit dismissRequested();
        return;
    }
    const QString city = s.string(Keys::CityCountry.key);
    const QString name = PlaceCalculationMethod::methodName(method.code, s);
    qCWarning(lcLocation).noquote()
        << QStringLiteral("The calculation method of %1 could not be looked up (the cities database cannot be "
                          "read); its prayer times use the method kept from the place before: %2.")
               .arg(city, name.trimmed());
    m_methodNotice = qtTrId("PLACE_METHOD_NOT_LOOKED_UP").arg(city, qtTrId(name.toUtf8().constData()).trimmed());
    emit methodNoticeChanged();
}

void LocationManuallyAndAutomaticallyViewModel::closeMethodNotice()
{
    if (!m_methodNotice.isEmpty()) {
        m_methodNotice.clear();
        emit methodNoticeChanged();
    }
    emit dismissRequested();
}
