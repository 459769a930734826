#include "LocationServicesFixture.h"

#include "location/NetworkManager.h"
#include "platform/NetworkMonitor.h"

namespace {

class NetworkManagerTest : public LocationServicesTest
{
protected:
    int count(const QString &line) const { return int(lines().count(line)); }
};

TEST_F(NetworkManagerTest, WritesTheStateAfterTheCallAndEveryChange)
{
    network().setOnline(true);
    NetworkManager manager;
    manager.startMonitoring();
    // The first report comes after the call, as it would from a monitor's own queue.
    EXPECT_FALSE(store().contains(u"network_device"_qs));
    settle();
    EXPECT_TRUE(store().boolValue(u"network_device"_qs));
    EXPECT_EQ(count(u"Connected to the internet"_qs), 1);

    network().setOnline(false);
    settle();
    EXPECT_FALSE(store().boolValue(u"network_device"_qs));
    EXPECT_EQ(count(u"No internet connection"_qs), 1);

    network().setOnline(true);
    settle();
    EXPECT_TRUE(store().boolValue(u"network_device"_qs));
    EXPECT_EQ(count(u"Connected to the internet"_qs), 2);
}

// Screens start monitoring on every refresh: that must not add a monitor each time.
TEST_F(NetworkManagerTest, ManyStartsShareOneMonitor)
{
    network().setOnline(false);
    NetworkManager first;
    NetworkManager second;
    for (int i = 0; i < 5; ++i) {
        first.startMonitoring();
        second.startMonitoring();
    }
    settle();
    EXPECT_FALSE(store().boolValue(u"network_device"_qs));
    EXPECT_EQ(count(u"No internet connection"_qs), 1);

    KeyRecorder writes(store());
    network().setOnline(true);
    settle();
    EXPECT_EQ(writes.keys(), QStringList{u"network_device"_qs});
    EXPECT_EQ(count(u"Connected to the internet"_qs), 1);
    EXPECT_EQ(network().listenerCount(), 1);
}

// Where no backend loads, the device counts as online.
TEST_F(NetworkManagerTest, TheRealMonitorStartsWithOrWithoutABackend)
{
    QtNetworkMonitor monitor;
    if (!monitor.hasBackend()) {
        EXPECT_TRUE(monitor.isOnline());
    }
}

} // namespace
