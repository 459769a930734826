#pragma once

#include "EnabledLogs.h"
#include "Settle.h"

#include "components/AppLanguage.h"
#include "shell/DeviceDescription.h"
#include "platform/DeviceLocationManager.h"
#include "platform/FakeNotificationCenter.h"
#include "location/LocationDataManager.h"
#include "platform/PositionSource.h"
#include "location/ReverseGeocoder.h"
#include "location/SharedLocationObjects.h"
#include "TuvalekTest.h"
#include "platform/UrlOpener.h"

#include <QStringList>
#include <memory>

// The shell's tests run against fakes: a notification centre that records, an address
// opener that records, a device description that never changes, and a position source
// the test sets (the shared location manager is made from it on first use). Reverse
// geocoding uses the shipped cities database unless a test installs a fake. Every line
// the code prints is kept in printed().
class ShellAppTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        PositionSource::setFactory([](QObject *parent) { return std::make_unique<FakePositionSource>(parent); });
        ReverseGeocoder::setFactory({});
        NotificationCenter::setCurrent(&m_center);
        UrlOpener::setCurrent(&m_opener);
        DeviceDescription::setOverride(DeviceDescription{QStringLiteral("Debian GNU/Linux 12 (bookworm)"),
                                                         QStringLiteral("ThinkPad X1"), QStringLiteral("fr")});
        AppLanguage::setAppLanguageIndex(0);
        m_logs.emplace("tuvalek.*.info=true");
        s_printed = &m_printed;
        m_previousHandler = qInstallMessageHandler(&ShellAppTest::capture);
    }

    void TearDown() override
    {
        processEvents();
        qInstallMessageHandler(m_previousHandler);
        s_printed = nullptr;
        m_logs.reset();
        AppLanguage::setAppLanguageIndex(0);
        DeviceDescription::setOverride(std::nullopt);
        UrlOpener::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        ReverseGeocoder::setFactory({});
        TuvalekTest::TearDown();
    }

    FakeNotificationCenter &center() { return m_center; }
    FakeUrlOpener &opener() { return m_opener; }
    const QStringList &printed() const { return m_printed; }

    // The position source behind the shared location manager, and access granted.
    FakePositionSource &sharedPosition()
    {
        DeviceLocationManager *manager = sharedLocationDataManager().locationManager();
        manager->setUserAuthorization(DeviceLocationManager::Authorization::AuthorizedWhenInUse);
        return *static_cast<FakePositionSource *>(manager->positionSource());
    }

    // Runs the event loop until `done` holds, within the bound a loaded machine meets.
    template <typename Predicate>
    static bool waitFor(Predicate done)
    {
        return Settle::until(done);
    }

private:
    static void capture(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_printed)
            s_printed->append(message);
    }

    FakeNotificationCenter m_center;
    FakeUrlOpener m_opener;
    QStringList m_printed;
    std::optional<EnabledLogs> m_logs;
    QtMessageHandler m_previousHandler = nullptr;
    static inline QStringList *s_printed = nullptr;
};
