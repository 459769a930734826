/*
 * Works out what the place line shows from the three texts set through its properties, the stored
 * settings and the shared location object. Nothing derived is kept: label() decides anew at each
 * call, and markImage(), note() and open() start from its answer, so mark, note and tap agree. A
 * change of an input ends in inputsChanged(), on which QML reads label, mark and note again. The
 * tap then raises the clicked flag, together with whether the screen starts on its search.
 */
#include "location/ButtonLocationManuallyAndAutomaticallyViewModel.h"
#include "platform/SettingsKeys.h"

#include "location/AutomaticLocationPanelViewModel.h"
#include "location/LocationDataManager.h"
#include "location/StoredPlace.h"
#include "platform/AppStorage.h"
#include "platform/SettingsStore.h"

ButtonLocationManuallyAndAutomaticallyViewModel::ButtonLocationManuallyAndAutomaticallyViewModel(QObject *parent)
    : QObject(parent)
    , m_valueSaveImagePostion(new AppStorage(Keys::ImagePosition.key, AppStorage::String,
                                             QStringLiteral("location"), this))
    , m_placeMode(new AppStorage(Keys::LocationAutomaticallyManually, this))
{
    // m_placeMode is watched for its signal alone; the helpers of label() read the same key
    // straight from the settings store.
    for (AppStorage *key : {m_valueSaveImagePostion, m_placeMode})
        connect(key, &AppStorage::valueChanged, this, &ButtonLocationManuallyAndAutomaticallyViewModel::inputsChanged);
    // The location object is fetched once here but again at each label() call, so one chosen with
    // setLocationServices() must be in place before this constructor runs for its signals to
    // arrive.
    const LocationDataManager &data = AutomaticLocationPanelViewModel::locationData();
    for (auto change : {&LocationDataManager::positionNotFoundChanged, &LocationDataManager::locatingChanged})
        connect(&data, change, this, &ButtonLocationManuallyAndAutomaticallyViewModel::inputsChanged);
}

void ButtonLocationManuallyAndAutomaticallyViewModel::setImagePostion(const QString &value)
{
    if (value == m_imagePostion)
        return;
    m_imagePostion = value;
    emit inputsChanged();
}

void ButtonLocationManuallyAndAutomaticallyViewModel::setYourPositionCity(const QString &value)
{
    if (value == m_yourPositionCity)
        return;
    m_yourPositionCity = value;
    emit inputsChanged();
}

void ButtonLocationManuallyAndAutomaticallyViewModel::setCheckMsgLocation(const QString &value)
{
    if (value == m_checkMsgLocation)
        return;
    m_checkMsgLocation = value;
    emit inputsChanged();
}

// The first match wins, so the order is the rule. With a city name, "red" gives NoNetwork and
// "location_permission_denied" gives AccessDenied, ahead of Place; "red" with an empty name falls
// through to the lookup states.
ButtonLocationManuallyAndAutomaticallyViewModel::Label ButtonLocationManuallyAndAutomaticallyViewModel::label() const
{
    // Offline with no place ever found, there is no last location to speak of.
    if (m_checkMsgLocation == u"red" && !m_yourPositionCity.isEmpty())
        return NoNetwork;
    if (m_checkMsgLocation == u"location_permission_denied")
        return AccessDenied;
    if (!m_yourPositionCity.isEmpty())
        return Place;
    // A place chosen by hand that a damage took is chosen again by hand: what a position
    // lookup on the location screen did not find is no answer to it.
    if (AutomaticLocationPanelViewModel::locationData().positionNotFound() && !manualPlaceToChooseAgain())
        return PositionNotFound;
    return lookingUp() ? Locating : NoPlace;
}

bool ButtonLocationManuallyAndAutomaticallyViewModel::manualPlaceToChooseAgain()
{
    SettingsStore *store = SettingsStore::standard();
    // Any mode other than automatic counts as manual here, an unset one included, while
    // lookingUp() stops only for the exact manual value.
    return store->string(Keys::LocationAutomaticallyManually.key) != QLatin1String(PlaceValues::automatically)
           && StoredPlace(store).toBeChosenAgain();
}

bool ButtonLocationManuallyAndAutomaticallyViewModel::lookingUp()
{
    SettingsStore &store = *SettingsStore::standard();
    // Nothing looks for a place chosen by hand, nor for its name.
    if (store.string(Keys::LocationAutomaticallyManually.key) == QLatin1String(PlaceValues::manually))
        return false;
    if (AutomaticLocationPanelViewModel::locationData().locating())
        return true;
    // The home tab names the stored coordinates of a place that follows the device, not
    // those of one that is to be chosen again or does not read.
    return StoredPlace(&store).computable();
}

QString ButtonLocationManuallyAndAutomaticallyViewModel::markImage() const
{
    // Without a default branch, a compiler that checks enum switches can point out a Label added
    // later. Locating has no image because a spinner stands there.
    switch (label()) {
    case NoNetwork:
    case AccessDenied:
    case PositionNotFound:
    case NoPlace:
        return QStringLiteral("pin_orange");
    case Locating:
        return {};
    case Place:
        break;
    }
    return m_imagePostion;
}

QString ButtonLocationManuallyAndAutomaticallyViewModel::note() const
{
    switch (label()) {
    case NoNetwork:
        return QStringLiteral(QT_TRID_NOOP("LAST_LOCATION_USED_ENABLE_NETWORKING"));
    case AccessDenied:
        return QStringLiteral(QT_TRID_NOOP("LOCATION_DENIED"));
    case PositionNotFound:
        return QStringLiteral(QT_TRID_NOOP("SEARCH_YOUR_CITY"));
    case Locating:
    case NoPlace:
        return {};
    case Place:
        break;
    }
    // Only Place gets this far. The returned text is the untranslated key; QT_TRID_NOOP merely
    // marks it for the translation tools.
    return m_valueSaveImagePostion->toString() != u"location" ? QStringLiteral(QT_TRID_NOOP("LOCATION_CHOSEN_MANUALLY")) : QString();
}

void ButtonLocationManuallyAndAutomaticallyViewModel::setClicked(bool clicked)
{
    if (clicked == m_isClicked)
        return;
    m_isClicked = clicked;
    emit isClickedChanged();
}

void ButtonLocationManuallyAndAutomaticallyViewModel::open()
{
    SettingsStore::standard()->setBool(Keys::OpenAppSavePrayerTimes.key, false);
    // searchFirst has no signal of its own and is announced by isClickedChanged(), so it must be
    // set before setClicked(), which emits nothing when the flag is already true.
    m_searchFirst = label() == PositionNotFound || label() == NoPlace;
    setClicked(true);
}
