#include "platform/DesktopNotifier.h"

#include "platform/LogCategories.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
constexpr int CapabilitiesTimeoutMsecs = 2000;

void warnNotifier(const QString &line)
{
    qCWarning(lcNotifications).noquote() << line;
}

} // namespace

DBusDesktopNotifier::DBusDesktopNotifier(QObject *parent)
    : DBusDesktopNotifier(QDBusConnection::sessionBus(), parent)
{
}

DBusDesktopNotifier::DBusDesktopNotifier(const QDBusConnection &connection, QObject *parent)
    : DesktopNotifier(parent)
    , m_connection(connection)
{
}

bool DBusDesktopNotifier::serverTakesMarkup()
{
    if (!m_markup) {
        QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("GetCapabilities"));
        const QDBusMessage reply = m_connection.call(call, QDBus::Block, CapabilitiesTimeoutMsecs);
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return false;  // ask again next time: the server may not have started yet
        m_markup = reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
    }
    return *m_markup;
}

void FakeDesktopNotifier::show(const QString &title, const QString &body, ShowCompletion completion)
{
    ++m_attempts;
    const QString error = m_failure;
    if (error.isEmpty())
        m_shown.append({title, body});
    if (m_hold) {
        m_held.append({completion, error});
        return;
    }
    if (completion)
        QMetaObject::invokeMethod(this, [completion, error] { completion(error); }, Qt::QueuedConnection);
}

void FakeDesktopNotifier::answerHeld()
{
    const auto held = std::exchange(m_held, {});
    for (const auto &[completion, error] : held) {
        if (completion)
            completion(error);
    }
    if (!held.isEmpty())
        emit idle();
}

void DBusDesktopNotifier::show(const QString &title, const QString &body, ShowCompletion completion)
{
    if (!m_connection.isConnected()) {
        const QString error = QStringLiteral("No D-Bus session bus");
        warnNotifier(QStringLiteral("%1; notification not shown: %2").arg(error, title));
        if (completion)
            QMetaObject::invokeMethod(this, [completion, error] { completion(error); }, Qt::QueuedConnection);
        return;
    }

    // Place names are free text: a server that reads markup must not read them as tags.
    const QString shownBody = serverTakesMarkup() ? body.toHtmlEscaped() : body;
    QVariantMap hints;
    hints.insert(QStringLiteral("suppress-sound"), true);
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(1));

    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    call << QStringLiteral("Tuvalek")   // app_name
         << uint(0)                     // replaces_id
         << QString()                   // app_icon
         << title << shownBody
         << QStringList()               // actions
         << hints
         << int(-1);                    // expire_timeout: the server's default

    ++m_pendingCalls;
    auto *watcher = new QDBusPendingCallWatcher(m_connection.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, title, completion](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        QString error;
        if (reply.isError()) {
            error = reply.error().message();
            warnNotifier(QStringLiteral("Failed to show notification %1: %2").arg(title, error));
        }
        if (completion)
            completion(error);
        w->deleteLater();
        if (--m_pendingCalls == 0)
            emit idle();
    });
}
