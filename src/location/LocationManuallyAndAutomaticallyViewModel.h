#pragma once

#include "components/Theme.h"
#include "location/AutomaticLocationPanelViewModel.h"
#include "location/CitySearchModel.h"
#include "location/RecentLocationsModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class SettingsStore;

// The location screen: the place is set by typing a city and choosing it from the
// cities database, automatically from the device's position (the automatic panel, a
// view model of its own), or by going back to a recent place. Each way writes the place
// and then either finishes the change (the seven days are recomputed and re-armed, the
// screen closes) or, when the user has changed calculation settings by hand, raises the
// reset question, whose answers finish it. When the new place's calculation method
// could not be looked up, the screen says so, and which method the times use, before it
// closes.
//
// The QML body calls appear() each time the screen comes on screen and closes the
// screen when dismissRequested() is emitted.
class LocationManuallyAndAutomaticallyViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The manual field.
    Q_PROPERTY(QString yourLocationManually READ yourLocationManually WRITE setYourLocationManually NOTIFY yourLocationManuallyChanged)
    Q_PROPERTY(bool searchShown READ searchShown NOTIFY yourLocationManuallyChanged)
    // The search could not read the cities database: the list says so instead of
    // showing nothing.
    Q_PROPERTY(bool citiesUnreadable READ citiesUnreadable NOTIFY yourLocationManuallyChanged)
    Q_PROPERTY(CitySearchModel *cities READ cities CONSTANT)
    Q_PROPERTY(QString textFieldBorderColor READ textFieldBorderColor NOTIFY fieldChanged)
    Q_PROPERTY(double heightBorder READ heightBorder NOTIFY fieldChanged)
    // Look.
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY colorsChanged)
    // The background picture's address; empty when the named picture does not ship.
    Q_PROPERTY(QString backgroundImageSource READ backgroundImageSource NOTIFY colorsChanged)
    Q_PROPERTY(QString imageClose READ imageClose NOTIFY colorsChanged)
    Q_PROPERTY(double opacityText READ opacityText CONSTANT)
    // The locate-automatically panel.
    Q_PROPERTY(AutomaticLocationPanelViewModel *automaticLocation READ automaticLocation CONSTANT)
    // Recent places and the reset question.
    Q_PROPERTY(RecentLocationsModel *recentLocations READ recentLocations CONSTANT)
    Q_PROPERTY(bool isAlertMSGSettings READ isAlertMSGSettings NOTIFY isAlertMSGSettingsChanged)
    Q_PROPERTY(bool clickedLocation READ clickedLocation NOTIFY clickedLocationChanged)
    // The stored place cannot be read (a damaged store): the screen says why it asks.
    Q_PROPERTY(bool storedPlaceUnreadable READ storedPlaceUnreadable NOTIFY storedPlaceUnreadableChanged)
    // The translated notice shown after a change of place whose method could not be
    // looked up; empty otherwise.
    Q_PROPERTY(QString methodNotice READ methodNotice NOTIFY methodNoticeChanged)
public:
    explicit LocationManuallyAndAutomaticallyViewModel(QObject *parent = nullptr);

    QString yourLocationManually() const { return m_yourLocationManually; }
    // A text holding a line feed (the return key) is not taken; the keyboard closes
    // instead (focusReleaseRequested). Any other text runs the city search.
    void setYourLocationManually(const QString &text);
    bool searchShown() const { return !m_yourLocationManually.isEmpty(); }
    bool citiesUnreadable() const { return m_citiesUnreadable && searchShown(); }
    CitySearchModel *cities() { return &m_cities; }
    QString textFieldBorderColor() const { return m_textFieldBorderColor; }
    double heightBorder() const { return m_heightBorder; }

    QString textColor() const { return m_textColor; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString backgroundImage() const { return m_backgroundImage; }
    QString backgroundImageSource() const;
    QString imageClose() const { return m_imageClose; }
    double opacityText() const { return 0.6; }

    AutomaticLocationPanelViewModel *automaticLocation() { return &m_automaticLocation; }

    RecentLocationsModel *recentLocations() { return &m_recent; }
    bool isAlertMSGSettings() const;
    bool clickedLocation() const { return m_clickedLocation; }
    bool storedPlaceUnreadable() const { return m_storedPlaceUnreadable; }
    QString methodNotice() const { return m_methodNotice; }

    // The cities database the method of a new place is looked up in (tests); empty, the
    // shipped one.
    void setCitiesDatabasePath(const QString &path) { m_citiesDatabasePath = path; }

    // Each time the screen comes on screen.
    Q_INVOKABLE void appear();
    // The screen went away: the automatic panel's ticks stop.
    Q_INVOKABLE void disappear();
    // The first tap on the manual field marks its underline.
    Q_INVOKABLE void fieldTapped();

    // A recent row and its delete button.
    Q_INVOKABLE void restoreRecentLocation(int slot);
    Q_INVOKABLE void deleteRecentLocation(int slot);
    Q_INVOKABLE void removeRecentIndex(int slot);
    // The reset question's "RESET" and "CANCEL".
    Q_INVOKABLE void resetCalculationSettings();
    Q_INVOKABLE void keepCalculationSettings();
    // The close button.
    Q_INVOKABLE void close();
    // A change of place is finished (the search list's choice, the automatic save, a
    // recent place, an answer to the reset question): the screen closes, or first says
    // that the new place's method could not be looked up.
    Q_INVOKABLE void placeChangeFinished();
    // The notice was read: the screen closes.
    Q_INVOKABLE void closeMethodNotice();

signals:
    void yourLocationManuallyChanged();
    void fieldChanged();
    void colorsChanged();
    void isAlertMSGSettingsChanged();
    void clickedLocationChanged();
    void storedPlaceUnreadableChanged();
    void methodNoticeChanged();
    // The screen closes itself.
    void dismissRequested();
    // The keyboard closes.
    void focusReleaseRequested();

private:
    SettingsStore *store() const;

    void loadRecentLocations();
    void applyColors();
    void setClickedLocation(bool clicked);

    AppStorage *m_darkLight;
    AppStorage *m_lookCustomization;
    AppStorage *m_alertSettingParameters;

    CitySearchModel m_cities;
    bool m_citiesUnreadable = false;
    RecentLocationsModel m_recent;
    AutomaticLocationPanelViewModel m_automaticLocation;

    QString m_yourLocationManually;
    QString m_textFieldBorderColor = QStringLiteral("#808080");
    double m_heightBorder = 1.0;

    QString m_textColor = Theme::palette(0, 1).textColor;
    QString m_backgroundColor = Theme::palette(0, 1).plainBackgroundColor;
    QString m_backgroundImage;
    QString m_imageClose = QStringLiteral("close");
    qint64 m_theme = 0;

    bool m_clickedLocation = false;
    bool m_storedPlaceUnreadable = false;
    QString m_methodNotice;
    QString m_citiesDatabasePath;
};
