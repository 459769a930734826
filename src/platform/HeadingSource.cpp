#include "platform/HeadingSource.h"
#include "platform/LogCategories.h"

#include <QCompass>
#include <QDebug>
#include <QMutex>
#include <cmath>

namespace {

QMutex headingFactoryMutex;
HeadingSource::Factory &installedHeadingFactory()
{
    static HeadingSource::Factory factory;
    return factory;
}

} // namespace

std::unique_ptr<HeadingSource> HeadingSource::create(QObject *parent)
{
    Factory factory;
    {
        QMutexLocker lock(&headingFactoryMutex);
        factory = installedHeadingFactory();
    }
    if (factory)
        return factory(parent);
    return std::make_unique<QtSensorsHeadingSource>(parent);
}

void HeadingSource::setFactory(Factory factory)
{
    QMutexLocker lock(&headingFactoryMutex);
    installedHeadingFactory() = std::move(factory);
}

QtSensorsHeadingSource::QtSensorsHeadingSource(QObject *parent)
    : HeadingSource(parent)
{
    if (QSensor::sensorsForType(QCompass::sensorType).isEmpty()) {
        qCInfo(lcDevice).noquote() << "No heading sensor";
        return;
    }
    m_compass = new QCompass(this);
    m_available = m_compass->connectToBackend();
    if (!m_available) {
        qCInfo(lcDevice).noquote() << "No heading sensor";
        return;
    }
    connect(m_compass, &QSensor::readingChanged, this, &QtSensorsHeadingSource::readingChanged);
}

QtSensorsHeadingSource::~QtSensorsHeadingSource() = default;

void QtSensorsHeadingSource::start()
{
    if (m_available)
        m_compass->start();
}

void QtSensorsHeadingSource::stop()
{
    if (m_compass)
        m_compass->stop();
}

bool QtSensorsHeadingSource::isActive() const
{
    return m_compass && m_compass->isActive();
}

void QtSensorsHeadingSource::readingChanged()
{
    const QCompassReading *reading = m_compass->reading();
    if (!reading || !std::isfinite(reading->azimuth()))
        return;
    double azimuth = std::fmod(qreal(reading->azimuth()), 360.0);
    if (azimuth < 0)
        azimuth += 360.0;
    emit headingChanged(azimuth);
}
