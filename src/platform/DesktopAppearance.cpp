#include "platform/DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QGuiApplication>
#include <QPalette>

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

DesktopAppearance *g_currentAppearance = nullptr;

// The portal wraps the value in one or two variants depending on its version.
int schemeOf(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    return ok && scheme <= 2 ? int(scheme) : 0;
}

} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(QObject *parent)
    : DesktopAppearance(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface,
                                                       QStringLiteral("Read"));
    call << kAppearance << kColorScheme;
    // A short wait: a session without a portal answers with an error at once, and a
    // hung portal must not hold the first frame.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 300);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
        m_scheme = schemeOf(reply.arguments().constFirst());
    bus.connect(kPortalService, kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(settingChanged(QString,QString,QDBusVariant)));
}

bool PortalDesktopAppearance::prefersDark() const
{
    if (m_scheme == 1)
        return true;
    if (m_scheme == 2)
        return false;
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void PortalDesktopAppearance::settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != kAppearance || key != kColorScheme)
        return;
    const int scheme = schemeOf(value.variant());
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    emit changed();
}

DesktopAppearance &DesktopAppearance::current()
{
    if (g_currentAppearance)
        return *g_currentAppearance;
    static PortalDesktopAppearance *const portal = new PortalDesktopAppearance();
    return *portal;
}

void DesktopAppearance::setCurrent(DesktopAppearance *appearance)
{
    g_currentAppearance = appearance;
}
