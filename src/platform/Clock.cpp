#include "platform/Clock.h"

#include <atomic>

namespace {
std::atomic<Clock *> installedClock{nullptr};
}

Clock &Clock::instance()
{
    if (Clock *clock = installedClock.load())
        return *clock;
    static SystemClock system;
    return system;
}

void Clock::setInstance(Clock *clock)
{
    installedClock.store(clock);
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime().toTimeZone(timeZone());
}

QTimeZone SystemClock::timeZone() const
{
    return QTimeZone::systemTimeZone();
}

QLocale SystemClock::locale() const
{
    return QLocale::system();
}

bool SystemClock::uses24HourClock() const
{
    // The locale's short time format shows an AM/PM marker ("AP", "ap", "A" or "a"
    // in Qt's format letters) exactly when it uses the 12-hour clock. Quoted text is
    // literal and does not count.
    const QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && (c == QLatin1Char('a') || c == QLatin1Char('A')))
            return false;
    }
    return true;
}

FixedClock::FixedClock(const QDateTime &now, const QTimeZone &zone, const QLocale &locale,
                       bool is24Hour)
    : m_now(now), m_zone(zone), m_locale(locale), m_is24Hour(is24Hour)
{
}

QDateTime FixedClock::now() const
{
    return m_now.toTimeZone(m_zone);
}
