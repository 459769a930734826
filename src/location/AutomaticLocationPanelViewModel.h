#pragma once

#include "location/ReverseGeocoder.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

class AppStorage;
class DeviceLocationManager;
class LocationDataManager;
class SettingsStore;

// The location screen's automatic panel: while the screen is shown it asks the device
// for its position, names the place by reverse geocoding, and its button saves that
// place. What the panel shows follows the network flag, the location access and whether
// a position came.
//
// While nobody has answered for location access, the screen first asks the user, with
// the application's own question where a phone shows the system's prompt, and no lookup
// starts before the answer: "Allow" starts it, "Don't allow" sends the user to the city
// search. A decision made meanwhile elsewhere ends the question, and the question then
// records nothing.
//
// The location screen owns it, calls appear() and disappear() with its own, relays
// dismissRequested() and finishes a saved place (placeSaved()); automaticSaveStarted()
// tells it that the reset question, if one follows, answers for an automatic save.
class AutomaticLocationPanelViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the location screen")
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
    // The question for location access is shown over the screen.
    Q_PROPERTY(bool positionQuestion READ positionQuestion NOTIFY positionQuestionChanged)
public:
    // What the panel shows, from the network flag and the location access.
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

    explicit AutomaticLocationPanelViewModel(QObject *parent = nullptr);
    ~AutomaticLocationPanelViewModel() override;

    // The location object the panel reads the permission and the device fix from, and
    // the location manager the automatic save asks for access and updates. Chosen once
    // (tests, screenshots); nullptr goes back to the shared objects.
    static void setLocationServices(LocationDataManager *locationData, DeviceLocationManager *saveManager);
    // The location object chosen above, or the shared one.
    static LocationDataManager &locationData();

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
    bool positionQuestion() const { return m_positionQuestion; }

    // Each time the screen comes on screen: takes the fix, asks for its names and for
    // location access where needed, and starts the ticks.
    void appear();
    // The screen went away: the ticks stop.
    void disappear();
    // The 10-second tick: takes the device fix, asks for the names while none is known.
    Q_INVOKABLE void tick();

    // The locate-automatically button.
    Q_INVOKABLE void saveAutomaticLocation();
    // The answer to the question for location access ("Allow while using the app" or
    // "Don't allow"; Escape does not allow).
    Q_INVOKABLE void answerPositionQuestion(bool allow);

    // The country name as this panel keeps it: the named substitutions apply, and an
    // empty name stays empty, so that the nearest database city supplies the country.
    static QString substituteCountryName(const QString &countryName);

signals:
    void automaticPanelChanged();
    void fixChanged();
    void placeNameChanged();
    void progressCityChanged();
    void positionQuestionChanged();
    // The position will not come: the city search is the way on.
    void searchRequested();
    // The button is saving the device's place (before the place is written).
    void automaticSaveStarted();
    // The screen closes itself.
    void dismissRequested();
    // The device's place is stored and the change finished: the screen closes once it
    // has said what it must about the new place.
    void placeSaved();

private:
    SettingsStore *store() const;
    DeviceLocationManager &saveManager() const;

    void readAuthorization(bool onAppear);
    void setPositionQuestion(bool shown);
    void followNetworkFlag();
    // Takes the device's last fix; false when there is none.
    bool takeFix();
    void setNames(const QString &city, const QString &country);
    // Names the place from the geocoder's answer, or from the placemark lookup's.
    void nameFromGeocoder(double latitude, double longitude);
    void nameFromPlacemarkLookup(double latitude, double longitude);
    // The first placemark of a naming answer. Without one it says why, once for as long
    // as the same reason holds at the same position: the lookups repeat at every tick.
    std::optional<Placemark> namingPlacemark(const QList<Placemark> &placemarks,
                                             const std::optional<GeocodingError> &error);

    AppStorage *m_networkDevice;
    QTimer m_timerCity;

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

    bool m_positionQuestion = false;
    // Why the names could not be had, as last said; empty once names or a new fix came.
    QString m_namingFailureSaid;
};
