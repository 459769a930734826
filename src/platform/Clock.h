#pragma once

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

// The device clock: "now", the device time zone, locale and 12/24-hour preference.
// Everything time-dependent asks Clock::instance(), so tests and screenshots can pin
// the moment.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;          // in timeZone()
    virtual QTimeZone timeZone() const = 0;
    virtual QLocale locale() const = 0;
    virtual bool uses24HourClock() const = 0;

    static Clock &instance();
    // Takes no ownership; nullptr restores the system clock.
    static void setInstance(Clock *clock);
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    QTimeZone timeZone() const override;
    QLocale locale() const override;
    bool uses24HourClock() const override;
};

// A clock that stands still at a given moment until moved.
class FixedClock final : public Clock
{
public:
    explicit FixedClock(const QDateTime &now,
                        const QTimeZone &zone = QTimeZone("UTC"),
                        const QLocale &locale = QLocale(QLocale::English, QLocale::UnitedStates),
                        bool is24Hour = true);
    QDateTime now() const override;
    QTimeZone timeZone() const override { return m_zone; }
    QLocale locale() const override { return m_locale; }
    bool uses24HourClock() const override { return m_is24Hour; }

    void setNow(const QDateTime &now) { m_now = now; }
    void advanceSecs(qint64 secs) { m_now = m_now.addSecs(secs); }
    void setTimeZone(const QTimeZone &zone) { m_zone = zone; }
    void setLocale(const QLocale &locale) { m_locale = locale; }
    void set24Hour(bool on) { m_is24Hour = on; }

private:
    QDateTime m_now;
    QTimeZone m_zone;
    QLocale m_locale;
    bool m_is24Hour;
};
