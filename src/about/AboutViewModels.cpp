#include "about/AboutViewModels.h"
#include "platform/LogCategories.h"

#include "about/EmailManager.h"
#include "platform/AppStorage.h"
#include "platform/Clipboard.h"
#include "platform/SettingsKeys.h"
#include "platform/UrlOpener.h"
#include "about/Links.h"
#include "about/MakerApps.h"

#include <QDebug>
#include <QUrl>
#include <QVariantMap>

namespace {

void openAddress(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        qCWarning(lcDevice).noquote() << "Invalid store address:" << address;
        return;
    }
    if (!UrlOpener::current().open(url))
        qCWarning(lcDevice).noquote() << "Nothing opens" << address;
}

} // namespace

// --- Current version -----------------------------------------------------------------

CurrentVersionViewModel::CurrentVersionViewModel(QObject *parent)
    : AboutScreenViewModel(parent)
    , m_currentVersion(new AppStorage(Keys::CurrentVersion, this))
{
    connect(m_currentVersion, &AppStorage::valueChanged, this, &CurrentVersionViewModel::versionTextChanged);
}

QString CurrentVersionViewModel::versionText() const
{
    return QStringLiteral("v") + m_currentVersion->toString();
}

// --- Phone and tablet applications -----------------------------------------------------

QVariantList MakerAppsListViewModel::apps() const
{
    QVariantList rows;
    rows.append(QVariantMap{
        {QStringLiteral("name"), QStringLiteral("APP_NAME")},
        {QStringLiteral("description"), QString::fromLatin1(MakerApps::kOwnDescriptionKey)},
        {QStringLiteral("icon"), imageSource(QString::fromLatin1(MakerApps::kOwnIcon))},
        {QStringLiteral("address"), Links::appStorePage()},
    });
    for (const MakerApps::App &app : MakerApps::kOtherApps) {
        rows.append(QVariantMap{
            {QStringLiteral("name"), QString::fromUtf8(app.name)},
            {QStringLiteral("description"), QString::fromLatin1(app.descriptionKey)},
            {QStringLiteral("icon"), imageSource(QString::fromLatin1(app.icon))},
            {QStringLiteral("address"), QString::fromLatin1(app.iPhoneAddress)},
        });
    }
    return rows;
}

void MakerAppsListViewModel::openApp(int row)
{
    const QVariantList rows = apps();
    if (row < 0 || row >= rows.size())
        return;
    openAddress(rows.at(row).toMap().value(QStringLiteral("address")).toString());
}

AboutScreenViewModel::Colors MakerAppsListViewModel::colorsFor(const Theme &theme) const
{
    // A list of cards: the grouped background, near-black in the plain dark look.
    const QString page = theme.dark() && theme.look() == 1 ? theme.plainBackgroundColor() : theme.backgroundColor();
    return {theme.textColor(), theme.subTitleColor(), page, theme.cardColor(), QString()};
}

// --- Android applications --------------------------------------------------------------

QVariantList MakerAppsGalleryViewModel::pages() const
{
    QVariantList pages;
    for (const MakerApps::App &app : MakerApps::kOtherApps) {
        if (*app.androidAddress == '\0' || *app.screenshot == '\0')
            continue;
        pages.append(QVariantMap{
            {QStringLiteral("name"), QString::fromUtf8(app.name)},
            {QStringLiteral("screenshot"), imageSource(QString::fromLatin1(app.screenshot))},
            {QStringLiteral("address"), QString::fromLatin1(app.androidAddress)},
        });
    }
    return pages;
}

void MakerAppsGalleryViewModel::openPage(int page)
{
    const QVariantList all = pages();
    if (page < 0 || page >= all.size())
        return;
    openAddress(all.at(page).toMap().value(QStringLiteral("address")).toString());
}

AboutScreenViewModel::Colors MakerAppsGalleryViewModel::colorsFor(const Theme &theme) const
{
    return {theme.textColor(), theme.subTitleColor(), theme.galleryBackgroundColor(), theme.cardColor(),
            theme.backgroundImage()};
}

// --- Invite sheet ----------------------------------------------------------------------

QStringList InviteFriendsToTuvalekViewModel::sharedItems()
{
    return {Links::appStorePage()};
}

QString InviteFriendsToTuvalekViewModel::sharedItem() const
{
    return sharedItems().constFirst();
}

void InviteFriendsToTuvalekViewModel::setOutcome(const QString &outcome)
{
    m_outcome = outcome;
    emit outcomeChanged();
    if (!outcome.isEmpty())
        emit outcomeShown();
}

void InviteFriendsToTuvalekViewModel::copyLink()
{
    Clipboard::current().setText(sharedItem());
    setOutcome(QStringLiteral("LINK_COPIED"));
}

void InviteFriendsToTuvalekViewModel::sendLinkByMail()
{
    // No recipient: the user picks one in the mail program.
    const bool sent = EmailManager().sendEmail(QString(), QString(), sharedItem());
    setOutcome(sent ? QString() : QStringLiteral("NO_MAIL_PROGRAM_FOR_LINK"));
}

void InviteFriendsToTuvalekViewModel::openLink()
{
    openAddress(sharedItem());
    setOutcome(QString());
}
