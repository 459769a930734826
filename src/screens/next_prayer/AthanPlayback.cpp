#include "screens/next_prayer/AthanPlayback.h"

#include "engine/EffectiveOffset.h"
#include "engine/PrayerAthanSettings.h"
#include "engine/PrayerManagement.h"
#include "platform/AudioPlayer.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/SoundLibrary.h"

#include <array>
#include <cmath>

namespace {

const QString kAthanVibrationSound = QStringLiteral("vibration.m4a");

struct AthanAlertTexts
{
    const char *title;
    const char *message;
};

// By prayer index, Fajr .. Ishaa; Jumu'ah is announced as Dhuhr.
const AthanAlertTexts &athanAlertTexts(int index)
{
    static const AthanAlertTexts rows[6] = {
        {"ATHAN_FAJR", "ATHAN_LAUNCHED_FAJR"},     {"THIS_SUNRISE", "THIS_SUNRISE"},
        {"ATHAN_DHUHR", "ATHAN_LAUNCHED_DHUHR"},   {"ATHAN_ASR", "ATHAN_LAUNCHED_ASR"},
        {"ATHAN_MAGHRIB", "ATHAN_LAUNCHED_MAGHRIB"}, {"ATHAN_ISHAA", "ATHAN_LAUNCHED_ISHAA"},
    };
    return rows[index];
}

// The last athan of the process: its slot and minute, when it began on the clock, and
// what the user or its end did to it. One prayer minute at a time, so one record.
struct PlayedAthan
{
    QString slot;
    qint64 minute = 0;
    QDateTime began;
    bool alertClosed = false;
    bool stopped = false;
};

PlayedAthan &playedAthan()
{
    static PlayedAthan record;
    return record;
}

} // namespace

AthanPlayback::AthanPlayback(QObject *parent)
    : QObject(parent)
{
    m_stopTimer.setSingleShot(true);
    connect(&m_stopTimer, &QTimer::timeout, this, &AthanPlayback::stop);
}

void AthanPlayback::check(const PrayerDayTimes &times, const QDateTime &placeNow)
{
    const int nowMinutes = placeNow.time().hour() * 60 + placeNow.time().minute();
    const std::array<QString, 6> texts = times.inOrder();
    for (int i = 0; i < 6; ++i) {
        const std::optional<int> minutes = PrayerManagement::minutesOfClockText(texts[i]);
        if (!minutes || *minutes != nowMinutes)
            continue;
        // The minute is the prayer's instant, the one its notification carries.
        const int offset = int(std::llround(EffectiveOffset::ofStoredPlace() * 3600.0));
        const NotificationDateComponents components =
            NotificationDateComponents::atOffset(Clock::instance().now(), offset);
        const qint64 minute = components.instantSecs();
        const QString slot = NotificationSlot::athan(i);
        if (slot == m_slot && minute == m_minute)
            return;
        m_slot = slot;
        m_minute = minute;
        const PlayedAthan &record = playedAthan();
        if (record.slot != slot || record.minute != minute) {
            begin(i, components, placeNow.date());
            return;
        }
        // Begun by a tab that is gone: its alert comes back unless the user closed it,
        // and the athan ends when it would have.
        if (record.stopped)
            return;
        const QDateTime ends = record.began.addMSecs(kStopMs);
        if (Clock::instance().now() >= ends) {
            stop();
            return;
        }
        if (!record.alertClosed)
            showAlert(i);
        scheduleStop(ends);
        return;
    }
}

void AthanPlayback::begin(int prayer, const NotificationDateComponents &minute, const QDate &placeDate)
{
    const QDateTime now = Clock::instance().now();
    playedAthan() = {m_slot, m_minute, now, false, false};
    showAlert(prayer);
    // Sunrise is not a prayer: its minute is announced, never sounded. Friday's Dhuhr
    // sounds as its notification does, with the Jumu'ah row's mode and athan.
    const PrayerAthanSettings::Values chosen = PrayerAthanSettings::valuesOn(prayer, placeDate);
    if (PrayerAthanSettings::ownKeys(prayer).athan) {
        const QString &mode = chosen.mode;
        QString file;
        // A choice that names no sound of the application (lost with a damaged file, say)
        // plays the default athan, the one its notification is armed with.
        if (mode == QLatin1String("ON"))
            file = SoundLibrary().chosenOr(chosen.athan, SoundLibrary::Purpose::Athan);
        else if (mode == QLatin1String("VIBRATION"))
            file = kAthanVibrationSound;
        // The athan's notification may have started it already, in this process or in the
        // companion; one athan per prayer and minute, whoever plays it.
        if (!file.isEmpty() && NotificationCenter::current().claimSound(m_slot, minute))
            AudioPlayer::current().play(file, SoundLibrary::Purpose::Athan);
    }
    scheduleStop(now.addMSecs(kStopMs));
}

void AthanPlayback::showAlert(int prayer)
{
    const AthanAlertTexts &row = athanAlertTexts(prayer);
    m_title = QString::fromLatin1(row.title);
    m_message = QString::fromLatin1(row.message);
    m_alertShown = true;
    emit alertChanged();
}

void AthanPlayback::scheduleStop(const QDateTime &ends)
{
    m_stopsAt = ends;
    m_stopTimer.start(int(qBound(qint64(0), Clock::instance().now().msecsTo(ends), qint64(kStopMs))));
}

bool AthanPlayback::holdsRecord() const
{
    const PlayedAthan &record = playedAthan();
    return !m_slot.isEmpty() && record.slot == m_slot && record.minute == m_minute;
}

void AthanPlayback::closeAlert()
{
    if (!m_alertShown)
        return;
    m_alertShown = false;
    if (holdsRecord())
        playedAthan().alertClosed = true;
    emit alertChanged();
}

void AthanPlayback::stop()
{
    m_stopTimer.stop();
    AudioPlayer::current().stop();
    if (holdsRecord()) {
        playedAthan().alertClosed = true;
        playedAthan().stopped = true;
    }
    if (m_alertShown) {
        m_alertShown = false;
        emit alertChanged();
    }
}

int AthanPlayback::secondsToNextPrayer(const PrayerDayTimes &times, const QDateTime &placeNow)
{
    const int nowSecond = placeNow.time().msecsSinceStartOfDay() / 1000;
    int next = 24 * 3600;
    for (const QString &text : times.inOrder()) {
        const std::optional<int> minutes = PrayerManagement::minutesOfClockText(text);
        if (minutes && *minutes * 60 > nowSecond && *minutes * 60 < next)
            next = *minutes * 60;
    }
    return qMax(1, next - nowSecond);
}

void AthanPlayback::forgetPlayedAthans()
{
    playedAthan() = {};
}
