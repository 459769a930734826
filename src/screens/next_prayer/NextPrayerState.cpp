#include "screens/next_prayer/NextPrayerState.h"

#include "engine/PrayerManagement.h"

namespace {

// A two-digit clock field; 0 when it is not digits or lies outside 0..limit.
int clockField(QStringView piece, int limit)
{
    bool ok = false;
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return 0;
    }
    const int value = piece.toInt(&ok);
    return ok && value >= 0 && value <= limit ? value : 0;
}

} // namespace

NextPrayerState NextPrayerState::at(const QDateTime &placeNow, const PrayerDayTimes &times)
{
    NextPrayerState s;
    const QTime now = placeNow.time();
    s.name = PrayerManagement::choosePrayer(now.hour() * 60 + now.minute(), times);
    static const char *const names[6] = {"Fajr", "Sunrise", "Dhuhr", "Asr", "Maghrib", "Ishaa"};
    const std::array<QString, 6> texts = times.inOrder();
    for (int i = 0; i < 6; ++i) {
        if (s.name == QLatin1String(names[i]))
            s.time = texts[i];
    }
    s.displayName = (s.name == QLatin1String("Dhuhr") && placeNow.date().dayOfWeek() == Qt::Friday)
                        ? QStringLiteral("Jumu'ah")
                        : s.name;
    const QStringView text(s.time);
    const int h = clockField(text.left(2), 23);
    const int m = clockField(text.right(2), 59);
    const PrayerManagement::Difference d = PrayerManagement::difference(now.hour(), now.minute(), h, m);
    s.sign = d.sign;
    s.hours = d.hours;
    s.minutes = d.minutes;
    if (s.sign == QLatin1String("+")) {
        s.elapsedSeconds = qMax(0, now.msecsSinceStartOfDay() / 1000 - (h * 3600 + m * 60));
        s.remaining = QString::number(s.elapsedSeconds / 60);
    } else {
        s.remaining = QStringLiteral("%1:%2").arg(d.hours).arg(d.minutes);
    }
    return s;
}

QString NextPrayerState::elapsedText(int seconds)
{
    seconds = qMax(0, seconds);
    return QString::asprintf("%02d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

QString NextPrayerState::marker(const QString &clockText)
{
    bool ok = false;
    int hour = clockText.left(2).toInt(&ok, 10);
    if (!ok)
        hour = 0;
    if (hour >= 0 && hour <= 11)
        return QStringLiteral("AM");
    if (hour >= 12 && hour <= 23)
        return QStringLiteral("PM");
    return {};
}
