#include "engine/CountdownText.h"

QString countdownTimerText(const QDateTime &target, const QDateTime &now)
{
    const qint64 ms = now.msecsTo(target);
    // Rounded up while counting down so the text turns 0:00 at the target itself.
    const qint64 total = ms > 0 ? (ms + 999) / 1000 : -ms / 1000;
    const qint64 hours = total / 3600;
    const int minutes = int(total % 3600 / 60);
    const int seconds = int(total % 60);
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(seconds, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}
