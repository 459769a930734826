// One seven-day save with five and with ten reminders: the seven days computed, their
// entries built, the permission answers run and the whole week's requests (with ten
// reminders some 113) persisted by the desktop's notification centre in one
// replacement. The stores live in a temporary folder (TMPDIR chooses the disk; every
// durable write costs one fsync there). Target: under 10 ms per save.

#include "BenchMain.h"
#include "platform/Clock.h"
#include "platform/DesktopNotifier.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "platform/LinuxNotificationCenter.h"
#include "platform/NotificationStore.h"
#include "coordinators/SavePrayerTimes.h"
#include "platform/SettingsStore.h"
#include "coordinators/StartupSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<SettingsStore> suite;
    std::unique_ptr<FixedClock> clock;
    FakeDesktopNotifier notifier;
    FakeAudioPlayer player;
    std::unique_ptr<LinuxNotificationCenter> desktopCentre;
    FakeNotificationCenter memoryCentre;

    Fixture()
    {
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.sqlite")));
        suite = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("group.com.vantoreapp.tuvalek.sqlite")));
        SettingsStore::install(store.get(), suite.get());
        const QTimeZone riyadh("Asia/Riyadh");
        clock = std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 10), QTime(0, 30), riyadh), riyadh);
        Clock::setInstance(clock.get());
        desktopCentre = std::make_unique<LinuxNotificationCenter>(
            std::make_unique<NotificationStore>(dir.filePath(QStringLiteral("notifications.sqlite"))), notifier,
            player);
        // The user allowed notifications: until then a save waits for the answer.
        desktopCentre->setUserDecision(true);

        SettingsStore &s = *store;
        StartupSettings::writeFirstOpenDefaults(s);
        s.setString("city_country", "Makkah");
        s.setString("code_country", "SA");
        s.setDouble("latitude", 21.42664);
        s.setDouble("longitude", 39.82563);
        s.setDouble("altitude", 333.0);
        s.setDouble("utc_offset", 3.0);
        s.setString("time_format_value", "TIME_24");

        // Ten reminders on every day: before Fajr, after Dhuhr, before Asr, after Ishaa,
        // two hours before Sunrise; then before Maghrib, after Fajr, before Dhuhr, after
        // Asr and before Ishaa. The first five serve the five-reminder case.
        const struct
        {
            const char *prayerKey;
            const char *token;
            const char *amount;
            const char *unit;
            const char *relation;
        } reminders[10] = {
            {"reminder_fajr_", "RemindersFajr", "15", "min", "before"},
            {"reminder_dhuhr_", "RemindersDhuhr", "30", "min", "after"},
            {"reminder_asr_", "RemindersAsr", "10", "min", "before"},
            {"reminder_ishaa_", "RemindersIshaa", "1", "h", "after"},
            {"reminder_sunrise_", "RemindersSunrise", "2", "h", "before"},
            {"reminder_maghrib_", "RemindersMaghrib", "5", "min", "before"},
            {"reminder_fajr_", "RemindersFajr", "20", "min", "after"},
            {"reminder_dhuhr_", "RemindersDhuhr", "15", "min", "before"},
            {"reminder_asr_", "RemindersAsr", "25", "min", "after"},
            {"reminder_ishaa_", "RemindersIshaa", "10", "min", "before"},
        };
        for (int i = 0; i < 10; ++i) {
            const QString n = QString::number(i + 1);
            s.setString("reminder_name_" + n, QStringLiteral("Reminder"));
            s.setString("reminder_on_off_" + n, "ON");
            s.setString("reminder_time_" + n, reminders[i].amount);
            s.setString("reminder_time_form_" + n,
                        QLatin1String(reminders[i].unit) == QLatin1String("min") ? "minutes" : "hours");
            s.setString("reminder_time_form_min_h_" + n, reminders[i].unit);
            s.setString("reminder_before_or_after_" + n, reminders[i].relation);
            s.setString(QLatin1String(reminders[i].prayerKey) + n, reminders[i].token);
            for (const char *day : {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
                s.setInt(QStringLiteral("repeat_on_in_%1_").arg(QLatin1String(day)) + n, 1);
            s.setString("value_sound_" + n, "10Alarm clock.m4a");
        }
        QCoreApplication::processEvents();
    }
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

void drain()
{
    // The permission answers, then the add completions, are queued on the main thread.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// state.range(0): how many reminders.
void runSaves(benchmark::State &state, NotificationCenter &centre)
{
    Fixture &f = fixture();
    f.store->setInt("increment_value_reminders", state.range(0) + 1);
    NotificationCenter::setCurrent(&centre);
    qsizetype armed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        centre.removeAllPendingRequests();
        if (auto *fake = qobject_cast<FakeNotificationCenter *>(&centre))
            fake->clearRecords();
        f.store->setInt("save_alarm_state", 1);
        drain();
        state.ResumeTiming();

        SavePrayerTimes().savePrayerTimesForDays(7);
        drain();

        state.PauseTiming();
        armed = centre.pendingRequests().size();
        state.ResumeTiming();
    }
    state.counters["armed"] = double(armed);
    NotificationCenter::setCurrent(nullptr);
}

// The whole save on the desktop's centre, requests persisted.
void BM_SevenDaySave(benchmark::State &state)
{
    runSaves(state, *fixture().desktopCentre);
}
BENCHMARK(BM_SevenDaySave)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

// The same save on an in-memory centre: computation, texts, entries and settings only.
void BM_SevenDaySaveInMemoryCentre(benchmark::State &state)
{
    runSaves(state, fixture().memoryCentre);
}
BENCHMARK(BM_SevenDaySaveInMemoryCentre)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
