#include "about/EmailManager.h"
#include "platform/LogCategories.h"

#include "platform/UrlOpener.h"

#include <QDebug>
#include <QUrl>

namespace {

// Kept besides the unreserved characters (letters, digits, "-", ".", "_", "~"): the
// query characters that cannot end a field of a mail address.
constexpr char kKeptInValues[] = "!$'()*,/:;@";

} // namespace

QByteArray EmailManager::encodeValue(const QString &text)
{
    return QUrl::toPercentEncoding(text, QByteArray(kKeptInValues));
}

QString EmailManager::mailAddress(const QString &recipient, const QString &subject, const QString &body)
{
    return QStringLiteral("mailto:") + recipient + QStringLiteral("?subject=")
        + QString::fromLatin1(encodeValue(subject)) + QStringLiteral("&body=")
        + QString::fromLatin1(encodeValue(body));
}

bool EmailManager::sendEmail(const QString &recipient, const QString &subject, const QString &body) const
{
    const QUrl url(mailAddress(recipient, subject, body), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"mailto") {
        qCWarning(lcDevice) << "Invalid mail address; no mail written.";
        return false;
    }
    UrlOpener &opener = UrlOpener::current();
    if (!opener.canOpen(url) || !opener.open(url)) {
        qCWarning(lcDevice) << "Nothing opens mail links; no mail written.";
        return false;
    }
    return true;
}
