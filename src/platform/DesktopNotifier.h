#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

// Shows a notification on the desktop, now. (Scheduling and permission belong to
// NotificationCenter; this is only the last step of a delivery.)
class DesktopNotifier : public QObject
{
    Q_OBJECT
public:
    // `error` is empty when the desktop showed the notification.
    using ShowCompletion = std::function<void(const QString &error)>;

    explicit DesktopNotifier(QObject *parent = nullptr) : QObject(parent) {}

    // Returns at once; the completion (when given) is called once, later, on this
    // object's thread, with the outcome. A failure is printed too.
    virtual void show(const QString &title, const QString &body, ShowCompletion completion = {}) = 0;
    // Notifications handed over whose answer has not arrived yet.
    virtual int pendingCalls() const { return 0; }

signals:
    // pendingCalls() came back to 0.
    void idle();
};

// Through the freedesktop.org notification service (org.freedesktop.Notifications) on
// the D-Bus session bus. The application plays the sound itself, so the server is
// asked to stay silent.
class DBusDesktopNotifier final : public DesktopNotifier
{
    Q_OBJECT
public:
    explicit DBusDesktopNotifier(QObject *parent = nullptr);
    // For tests: a given connection instead of the session bus.
    explicit DBusDesktopNotifier(const QDBusConnection &connection, QObject *parent = nullptr);

    void show(const QString &title, const QString &body, ShowCompletion completion = {}) override;
    int pendingCalls() const override { return m_pendingCalls; }

private:
    bool serverTakesMarkup();

    QDBusConnection m_connection;
    std::optional<bool> m_markup;
    int m_pendingCalls = 0;
};

// Records what would have been shown; fails every call while a failure is set (nothing
// is recorded as shown then). Completions are queued like the real notifier's.
class FakeDesktopNotifier final : public DesktopNotifier
{
    Q_OBJECT
public:
    struct Shown
    {
        QString title;
        QString body;
    };
    using DesktopNotifier::DesktopNotifier;

    void show(const QString &title, const QString &body, ShowCompletion completion = {}) override;
    QList<Shown> shown() const { return m_shown; }
    void clear() { m_shown.clear(); }
    // A non-empty error makes every later show fail with it.
    void setFailure(const QString &error) { m_failure = error; }
    int attempts() const { return m_attempts; }
    // While held, a show is recorded but its answer waits for answerHeld(), as from a
    // notification service that answers late (or, never released, not at all).
    void setHoldAnswers(bool hold) { m_hold = hold; }
    void answerHeld();
    int pendingCalls() const override { return int(m_held.size()); }

private:
    QList<Shown> m_shown;
    QString m_failure;
    int m_attempts = 0;
    bool m_hold = false;
    QList<std::pair<ShowCompletion, QString>> m_held;
};
