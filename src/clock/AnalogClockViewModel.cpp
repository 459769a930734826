#include "clock/AnalogClockViewModel.h"

#include "clock/ClockKeys.h"
#include "engine/EffectiveOffset.h"
#include "platform/AppStorage.h"

#include <cmath>

AnalogClockViewModel::AnalogClockViewModel(QObject *parent)
    : QObject(parent)
    , m_refreshCounter(new AppStorage(ClockKeys::HomeRefreshCounter, this))
{
    m_timer.setInterval(1000);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &AnalogClockViewModel::tick);
    connect(m_refreshCounter, &AppStorage::valueChanged, this, [this] {
        if (m_running)
            updatePrayerArcs();
    });
    tick();
}

void AnalogClockViewModel::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    emit runningChanged();
    if (running) {
        // The hands and arcs start at the current time, not at the next tick.
        m_lastMinute = -1;
        tick();
        m_timer.start();
    } else {
        m_timer.stop();
    }
}

void AnalogClockViewModel::tick()
{
    using ClockGeometry::HandKind;
    const QTime now = EffectiveOffset::placeNow().time();
    // The hands follow the place's wall clock, also on a day whose clock was moved for
    // summer time.
    const double seconds = now.msecsSinceStartOfDay() / 1000;
    auto angle = [](double fraction) {
        const double degrees = std::fmod(fraction * 360.0, 360.0);
        return degrees < 0 ? degrees + 360.0 : degrees;
    };
    m_hourAngle = angle(ClockGeometry::turnFraction(HandKind::Hour, seconds));
    m_minuteAngle = angle(ClockGeometry::turnFraction(HandKind::Minute, seconds));
    m_secondAngle = now.second() * 6.0;
    emit timeChanged();
    const int minute = now.hour() * 60 + now.minute();
    if (minute != m_lastMinute) {
        m_lastMinute = minute;
        updatePrayerArcs();
    }
}

void AnalogClockViewModel::updatePrayerArcs()
{
    // The stored times are the place's, so the arcs place "now" on the place's clock too.
    const QTime now = EffectiveOffset::placeNow().time();
    const ClockGeometry::PrayerArcs arcs =
        ClockGeometry::prayerArcs(now.hour(), now.minute(), ClockGeometry::storedTimes());
    if (arcs == m_arcs)
        return;
    m_arcs = arcs;
    emit arcsChanged();
}

QString AnalogClockViewModel::secondHandImage(const QString &style)
{
    if (style.startsWith(QLatin1Char('#')))
        return QStringLiteral("clockwise_seconds_blue");
    static const struct { const char *style; const char *image; } table[] = {
        {"orangeWithCirlce", "clockwise_seconds_dark_1"},   {"orangeWithoutCirlce", "clockwise_seconds_dark_3"},
        {"whiteWithoutCirlce", "clockwise_seconds_6"},      {"redWithoutCirlce", "clockwise_seconds_dark_10"},
        {"goldenrodWithoutCirlce", "clockwise_seconds_9"},  {"yellowWithoutCirlce", "clockwise_seconds_dark_11"},
    };
    for (const auto &row : table) {
        if (style == QLatin1String(row.style))
            return QString::fromLatin1(row.image);
    }
    return {};
}

bool AnalogClockViewModel::secondHandTall(const QString &style)
{
    return style == QLatin1String("goldenrodWithoutCirlce") || style == QLatin1String("yellowWithoutCirlce");
}
