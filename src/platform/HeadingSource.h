#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QCompass;

// The device heading: degrees clockwise from magnetic north, 0 <= heading < 360.
// A device without a compass is unavailable and never reports. The real source is
// QtSensors' compass (fed by iio-sensor-proxy on Linux where a magnetometer exists);
// tests and screenshots use the fake through setFactory().
class HeadingSource : public QObject
{
    Q_OBJECT
public:
    explicit HeadingSource(QObject *parent = nullptr) : QObject(parent) {}

    virtual bool isAvailable() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    static std::unique_ptr<HeadingSource> create(QObject *parent = nullptr);
    using Factory = std::function<std::unique_ptr<HeadingSource>(QObject *parent)>;
    // An empty factory restores the QtSensors compass.
    static void setFactory(Factory factory);

signals:
    void headingChanged(double magneticHeading);
};

class QtSensorsHeadingSource final : public HeadingSource
{
    Q_OBJECT
public:
    explicit QtSensorsHeadingSource(QObject *parent = nullptr);
    ~QtSensorsHeadingSource() override;

    bool isAvailable() const override { return m_available; }
    void start() override;
    void stop() override;
    bool isActive() const override;

private:
    void readingChanged();

    QCompass *m_compass = nullptr;
    bool m_available = false;
};

class FakeHeadingSource final : public HeadingSource
{
    Q_OBJECT
public:
    explicit FakeHeadingSource(bool available = true, QObject *parent = nullptr)
        : HeadingSource(parent), m_available(available) {}

    bool isAvailable() const override { return m_available; }
    void start() override { m_active = m_available; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    // Reports a heading while started, as the device would.
    void setHeading(double magneticHeading)
    {
        if (m_active)
            emit headingChanged(magneticHeading);
    }

private:
    bool m_available;
    bool m_active = false;
};
