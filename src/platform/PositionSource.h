#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QGeoPositionInfoSource;
class QGeoPositionInfo;

// One position fix of the device. Degrees north and east positive; altitude in metres
// above sea level, none when the source did not measure it.
struct PositionFix
{
    double latitude = 0.0;
    double longitude = 0.0;
    std::optional<double> altitude;
    QDateTime timestamp;
};
Q_DECLARE_METATYPE(PositionFix)

// Where the device's position comes from. One real implementation over QtPositioning
// and a fake for tests; the application picks one through setFactory() at start-up.
//
// Every answer (positionUpdated or updateFailed) is delivered on the source's thread
// after the requesting call has returned.
class PositionSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~PositionSource() override = default;

    // One fix, answered by positionUpdated or updateFailed.
    virtual void requestUpdate() = 0;
    // Withdraws the one-fix request that waits for its answer: none comes for it, not even
    // its timeout. Continuous fixes go on.
    virtual void cancelUpdate() = 0;
    // Continuous fixes until stopUpdates().
    virtual void startUpdates() = 0;
    virtual void stopUpdates() = 0;
    virtual bool isUpdating() const = 0;
    // The last fix this source knows of, none before the first.
    virtual std::optional<PositionFix> lastKnownPosition() const = 0;

    // A new source from the installed factory (the QtPositioning source when none was
    // installed).
    static std::unique_ptr<PositionSource> create(QObject *parent = nullptr);
    using Factory = std::function<std::unique_ptr<PositionSource>(QObject *parent)>;
    // An empty factory restores the QtPositioning source.
    static void setFactory(Factory factory);

signals:
    void positionUpdated(const PositionFix &fix);
    // description is a readable sentence; the caller prints it.
    void updateFailed(const QString &description);
};

// The device position through QtPositioning's default source (geoclue2 on Linux).
// A machine without a source, or a request that times out, gives updateFailed: no fix.
class QtPositionSource final : public PositionSource
{
    Q_OBJECT
public:
    explicit QtPositionSource(QObject *parent = nullptr);
    ~QtPositionSource() override;

    void requestUpdate() override;
    void cancelUpdate() override;
    void startUpdates() override;
    void stopUpdates() override;
    bool isUpdating() const override { return m_updating; }
    std::optional<PositionFix> lastKnownPosition() const override;

    bool hasBackend() const { return m_source != nullptr; }

private:
    void makeBackend();
    void onPositionUpdated(const QGeoPositionInfo &info);
    void onError(int error);
    void failLater(const QString &description);

    QGeoPositionInfoSource *m_source = nullptr;
    std::optional<PositionFix> m_last;
    bool m_updating = false;
    bool m_requestPending = false;
    // Withdrawn while continuous fixes kept the backend: its timeout is nobody's.
    bool m_requestWithdrawn = false;
};

// A position source driven by the test: it records the requests and answers only when
// told to.
class FakePositionSource final : public PositionSource
{
    Q_OBJECT
public:
    explicit FakePositionSource(QObject *parent = nullptr);

    void requestUpdate() override;
    void cancelUpdate() override;
    void startUpdates() override;
    void stopUpdates() override;
    bool isUpdating() const override { return m_updating; }
    std::optional<PositionFix> lastKnownPosition() const override { return m_last; }

    // Sets the last known fix without announcing it (a fix taken before the app ran).
    void setLastKnownPosition(const std::optional<PositionFix> &fix) { m_last = fix; }
    // When set, every request is answered (queued) with this fix; otherwise requests
    // wait for deliver() or fail().
    void setAutoAnswer(const std::optional<PositionFix> &fix) { m_autoAnswer = fix; }
    // Announces a fix now and keeps it as the last known one.
    void deliver(const PositionFix &fix);
    void fail(const QString &description);
    // The one-fix request that waits runs out of time, as the real source says it; nothing
    // when none waits (answered or withdrawn).
    void timeOutRequest();

    int requestCount() const { return m_requests; }
    int cancelCount() const { return m_cancels; }
    bool requestPending() const { return m_requestPending; }
    int startCount() const { return m_starts; }
    int stopCount() const { return m_stops; }

private:
    // Delivers the automatic answer, if one is set, once control is back in the event loop.
    void answerLater();

    std::optional<PositionFix> m_last;
    std::optional<PositionFix> m_autoAnswer;
    bool m_updating = false;
    bool m_requestPending = false;
    int m_requests = 0;
    int m_cancels = 0;
    int m_starts = 0;
    int m_stops = 0;
};
