#pragma once

#include "platform/Clock.h"
#include "platform/NotificationCenter.h"
#include "platform/SettingsStore.h"
#include "coordinators/RearmScheduler.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Triggers as a reader writes them: "2026-03-10 19:55 +03:00".
inline void PrintTo(const NotificationDateComponents &t, std::ostream *os)
{
    const int offset = t.utcOffsetSeconds;
    *os << QString::asprintf("%04d-%02d-%02d %02d:%02d %c%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                             offset < 0 ? '-' : '+', std::abs(offset) / 3600, std::abs(offset) % 3600 / 60)
               .toStdString();
}

// Base fixture: every test gets a fresh, empty standard store and shared suite in a
// temporary folder, and a clock fixed at 2026-03-10 12:00 UTC (a Tuesday) unless the
// test moves it.
class TuvalekTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The user's runtime folder (locks, what a store that cannot be written shares)
        // is the test's own.
        const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        m_store = std::make_unique<SettingsStore>(m_dir.filePath("settings.sqlite"));
        m_suite = std::make_unique<SettingsStore>(m_dir.filePath("group.com.vantoreapp.tuvalek.sqlite"));
        SettingsStore::install(m_store.get(), m_suite.get());
        m_clock = std::make_unique<FixedClock>(
            QDateTime(QDate(2026, 3, 10), QTime(12, 0), QTimeZone("UTC")));
        Clock::setInstance(m_clock.get());
        // Re-arm requests of the features reach the application's scheduler, as in the
        // running application.
        RearmScheduler::instance();
    }

    void TearDown() override
    {
        processEvents();
        // A re-arm a test requested never runs in the next test's stores.
        RearmScheduler::cancelPending();
        Clock::setInstance(nullptr);
        SettingsStore::install(nullptr, nullptr);
        m_suite.reset();
        m_store.reset();
    }

    SettingsStore &store() { return *m_store; }
    SettingsStore &suite() { return *m_suite; }
    FixedClock &clock() { return *m_clock; }
    QString tempPath(const QString &name) const { return m_dir.filePath(name); }

    // Delivers queued signals (the store's change signals are queued).
    static void processEvents()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<SettingsStore> m_suite;
    std::unique_ptr<FixedClock> m_clock;
};
