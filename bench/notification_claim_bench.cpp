// The dispatcher's wake of every minute: one claim of what is due in a store that holds a
// week delivered and a week armed (sixteen requests a day, some 220 rows, every one read
// and weighed by its instant). The store lives in a temporary folder (TMPDIR chooses the
// disk; the claim's write costs one fsync there). Target: under 5 ms per claim, so that a
// minute's wake stays unnoticed.

#include "BenchMain.h"
#include "platform/NotificationStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimeZone>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kDays = 7;
constexpr int kPerDay = 16;

NotificationRequest requestAt(int day, int index)
{
    NotificationRequest r;
    r.identifier = QStringLiteral("%1-%2").arg(day).arg(index);
    r.title = QStringLiteral("Tuvalek(%1)").arg(index);
    r.body = QStringLiteral("Makkah | Athan of %1").arg(index);
    r.slot = QStringLiteral("reminder/%1/%2").arg(index).arg(index % 6);
    r.trigger = {2026, 3, day, 1 + index, 7, 3 * 3600};
    return r;
}

// A store with a week delivered (3 to 9 March) and a week armed (10 to 16 March).
// With `answered` false the desktop never answered: the delivered week stays "sending",
// owned by this live process, and every claim weighs its owner.
QString makeStore(const QTemporaryDir &dir, bool answered = true)
{
    const QString path = dir.filePath(QStringLiteral("notifications.sqlite"));
    NotificationStore store(path);
    QList<NotificationRequest> requests;
    for (int day = 3; day < 3 + 2 * kDays; ++day) {
        for (int i = 0; i < kPerDay; ++i)
            requests.append(requestAt(day, i));
    }
    store.addMany(requests, {2026, 3, 3, 0, 0, 3 * 3600});
    for (int day = 3; day < 3 + kDays; ++day) {
        const qint64 at = QDateTime(QDate(2026, 3, day), QTime(21, 0), QTimeZone::utc()).toMSecsSinceEpoch();
        const NotificationStore::Claim claim =
            store.claimDue({2026, 3, day, 23, 59, 3 * 3600}, {2026, 3, day, 0, 0, 3 * 3600}, at);
        // Delivered: the desktop answered for each.
        for (qint64 row : claim.dueRows) {
            if (answered)
                store.recordShown(row, at);
        }
    }
    return path;
}

void claimEachMinute(benchmark::State &state, NotificationStore &store)
{
    // Minutes of 10 March at which nothing is due: the common wake.
    int minute = 0;
    for (auto _ : state) {
        const NotificationDateComponents now{2026, 3, 10, 0, minute % 60, 3 * 3600};
        benchmark::DoNotOptimize(store.claimDue(now, {2026, 3, 9, 23, 45, 3 * 3600}, 1773100800000LL + minute));
        ++minute;
    }
}

void BM_MinuteClaimWritableFile(benchmark::State &state)
{
    QTemporaryDir dir;
    NotificationStore store(makeStore(dir));
    claimEachMinute(state, store);
}
BENCHMARK(BM_MinuteClaimWritableFile)->Unit(benchmark::kMillisecond);

void BM_MinuteClaimWeekUnanswered(benchmark::State &state)
{
    QTemporaryDir dir;
    NotificationStore store(makeStore(dir, false));
    claimEachMinute(state, store);
}
BENCHMARK(BM_MinuteClaimWeekUnanswered)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return runBenchmarks(argc, argv);
}
