#include "qibla/CompassHeading.h"

#include "platform/HeadingSource.h"
#include "qibla/MagneticDeclination.h"

#include <cmath>

CompassHeading::CompassHeading(QObject *parent)
    : QObject(parent)
    , m_source(HeadingSource::create(this))
{
    connect(m_source.get(), &HeadingSource::headingChanged, this, &CompassHeading::headingChanged);
}

CompassHeading::~CompassHeading() = default;

bool CompassHeading::isAvailable() const { return m_source->isAvailable(); }

void CompassHeading::start() { m_source->start(); }

void CompassHeading::stop() { m_source->stop(); }

bool CompassHeading::isActive() const { return m_source->isActive(); }

void CompassHeading::setDeclination(std::optional<double> declination)
{
    m_declination = declination;
}

void CompassHeading::headingChanged(double magneticHeading)
{
    if (!std::isfinite(magneticHeading))
        return;
    m_magneticHeading = magneticHeading;
    m_trueHeading = MagneticDeclination::trueHeading(magneticHeading, m_declination.value_or(0.0));
    emit degreesChanged();
}
