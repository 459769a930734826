#pragma once

#include "CitiesTables.h"
#include "Settle.h"
#include "platform/FakeNotificationCenter.h"
#include "KeyRecorder.h"
#include "platform/NetworkMonitor.h"
#include "platform/NotificationCenter.h"
#include "platform/PositionSource.h"
#include "EnabledLogs.h"
#include "PrintedLines.h"
#include "location/ReverseGeocoder.h"
#include "platform/SettingsStore.h"
#include "TuvalekTest.h"

#include <QStringList>
#include <SQLiteCpp/SQLiteCpp.h>
#include <memory>
#include <optional>

// Every device service is a fake: the notification centre, the network monitor, the
// position sources and the geocoders that the code under test makes. A tiny cities
// database is made in the temporary folder.
class LocationServicesTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        // The lines these screens print for users and maintainers, quiet by default.
        m_logs.emplace("tuvalek.*.info=true");
        m_printed.emplace();
        NotificationCenter::setCurrent(&m_notifications);
        NetworkMonitor::setInstance(&m_network);
        PositionSource::setFactory(
            [](QObject *parent) { return std::make_unique<FakePositionSource>(parent); });
        auto answer = m_geocoderAnswer;
        auto log = m_geocoderLog;
        ReverseGeocoder::setFactory([answer, log] {
            auto geocoder = std::make_unique<FakeReverseGeocoder>();
            geocoder->setAnswer(*answer);
            geocoder->setRequestLog(log);
            return geocoder;
        });
        makeCitiesDatabase();
    }

    void TearDown() override
    {
        TuvalekTest::TearDown();
        ReverseGeocoder::setFactory({});
        NetworkMonitor::setInstance(nullptr);
        NotificationCenter::setCurrent(nullptr);
        m_printed.reset();
        m_logs.reset();
    }

    // Paris with two neighbours, New York, Kathmandu, and a city whose zone no zone
    // database knows.
    void makeCitiesDatabase()
    {
        m_citiesPath = tempPath(QStringLiteral("cities.db"));
        SQLite::Database db(m_citiesPath.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        createCitiesTables(db);
        db.exec(R"sql(
            CREATE INDEX cities_position ON cities (latitude, longitude);
            INSERT INTO cities VALUES
              ('Paris', 'باريس', 'Paris', 48.85341, 2.3488, 'FR', 42, 'Europe/Paris', 1, 'paris'),
              ('Saint-Denis', 'سان دوني', 'Saint-Denis', 48.93564, 2.35387, 'FR', 34, 'Europe/Paris', 1, NULL),
              ('Versailles', 'فرساي', 'Versailles', 48.80359, 2.13424, 'FR', 130, 'Europe/Paris', 1, NULL),
              ('New York', 'نيويورك', 'New York', 40.71427, -74.00597, 'US', 10, 'America/New_York', -5, NULL),
              ('Kathmandu', 'كاتماندو', 'Katmandou', 27.70169, 85.3206, 'NP', 1337, 'Asia/Kathmandu', 5, NULL),
              ('Atlantis', 'Atlantis', 'Atlantis', 30.0, -40.0, 'ZZ', 7, 'Atlantic/Atlantis', 3, NULL);
            INSERT INTO countries VALUES
              ('France', 'فرنسا', 'France', 'FR', 'uoif'),
              ('United States', 'الولايات المتحدة', 'États-Unis', 'US', 'isna'),
              ('Nepal', 'نيبال', 'Népal', 'NP', 'makkah');
        )sql");
    }

    QString citiesPath() const { return m_citiesPath; }
    FakeNotificationCenter &notifications() { return m_notifications; }
    FakeNetworkMonitor &network() { return m_network; }
    // The answer of every geocoder the code under test makes through the factory.
    void setGeocoderAnswer(const FakeReverseGeocoder::Answer &answer) { *m_geocoderAnswer = answer; }
    int geocoderRequests() const { return int(m_geocoderLog->size()); }
    // What qInfo() printed since the test began.
    QStringList lines() const { return m_printed->lines(); }
    void clearLines() { m_printed->clear(); }

    // Runs the queued work (answers, store signals) until nothing is left.
    static void settle() { Settle::events(); }

private:
    std::optional<EnabledLogs> m_logs;
    std::optional<PrintedLines> m_printed;
    FakeNotificationCenter m_notifications;
    FakeNetworkMonitor m_network{true};
    std::shared_ptr<FakeReverseGeocoder::Answer> m_geocoderAnswer =
        std::make_shared<FakeReverseGeocoder::Answer>();
    std::shared_ptr<QList<FakeReverseGeocoder::Request>> m_geocoderLog =
        std::make_shared<QList<FakeReverseGeocoder::Request>>();
    QString m_citiesPath;
};

inline Placemark placemark(std::optional<QString> locality, std::optional<QString> country,
                           std::optional<QString> code = std::nullopt)
{
    Placemark p;
    p.locality = std::move(locality);
    p.country = std::move(country);
    p.isoCountryCode = std::move(code);
    return p;
}
