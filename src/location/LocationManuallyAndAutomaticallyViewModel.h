#pragma once

#include "shell/components/Theme.h"
#include "location/CitySearchModel.h"
#include "location/RecentLocationsModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

class AppStorage;
class DeviceLocationManager;
class LocationDataManager;
class SettingsStore;

// The location screen: the place is set by typing a city and choosing it from the
// cities database, automatically from the device's position, or by going back to a
// recent place. Each way writes the place and then either finishes the change (the
// seven days are recomputed and re-armed, the screen closes) or, when the user has
// changed calculation settings by hand, raises the reset question, whose answers finish
// it.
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
    // The automatic panel.
    Q_PROPERTY(AutomaticPanel automaticPanel READ automaticPanel NOTIFY automaticPanelChanged)
    Q_PROPERTY(bool network READ network NOTIFY automaticPanelChanged)
    Q_PROPERTY(bool locationDenied READ locationDenied NOTIFY automaticPanelChanged)
    // true disables the locate-automatically button.
    Q_PROPERTY(bool buttonAutolocation READ buttonAutolocation NOTIFY automaticPanelChanged)
    Q_PROPERTY(bool hasFix READ hasFix NOTIFY fixChanged)
    Q_PROPERTY(double yourLatitude READ yourLatitude NOTIFY fixChanged)
    Q_PROPERTY(double yourLongitude READ yourLongitude NOTIFY fixChanged)
    Q_PROPERTY(QString cityNameLocation READ cityNameLocation NOTIFY placeNameChanged)
    Q_PROPERTY(QString countryNameLocation READ countryNameLocation NOTIFY placeNameChanged)
    // "..." until a city name has arrived, then "city, country".
    Q_PROPERTY(QString placeText READ placeText NOTIFY placeNameChanged)
    Q_PROPERTY(double progressCity READ progressCity NOTIFY progressCityChanged)
    // Recent places and the reset question.
    Q_PROPERTY(RecentLocationsModel *recentLocations READ recentLocations CONSTANT)
    Q_PROPERTY(bool isAlertMSGSettings READ isAlertMSGSettings NOTIFY isAlertMSGSettingsChanged)
    Q_PROPERTY(bool clickedLocation READ clickedLocation NOTIFY clickedLocationChanged)
public:
    // What the automatic panel shows, from the network flag and the location access.
    enum AutomaticPanel {
        NoNetwork,      // orange pin, "LAST_LOCATION_USED_ENABLE_NETWORKING"
        AccessDenied,   // "LOCATION_DENIED"; the button opens the application's settings
        NotDetermined,  // spinner, "LOCATE_AUTOMATICALLY" and the place text
        WhenInUse,      // spinner or blue pin, "LOCATE_AUTOMATICALLY" and the place text
        Waiting,        // a spinner alone
        NoFix,          // "LOCATION_NO_FIX": no position came (no position service,
                        // timeout, refused by the service); the search is the way on
    };
    Q_ENUM(AutomaticPanel)

    static constexpr int kTickMs = 10000;

    explicit LocationManuallyAndAutomaticallyViewModel(QObject *parent = nullptr);
    ~LocationManuallyAndAutomaticallyViewModel() override;

    // The location object the screen reads the permission and the device fix from, and
    // the location manager the automatic save asks for access and updates. Chosen once
    // (tests, screenshots); nullptr goes back to the shared objects.
    static void setLocationServices(LocationDataManager *locationData, DeviceLocationManager *saveManager);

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

    AutomaticPanel automaticPanel() const;
    bool network() const { return m_network; }
    bool locationDenied() const { return m_locationDenied; }
    bool buttonAutolocation() const;
    bool hasFix() const { return m_hasFix; }
    double yourLatitude() const { return m_yourLatitude; }
    double yourLongitude() const { return m_yourLongitude; }
    QString cityNameLocation() const { return m_cityNameLocation; }
    QString countryNameLocation() const { return m_countryNameLocation; }
    QString placeText() const;
    double progressCity() const { return m_progressCity; }

    RecentLocationsModel *recentLocations() { return &m_recent; }
    bool isAlertMSGSettings() const;
    bool clickedLocation() const { return m_clickedLocation; }

    // Each time the screen comes on screen.
    Q_INVOKABLE void appear();
    // The screen went away: the ticks stop.
    Q_INVOKABLE void disappear();
    // The 10-second tick: takes the device fix, asks for the names while none is known.
    Q_INVOKABLE void tick();
    // The first tap on the manual field marks its underline.
    Q_INVOKABLE void fieldTapped();

    // The locate-automatically button.
    Q_INVOKABLE void saveAutomaticLocation();
    // A recent row and its delete button.
    Q_INVOKABLE void restoreRecentLocation(int slot);
    Q_INVOKABLE void deleteRecentLocation(int slot);
    Q_INVOKABLE void removeRecentIndex(int slot);
    // The reset question's "RESET" and "CANCEL".
    Q_INVOKABLE void resetCalculationSettings();
    Q_INVOKABLE void keepCalculationSettings();
    // The close button.
    Q_INVOKABLE void close();

    // Reverse-geocodes the coordinate with a new geocoder; the names land in
    // cityNameLocation / countryNameLocation and go to the completion (none on failure).
    using CityCountryCompletion =
        std::function<void(const std::optional<QString> &city, const std::optional<QString> &country)>;
    void getCityAndCountry(double latitude, double longitude, CityCountryCompletion completion);

    // The country name as this screen keeps it: the named substitutions apply, and an
    // empty name stays empty, so that the nearest database city supplies the country.
    static QString substituteCountryName(const QString &countryName);

signals:
    void yourLocationManuallyChanged();
    void fieldChanged();
    void colorsChanged();
    void automaticPanelChanged();
    void fixChanged();
    void placeNameChanged();
    void progressCityChanged();
    void isAlertMSGSettingsChanged();
    void clickedLocationChanged();
    // The screen closes itself.
    void dismissRequested();
    // The keyboard closes.
    void focusReleaseRequested();

private:
    SettingsStore *store() const;
    LocationDataManager &locationData() const;
    DeviceLocationManager &saveManager() const;

    void loadRecentLocations();
    void applyColors();
    void readAuthorization(bool onAppear);
    void followNetworkFlag();
    // Takes the device's last fix; false when there is none.
    bool takeFix();
    void setNames(const QString &city, const QString &country);
    void setClickedLocation(bool clicked);

    AppStorage *m_darkLight;
    AppStorage *m_lookCustomization;
    AppStorage *m_networkDevice;
    AppStorage *m_alertSettingParameters;

    CitySearchModel m_cities;
    bool m_citiesUnreadable = false;
    RecentLocationsModel m_recent;
    QTimer m_timerCity;

    QString m_yourLocationManually;
    QString m_textFieldBorderColor = QStringLiteral("#808080");
    double m_heightBorder = 1.0;

    QString m_textColor = Theme::palette(0, 1).textColor;
    QString m_backgroundColor = Theme::palette(0, 1).plainBackgroundColor;
    QString m_backgroundImage;
    QString m_imageClose = QStringLiteral("close");
    qint64 m_theme = 0;

    bool m_network = false;
    bool m_locationDenied = false;
    int m_authorization = 0;
    bool m_hasFix = false;
    double m_yourLatitude = 0.0;
    double m_yourLongitude = 0.0;
    double m_yourAltitude = 0.0;
    QString m_cityNameLocation;
    QString m_countryNameLocation;
    double m_progressCity = 0.1;
    // 0 until this showing has filed the replaced place among the recent places.
    int m_indexRecentLocation = 0;
    bool m_clickedLocation = false;

    QPointer<DeviceLocationManager> m_watchedManager;
    // The last request for a position failed and none has come since.
    bool m_fixFailed = false;
};
