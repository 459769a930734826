#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

class AppStorage;
class DeviceLocationManager;
class CompassHeading;

// The Qibla tab: a compass dial turned by the device's true heading (the magnetic
// heading plus the local declination of the World Magnetic Model), the Qibla pointer,
// the heading in degrees, the bearing to the Kaaba from the device's position (or the
// stored place without a fix, or when the place was chosen by hand), and the alignment icon with the "detector" sound while
// the heading lies within 2 degrees of the Qibla.
//
// Without a compass the dial stands still and `message` says so; without a position and
// a stored place it says that no place is set.
class QiblaViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool headingAvailable READ headingAvailable NOTIFY stateChanged)
    Q_PROPERTY(bool hasPlace READ hasPlace NOTIFY stateChanged)
    // A localisation key explaining what is missing, empty when nothing is.
    Q_PROPERTY(QString message READ message NOTIFY stateChanged)
    Q_PROPERTY(double dialRotation READ dialRotation NOTIFY stateChanged)
    Q_PROPERTY(double pointerRotation READ pointerRotation NOTIFY stateChanged)
    Q_PROPERTY(QString headingText READ headingText NOTIFY stateChanged)
    Q_PROPERTY(QString qiblaLine READ qiblaLine NOTIFY stateChanged)
    Q_PROPERTY(bool aligned READ aligned NOTIFY stateChanged)
    Q_PROPERTY(QString alignmentIcon READ alignmentIcon NOTIFY stateChanged)
    Q_PROPERTY(QString dialImage READ dialImage NOTIFY themeChanged)
    Q_PROPERTY(QString pointerImage READ pointerImage NOTIFY themeChanged)
    Q_PROPERTY(QString northLetterColor READ northLetterColor NOTIFY themeChanged)
    Q_PROPERTY(QString cardinalLetterColor READ cardinalLetterColor NOTIFY themeChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY themeChanged)
    Q_PROPERTY(QString labelAngleColor READ labelAngleColor NOTIFY themeChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY themeChanged)
    // The look's picture over the whole screen ("home_fragment_3"), empty in the plain look.
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY themeChanged)
    Q_PROPERTY(bool isClickedCompass READ isClickedCompass NOTIFY isClickedCompassChanged)
public:
    static inline const QString kAlignmentSound = QStringLiteral("detector_Sound_Effect.mp3");
    // The pointer artwork points 6 degrees clockwise of its nominal position.
    static constexpr double kIndicatorDecal = 6.0;

    explicit QiblaViewModel(QObject *parent = nullptr);
    ~QiblaViewModel() override;

    // The device's location manager to take the last fix from (the shared one unless
    // given); no ownership.
    void setLocationManager(DeviceLocationManager *manager) { m_locationManager = manager; }

    bool headingAvailable() const;
    bool hasPlace() const { return m_position.has_value(); }
    QString message() const;
    double trueHeading() const;
    double dialRotation() const;
    double qiblaAngle() const { return m_qiblaAngle; }
    double pointerRotation() const { return m_pointer - kIndicatorDecal; }
    double pointerPosition() const { return m_pointer; }
    std::optional<double> declination() const;
    QString headingText() const;
    QString qiblaLine() const;
    bool aligned() const { return m_aligned; }
    QString alignmentIcon() const;
    QString dialImage() const { return m_dialImage; }
    QString pointerImage() const { return m_pointerImage; }
    // The colours of the dial's cardinal letters, which the view writes in the
    // application's language over the dial: north stands out, the others take the
    // dial's ink.
    QString northLetterColor() const;
    QString cardinalLetterColor() const;
    QString textColor() const { return m_textColor; }
    QString labelAngleColor() const { return m_textColor; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString backgroundImage() const { return m_backgroundImage; }
    bool isClickedCompass() const;

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // A tap on the compass opens the look editor.
    Q_INVOKABLE void compassTapped();
    // The theme again (after the menu or the look editor closed).
    Q_INVOKABLE void applyTheme();

signals:
    void stateChanged();
    void themeChanged();
    void isClickedCompassChanged();

private:
    DeviceLocationManager *locationManager() const;
    void readPosition();
    void placeChanged();
    void updateQibla();
    void setAligned(bool aligned);
    void headingChanged();

    CompassHeading *m_compass;
    DeviceLocationManager *m_locationManager = nullptr;
    AppStorage *m_clickCompass;
    bool m_shown = false;
    std::optional<std::pair<double, double>> m_position;
    bool m_positionFromDevice = false;
    QString m_cityName;
    double m_qiblaAngle = 0.0;
    double m_pointer = 0.0;
    bool m_aligned = false;
    bool m_soundStarted = false;
    QString m_dialImage = QStringLiteral("compass_bg_1");
    QString m_pointerImage = QStringLiteral("compass_pointer_1");
    QString m_textColor = QStringLiteral("#000000");
    QString m_backgroundColor = QStringLiteral("#FFFFFF");
    QString m_backgroundImage;
};
