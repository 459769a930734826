/*
 * Builds the notification requests of one computed day and hands them to the save as one list.
 * scheduleNotifications() walks the day's entries and sorts each by its kind text into athan or
 * reminder; the matching helper fills slot, texts and sound, and placeTrigger() adds the moment.
 * Settings are read through the store of the SavePrayer passed in, which also carries the running
 * count and the refusal flag from one day to the next. The notice is built apart by
 * noticeRequest(), outside that walk.
 */
#include "coordinators/NotificationScheduler.h"
#include "platform/SettingsKeys.h"

#include "coordinators/DayPrayerComputation.h"
#include "engine/EffectiveOffset.h"
#include "engine/PrayerAthanSettings.h"
#include "reminders/ReminderRecord.h"
#include "coordinators/SavePrayer.h"
#include "platform/LogCategories.h"
#include "platform/SettingsStore.h"
#include "platform/SoundLibrary.h"

namespace NotificationScheduler {

namespace {

// Indexed by prayer number, 0 for Fajr to 5 for Ishaa, so the order must match the name lists in
// athanPrayerOfKind().
constexpr std::array<const char *, 6> kVolumeOffLines = {
    "Volume OFF in Fajr prayer", "Volume OFF in Sunrise", "Volume OFF in Dhuhr prayer",
    "Volume OFF in Asr prayer", "Volume OFF in Maghrib prayer", "Volume OFF in Ishaa prayer"};

constexpr int kSunrise = 1;

// The title a reminder notification shows: the reminder's name, without the number the
// entry's title ends in.
QString reminderShownTitle(const AlarmEntry &entry)
{
    // With number 12, "Walk12" is shown as "Walk"; a title that does not end in its number is
    // shown whole.
    const QString number = QString::number(entry.reminderNumber);
    if (entry.title.endsWith(number))
        return entry.title.chopped(number.size());
    return entry.title;
}

// Fills the content of an athan entry; counts it whatever its mode.
void athanContent(const AlarmEntry &entry, int prayer, const DayHandOver &day, SavePrayer &save,
                  NotificationRequest &request)
{
    // An athan whose mode gives no sound is still armed as a silent notification, so it counts
    // like the others.
    ++save.count;
    request.slot = NotificationSlot::athan(prayer);
    request.title = entry.title;
    request.body = entry.body;

    // Friday's Dhuhr takes the Jumu'ah row's mode and athan, as the open application
    // and the prayer list do.
    const PrayerAthanSettings::Values chosen =
        PrayerAthanSettings::valuesOn(prayer, QDate(day.year, day.month, day.day), &save.store());
    const QString &mode = chosen.mode;
    const QString &sound = chosen.athan;
    // Passing false for Sunrise turns "ON" into no sound, while "VIBRATION" still works there.
    request.sound = soundForMode(mode, sound, prayer != kSunrise);
    if (request.sound.kind() == NotificationSound::Kind::None)
        qCDebug(lcNotifications) << kVolumeOffLines[prayer];
}

// Fills the content of a reminder entry when the reminder still applies on that day;
// returns whether it did.
bool reminderContent(const AlarmEntry &entry, int prayer, const DayHandOver &day, SavePrayer &save,
                     NotificationRequest &request)
{
    const int number = entry.reminderNumber;
    // A reminder can have an entry for each of several prayers; logging on the Fajr one alone
    // avoids a line per prayer.
    if (prayer == 0)
        qCDebug(lcNotifications) << "Reminder" << number << "considered";

    // The record is read again here and not taken from the entry, so the name, switch and prayers
    // stored at arming time decide.
    const ReminderRecord record = ReminderRecord::read(number, &save.store());
    if (record.name.isEmpty() || !record.isOn() || !record.appliesTo(prayer))
        return false;
    // The weekday is that of the prayer's day, not of the entry's own date. A reminder after
    // Monday's Ishaa that falls at 00:10 on Tuesday is therefore judged as Monday's.
    if (!record.repeatsOn(day.weekday))
        return false;

    // Counted only after the checks above, so a skipped reminder leaves no trace in the count.
    ++save.count;
    request.slot = NotificationSlot::reminder(number, prayer);
    request.title = reminderShownTitle(entry);
    request.body = entry.body;
    // The prayer's mode decides whether the reminder sounds, and the record only names the file.
    // Unlike the athan, a Sunrise reminder may play its sound, hence the true.
    request.sound = soundForMode(save.modeVolume(prayer), record.sound, true, SoundLibrary::Purpose::Reminder);
    return true;
}

} // namespace

std::optional<int> athanPrayerOfKind(const QString &kind)
{
    // The position of a list is the prayer number returned. Matching is exact, case and accents
    // included, so a name the application newly uses for a prayer must be added here, or
    // scheduleNotifications() drops that athan.
    static const std::array<QStringList, 6> names = {
        QStringList{QStringLiteral("Fajr"), QStringLiteral("الفجر"), QStringLiteral("Subuh"), QStringLiteral("Sabah")},
        QStringList{QStringLiteral("Sunrise"), QStringLiteral("الشروق"), QStringLiteral("Lever du soleil"),
                    QStringLiteral("Shorouq"), QStringLiteral("Syuruq"), QStringLiteral("Güneş")},
        QStringList{QStringLiteral("Dhuhr"), QStringLiteral("Jumu'ah"), QStringLiteral("الظهر"),
                    QStringLiteral("الجمعة"), QStringLiteral("Zuhur"), QStringLiteral("Jum'at"),
                    QStringLiteral("Cuma"), QStringLiteral("Öğle")},
        QStringList{QStringLiteral("Asr"), QStringLiteral("العصر"), QStringLiteral("Ashar"), QStringLiteral("İkindi")},
        QStringList{QStringLiteral("Maghrib"), QStringLiteral("المغرب"), QStringLiteral("Magrib"),
                    QStringLiteral("Akşam")},
        QStringList{QStringLiteral("Ishaa"), QStringLiteral("العشاء"), QStringLiteral("Isya"), QStringLiteral("Yatsı")},
    };
    for (int p = 0; p < 6; ++p) {
        if (names[p].contains(kind))
            return p;
    }
    return std::nullopt;
}

bool isNoticeKind(const QString &kind)
{
    static const QStringList kinds = {QStringLiteral("Maximum Alarms"), QStringLiteral("الحد الأقصى لإشعارات"),
                                      QStringLiteral("Alarmes maximales"), QStringLiteral("Alarm Maksimum"),
                                      QStringLiteral("Maksimum Alarmlar")};
    return kinds.contains(kind);
}

std::optional<int> reminderPrayerOfKind(const QString &kind)
{
    for (int p = 0; p < 6; ++p) {
        if (kind == QLatin1String(kReminderTokens[p]))
            return p;
    }
    return std::nullopt;
}

NotificationSound soundForMode(const QString &mode, const QString &chosenSound, bool onAllowed,
                               SoundLibrary::Purpose purpose)
{
    // "ON" with onAllowed false matches neither test and ends at none().
    if (mode == QLatin1String("ON") && onAllowed) {
        const QString armed = SoundLibrary().chosenOr(chosenSound, purpose);
        if (armed != chosenSound) {
            qCDebug(lcNotifications).noquote()
                << QStringLiteral("The chosen sound \"%1\" is not a sound of the application; \"%2\" is armed in its place.")
                       .arg(chosenSound, armed);
        }
        return NotificationSound::named(armed);
    }
    if (mode == QLatin1String("VIBRATION"))
        return NotificationSound::named(SoundLibrary::vibrationName());
    return NotificationSound::none();
}

QList<AlarmEntry> dayEntries(const DayHandOver &day)
{
    QList<AlarmEntry> entries;
    entries.reserve(6 + day.reminders.size());
    for (const AthanText &athan : day.athans) {
        entries.append(AlarmEntry{athan.name, athan.title, athan.body, day.year, day.month, day.day,
                        athan.time.hour, athan.time.minute, 0});
    }
    entries.append(day.reminders);
    return entries;
}

// Example: 05:00 at a place three hours ahead of UTC is the instant 02:00 UTC. Reading 05:00 as
// UTC and counting the seconds to that instant gives -10800, and the sign change makes the offset
// +10800.
NotificationDateComponents placeTrigger(const AlarmEntry &entry, const std::optional<QTimeZone> &zone,
                                        double fixedHours)
{
    const QDate date(entry.year, entry.month, entry.day);
    const QTime time(entry.hour, entry.minute);
    // Catches dates such as 30 February and hours such as 24 before any offset is worked out from
    // them.
    if (!date.isValid() || !time.isValid())
        return {entry.year, entry.month, entry.day, entry.hour, entry.minute, 0};  // refused when armed
    const QDateTime instant = EffectiveOffset::instantOfWallClock(date, time, zone, fixedHours);
    const qint64 offset = QDateTime(date, time, QTimeZone::utc()).secsTo(instant) * -1;
    return {entry.year, entry.month, entry.day, entry.hour, entry.minute, int(offset)};
}

NotificationRequest noticeRequest(const DayHandOver &day, const NotificationDateComponents &at, SavePrayer &save)
{
    // Raises the count like any other request, but takes its sound from no prayer's mode.
    ++save.count;
    NotificationRequest request;
    request.identifier = NotificationCenter::newIdentifier();
    request.slot = NotificationSlot::notice();
    request.title = day.msg1maxAlarm;
    request.body = day.msg2maxAlarm;
    request.sound = NotificationSound::defaultSound();
    request.trigger = at;
    request.repeats = false;
    return request;
}

void scheduleNotifications(bool granted, const QString &error, const DayHandOver &day, SavePrayer &save,
                           NotificationCenter &center)
{
    Q_UNUSED(error);
    // A refused day returns before anything is counted or passed to save.arm(). The flag lives in
    // the save, so seven refused days log one line.
    if (!granted) {
        if (!save.refusalLogged)
            qCInfo(lcNotifications) << "User denied permission to display notifications.";
        save.refusalLogged = true;
        return;
    }

    // The entries' dates and times are the place's clock: each request fires at the
    // instant that clock shows them, as the countdown does, whatever the device's zone.
    const std::optional<QTimeZone> zone = EffectiveOffset::followedZone(&save.store());
    // Zone and fixed offset are read once, before the loop, so all entries of the day are placed
    // by the same clock.
    const double fixedHours = EffectiveOffset::ofStoredPlace(&save.store());

    // The day's requests are armed together, in one durable write of the centre (or with
    // the rest of the save, when the save replaces the pending set).
    QList<NotificationRequest> requests;
    for (const AlarmEntry &entry : dayEntries(day)) {
        NotificationRequest request;
        bool filled = false;
        // Athan names are tried first, then the reminder tokens. An entry of any other kind stays
        // unfilled and is skipped without an error.
        if (const std::optional<int> prayer = athanPrayerOfKind(entry.kind)) {
            athanContent(entry, *prayer, day, save, request);
            filled = true;
        } else if (const std::optional<int> prayer = reminderPrayerOfKind(entry.kind)) {
            filled = reminderContent(entry, *prayer, day, save, request);
        }
        if (!filled)
            continue;

        // Set only after the skip, so identifiers are made just for requests that go into the
        // list.
        request.identifier = NotificationCenter::newIdentifier();
        request.trigger = placeTrigger(entry, zone, fixedHours);
        request.repeats = false;
        requests.append(request);
    }
    // Reached even when the list is empty; the requests keep the order of dayEntries().
    save.arm(day, requests, center);
}

} // namespace NotificationScheduler
