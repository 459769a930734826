#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>
#include <optional>

// Zone arithmetic done by the C library from the system's zone files, apart from Qt's
// time-zone code: the expectations of the clock-change tests are worked out here. Each
// call sets TZ for itself and puts the previous value back.
class LibcZone
{
public:
    explicit LibcZone(QByteArray zone) : m_zone(std::move(zone)) {}

    // The zone's offset from UTC at an instant, in hours.
    double offsetHoursAt(const QDateTime &instant) const
    {
        Scoped tz(m_zone);
        const std::time_t t = std::time_t(instant.toSecsSinceEpoch());
        std::tm local{};
        localtime_r(&t, &local);
        return double(local.tm_gmtoff) / 3600.0;
    }

    // The instant at which the zone's clocks read `wall` on `date`.
    QDateTime instantOf(const QDate &date, const QTime &wall) const
    {
        Scoped tz(m_zone);
        std::tm local{};
        local.tm_year = date.year() - 1900;
        local.tm_mon = date.month() - 1;
        local.tm_mday = date.day();
        local.tm_hour = wall.hour();
        local.tm_min = wall.minute();
        local.tm_sec = wall.second();
        local.tm_isdst = -1;
        return QDateTime::fromSecsSinceEpoch(qint64(std::mktime(&local)), QTimeZone::utc());
    }

    // The zone's wall clock at an instant.
    QDateTime wallClockAt(const QDateTime &instant) const
    {
        Scoped tz(m_zone);
        const std::time_t t = std::time_t(instant.toSecsSinceEpoch());
        std::tm local{};
        localtime_r(&t, &local);
        return QDateTime(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
                         QTime(local.tm_hour, local.tm_min, local.tm_sec), QTimeZone::utc());
    }

    // Sets TZ (the device's zone as the C library and Qt's local time see it) until
    // destroyed.
    class Scoped
    {
    public:
        explicit Scoped(const QByteArray &zone)
        {
            if (const char *old = std::getenv("TZ"))
                m_old = QByteArray(old);
            ::setenv("TZ", zone.constData(), 1);
            ::tzset();
        }
        ~Scoped()
        {
            if (m_old)
                ::setenv("TZ", m_old->constData(), 1);
            else
                ::unsetenv("TZ");
            ::tzset();
        }
        Scoped(const Scoped &) = delete;
        Scoped &operator=(const Scoped &) = delete;

    private:
        std::optional<QByteArray> m_old;
    };

private:
    QByteArray m_zone;
};
