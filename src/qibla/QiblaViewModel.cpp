#include "qibla/QiblaViewModel.h"

#include "components/Theme.h"
#include "engine/DarkModeManager.h"
#include "location/LocationDataManager.h"
#include "location/SharedLocationObjects.h"
#include "location/StoredPlace.h"
#include "platform/AppStorage.h"
#include "platform/AudioPlayer.h"
#include "platform/Clock.h"
#include "platform/DeviceLocationManager.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "qibla/CompassHeading.h"
#include "qibla/QiblaBearing.h"
#include "qibla/MagneticDeclination.h"
#include "qibla/QiblaKeys.h"

#include <QDebug>
#include <cmath>

QiblaViewModel::QiblaViewModel(QObject *parent)
    : QObject(parent)
    , m_compass(new CompassHeading(this))
    , m_clickCompass(new AppStorage(QiblaKeys::ClickCompass, this))
{
    connect(m_compass, &CompassHeading::degreesChanged, this, &QiblaViewModel::headingChanged);
    connect(m_clickCompass, &AppStorage::valueChanged, this, [this] {
        emit isClickedCompassChanged();
        applyTheme();
    });
    // The side menu changes the place over the shown tab, which then never appears
    // again: the bearing follows the stored place as soon as it is written.
    const auto watch = [this](AppStorage *key) {
        connect(key, &AppStorage::valueChanged, this, &QiblaViewModel::placeChanged);
    };
    watch(new AppStorage(QiblaKeys::CityCountry, this));
    watch(new AppStorage(QiblaKeys::Latitude, this));
    watch(new AppStorage(QiblaKeys::Longitude, this));
    watch(new AppStorage(QiblaKeys::LocationAutomaticallyManually, this));
}

void QiblaViewModel::placeChanged()
{
    if (!m_shown)
        return;
    m_cityName = QiblaKeys::CityCountry.read();
    readPosition();
    updateQibla();
    setAligned(m_position && QiblaBearing::isAligned(m_compass->trueHeading(), m_qiblaAngle));
    emit stateChanged();
}

QiblaViewModel::~QiblaViewModel()
{
    if (m_soundStarted)
        AudioPlayer::current().stop();
}

bool QiblaViewModel::headingAvailable() const { return m_compass->isAvailable(); }

double QiblaViewModel::trueHeading() const { return m_compass->trueHeading(); }

double QiblaViewModel::dialRotation() const { return m_compass->degrees(); }

std::optional<double> QiblaViewModel::declination() const { return m_compass->declination(); }

QString QiblaViewModel::message() const
{
    if (!m_position)
        return QStringLiteral("QIBLA_NO_PLACE");
    if (!m_compass->isAvailable())
        return QStringLiteral("QIBLA_NO_HEADING_SENSOR");
    return QString();
}

QString QiblaViewModel::headingText() const
{
    return QString::number(int(std::floor(m_compass->trueHeading()))) + QStringLiteral("°");
}

QString QiblaViewModel::qiblaLine() const
{
    if (!m_position)
        return QString();
    return m_cityName + QLatin1Char(' ') + QString::number(int(std::floor(m_qiblaAngle))) + QStringLiteral(" °");
}

QString QiblaViewModel::alignmentIcon() const
{
    if (!m_aligned)
        return QStringLiteral("qibla_icon_gray");
    return Keys::DarkLight.read() == 1 ? QStringLiteral("qibla_icon_white") : QStringLiteral("qibla_icon");
}

bool QiblaViewModel::isClickedCompass() const { return m_clickCompass->toBool(); }

void QiblaViewModel::appear()
{
    m_shown = true;
    QiblaKeys::OpenAppSavePrayerTimes.write(false);
    QiblaKeys::TagView.write(0);
    QiblaKeys::ShowMenuButton.write(1);
    m_cityName = QiblaKeys::CityCountry.read();
    readPosition();
    applyTheme();
    setAligned(false);
    updateQibla();
    m_compass->start();
    emit stateChanged();
}

void QiblaViewModel::disappear()
{
    m_shown = false;
    m_compass->stop();
    setAligned(false);
    if (DeviceLocationManager *manager = locationManager())
        manager->stopUpdatingLocation();
}

void QiblaViewModel::compassTapped()
{
    QiblaKeys::ClickCompass.write(true);
    QiblaKeys::OpenAppSavePrayerTimes.write(false);
}

void QiblaViewModel::applyTheme()
{
    DarkModeManager().updateScheduledDarkMode();
    const bool dark = Keys::DarkLight.read() == 1;
    const int look = Keys::LookCustomization.read();
    m_textColor = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    m_pointerImage = dark ? QStringLiteral("compass_pointer_dark_1") : QStringLiteral("compass_pointer_1");
    if (look == 2)
        m_dialImage = QStringLiteral("compass_bg_dark_5");
    else if (look == 3)
        m_dialImage = dark ? QStringLiteral("compass_bg_dark_4") : QStringLiteral("compass_bg_4");
    else
        m_dialImage = dark ? QStringLiteral("compass_bg_dark_1") : QStringLiteral("compass_bg_1");
    m_backgroundColor = dark ? QStringLiteral("#181818") : QStringLiteral("#FFFFFF");
    m_backgroundImage = Theme::lookImage(dark, look);
    emit themeChanged();
    emit stateChanged();
}

QString QiblaViewModel::northLetterColor() const
{
    return m_dialImage.contains(QLatin1String("_dark_")) ? QStringLiteral("#FF7A5C") : QStringLiteral("#E8533F");
}

QString QiblaViewModel::cardinalLetterColor() const
{
    if (m_dialImage.contains(QLatin1String("_dark_")))
        return QStringLiteral("#FFFFFF");
    return m_dialImage == QLatin1String("compass_bg_4") ? QStringLiteral("#5B4521") : QStringLiteral("#174A5D");
}

DeviceLocationManager *QiblaViewModel::locationManager() const
{
    return m_locationManager ? m_locationManager : sharedLocationDataManager().locationManager();
}

void QiblaViewModel::readPosition()
{
    // The place every screen computes for: none while it is not stored, does not read, or
    // is to be chosen again.
    const bool storedPlace = StoredPlace::computable(*SettingsStore::standard());
    // A place chosen by hand is where the user says they are; the device's fix would
    // give another place's bearing under that place's name.
    const bool chosenByHand = QiblaKeys::LocationAutomaticallyManually.read() == QLatin1String(PlaceValues::manually);
    DeviceLocationManager *manager = locationManager();
    const std::optional<PositionFix> fix = manager && !(chosenByHand && storedPlace) ? manager->location() : std::nullopt;
    m_positionFromDevice = false;
    if (fix && std::isfinite(fix->latitude) && std::isfinite(fix->longitude)) {
        m_position = std::make_pair(fix->latitude, fix->longitude);
        m_positionFromDevice = true;
    } else if (storedPlace) {
        // No fix: the stored place stands in for the device.
        m_position = std::make_pair(QiblaKeys::Latitude.read(), QiblaKeys::Longitude.read());
    } else {
        m_position.reset();
    }
    std::optional<double> declination;
    if (m_position) {
        const double altitudeKm = m_positionFromDevice ? 0.0 : QiblaKeys::Altitude.read() / 1000.0;
        declination = MagneticDeclination::degreesAt(m_position->first, m_position->second,
                                                     std::isfinite(altitudeKm) ? altitudeKm : 0.0,
                                                     MagneticDeclination::decimalYear(Clock::instance().now()));
    }
    m_compass->setDeclination(declination);
}

void QiblaViewModel::updateQibla()
{
    if (!m_position) {
        m_qiblaAngle = 0.0;
        return;
    }
    m_qiblaAngle = QiblaBearing::qiblaAngle(m_position->first, m_position->second);
    m_pointer = QiblaBearing::pointerPosition(m_qiblaAngle);
}

void QiblaViewModel::headingChanged()
{
    // Without a fix at appearance, each heading tries the device again.
    if (!m_positionFromDevice)
        readPosition();
    updateQibla();
    setAligned(m_position && QiblaBearing::isAligned(m_compass->trueHeading(), m_qiblaAngle));
    emit stateChanged();
}

void QiblaViewModel::setAligned(bool aligned)
{
    m_aligned = aligned;
    AudioPlayer &player = AudioPlayer::current();
    if (aligned && m_shown) {
        // A sound already going on is left to play.
        if (!(m_soundStarted && player.isPlaying()))
            m_soundStarted = player.play(kAlignmentSound);
    } else if (m_soundStarted) {
        // Only the alignment sound is stopped, never an athan playing elsewhere.
        player.stop();
        m_soundStarted = false;
    }
}
