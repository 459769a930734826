#pragma once

#include "Settle.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "KeyRecorder.h"
#include "location/AutomaticLocationPanelViewModel.h"
#include "location/LocationDataManager.h"
#include "location/LocationManuallyAndAutomaticallyViewModel.h"
#include "platform/NetworkMonitor.h"
#include "platform/NotificationCenter.h"
#include "platform/PositionSource.h"
#include "EnabledLogs.h"
#include "PrintedLines.h"
#include "location/ReverseGeocoder.h"
#include "platform/SettingsStore.h"
#include "TuvalekTest.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <memory>
#include <optional>

// The location permission is the platform layer's own bookkeeping, not a write of the
// screens: a KeyRecorder of the screens' writes leaves it out.
inline const QStringList kPlatformKeys = {QString::fromLatin1(DeviceLocationManager::kAuthorizationKey)};

inline Placemark placemarkOf(std::optional<QString> locality, std::optional<QString> country,
                             std::optional<QString> timeZone = std::nullopt)
{
    Placemark p;
    p.locality = std::move(locality);
    p.country = std::move(country);
    p.timeZone = std::move(timeZone);
    return p;
}

// The location screens with every device service faked: notifications, network,
// position (a source whose last fix the test sets) and reverse geocoding (every
// geocoder answers what the test sets). The cities database is the shipped one.
class LocationScreensTest : public TuvalekTest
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
        auto answer = m_answer;
        auto requests = m_requests;
        ReverseGeocoder::setFactory([answer, requests] {
            auto geocoder = std::make_unique<FakeReverseGeocoder>();
            geocoder->setAnswer(*answer);
            geocoder->setRequestLog(requests);
            return geocoder;
        });
        PositionSource::setFactory([](QObject *parent) { return std::make_unique<FakePositionSource>(parent); });

        auto source = std::make_unique<FakePositionSource>();
        m_source = source.get();
        auto geocoder = std::make_unique<FakeReverseGeocoder>();
        m_placemarkGeocoder = geocoder.get();
        m_placemarkGeocoder->setRequestLog(m_requests);
        m_locationData = std::make_unique<LocationDataManager>(
            nullptr, std::make_unique<DeviceLocationManager>(nullptr, std::move(source)), std::move(geocoder));
        m_saveManager = std::make_unique<DeviceLocationManager>(nullptr, std::make_unique<FakePositionSource>());
        AutomaticLocationPanelViewModel::setLocationServices(m_locationData.get(), m_saveManager.get());
    }

    void TearDown() override
    {
        AutomaticLocationPanelViewModel::setLocationServices(nullptr, nullptr);
        m_locationData.reset();
        m_saveManager.reset();
        TuvalekTest::TearDown();
        PositionSource::setFactory({});
        ReverseGeocoder::setFactory({});
        NetworkMonitor::setInstance(nullptr);
        NotificationCenter::setCurrent(nullptr);
        m_printed.reset();
        m_logs.reset();
    }

    // Location access granted and the device's last fix at these coordinates.
    void grantWithFix(double latitude, double longitude, std::optional<double> altitude = 35.0)
    {
        store().setInt(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey),
                       int(DeviceLocationManager::Authorization::AuthorizedWhenInUse));
        PositionFix fix;
        fix.latitude = latitude;
        fix.longitude = longitude;
        fix.altitude = altitude;
        m_source->setLastKnownPosition(fix);
    }

    // What every geocoder answers from now on.
    void answer(const QList<Placemark> &placemarks, std::optional<GeocodingError> error = std::nullopt)
    {
        *m_answer = FakeReverseGeocoder::Answer{placemarks, error};
        m_placemarkGeocoder->setAnswer(*m_answer);
    }

    int geocodingRequests() const { return int(m_requests->size()); }
    FakeNotificationCenter &notifications() { return m_notifications; }
    FakeNetworkMonitor &network() { return m_network; }
    FakePositionSource &source() { return *m_source; }
    // What qInfo() printed since the test began.
    QStringList lines() const { return m_printed->lines(); }

    // Runs the queued work (answers, store signals) until nothing is left.
    static void settle() { Settle::events(); }

private:
    std::optional<EnabledLogs> m_logs;
    std::optional<PrintedLines> m_printed;
    FakeNotificationCenter m_notifications;
    FakeNetworkMonitor m_network{true};
    std::shared_ptr<FakeReverseGeocoder::Answer> m_answer = std::make_shared<FakeReverseGeocoder::Answer>();
    std::shared_ptr<QList<FakeReverseGeocoder::Request>> m_requests =
        std::make_shared<QList<FakeReverseGeocoder::Request>>();
    FakePositionSource *m_source = nullptr;
    FakeReverseGeocoder *m_placemarkGeocoder = nullptr;
    std::unique_ptr<LocationDataManager> m_locationData;
    std::unique_ptr<DeviceLocationManager> m_saveManager;
};

// The location screen on a summer day, the device in Paris' zone, with Makkah as the
// place stored (and about to be replaced).
class LocationScreenTest : public LocationScreensTest
{
protected:
    void SetUp() override
    {
        LocationScreensTest::SetUp();
        // A summer day, the device in Paris' zone.
        clock().setNow(QDateTime(QDate(2026, 7, 10), QTime(12, 0), QTimeZone("UTC")));
        clock().setTimeZone(QTimeZone("Europe/Paris"));
        // The first-open values of the place keys, and Makkah as the place to replace.
        store().setString(QStringLiteral("utc_Offset_auto"), QStringLiteral("ON"));
        store().setInt(QStringLiteral("index_recent_location"), -1);
        store().setBool(QStringLiteral("location_permission_denied"), true);
        store().setString(QStringLiteral("city_country"), QStringLiteral("Makkah"));
        store().setString(QStringLiteral("code_country"), QStringLiteral("SA"));
        store().setDouble(QStringLiteral("latitude"), 21.42664);
        store().setDouble(QStringLiteral("longitude"), 39.82563);
        store().setDouble(QStringLiteral("altitude"), 277);
        store().setString(QStringLiteral("time_zone"), QStringLiteral("Asia/Riyadh"));
        store().setDouble(QStringLiteral("utc_offset"), 3.0);
        store().setBool(QStringLiteral("is_dst_offset"), false);
        store().setBool(QStringLiteral("network_device"), true);
    }

    void expectMakkahFiledInSlot(int n) const
    {
        const QString s = QString::number(n);
        SettingsStore &s0 = *SettingsStore::standard();
        EXPECT_EQ(s0.string(QStringLiteral("city_country_recent_") + s), QStringLiteral("Makkah"));
        EXPECT_EQ(s0.string(QStringLiteral("code_country_recent_") + s), QStringLiteral("SA"));
        EXPECT_EQ(s0.doubleValue(QStringLiteral("utc_offset_recent_") + s), 3.0);
        EXPECT_EQ(s0.string(QStringLiteral("time_zone_recent_") + s), QStringLiteral("Asia/Riyadh"));
    }
};
