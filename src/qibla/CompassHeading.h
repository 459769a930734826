#pragma once

#include <QObject>
#include <memory>
#include <optional>

class HeadingSource;

// The device heading as the Qibla screen uses it: the magnetic heading of the device's
// compass (HeadingSource) turned into a true heading by the local magnetic declination,
// published negated as `degrees` (-360 < degrees <= 0), the angle the dial turns by so
// that its north keeps pointing north. Without a compass it stays at 0 and never
// announces. One object per screen, with its own heading source.
class CompassHeading : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double degrees READ degrees NOTIFY degreesChanged)
public:
    explicit CompassHeading(QObject *parent = nullptr);
    ~CompassHeading() override;

    bool isAvailable() const;
    void start();
    void stop();
    bool isActive() const;

    // Degrees east of true north; none (no position) leaves the heading magnetic.
    void setDeclination(std::optional<double> declination);
    std::optional<double> declination() const { return m_declination; }

    double degrees() const { return m_trueHeading == 0.0 ? 0.0 : -m_trueHeading; }
    double trueHeading() const { return m_trueHeading; }
    double magneticHeading() const { return m_magneticHeading; }

signals:
    void degreesChanged();

private:
    void headingChanged(double magneticHeading);

    std::unique_ptr<HeadingSource> m_source;
    std::optional<double> m_declination;
    double m_magneticHeading = 0.0;
    double m_trueHeading = 0.0;
};
