#include "about/AboutScreenViewModel.h"
#include "platform/LogCategories.h"

#include "platform/Clipboard.h"
#include "platform/UrlOpener.h"
#include "about/Links.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

AboutScreenViewModel::AboutScreenViewModel(QObject *parent)
    : QObject(parent)
{
}

QString AboutScreenViewModel::linkColor() const
{
    return Theme::accentColor();
}

QString AboutScreenViewModel::supportAddress() const
{
    return Links::supportEmail();
}

QString AboutScreenViewModel::imageSource(const QString &name)
{
    if (name.isEmpty() || !QFile::exists(QStringLiteral(":/images/%1.svg").arg(name)))
        return {};
    return QStringLiteral("qrc:/images/%1.svg").arg(name);
}

AboutScreenViewModel::Colors AboutScreenViewModel::colorsFor(const Theme &theme) const
{
    return {theme.textColor(), theme.subTitleColor(), theme.plainBackgroundColor(), theme.cardColor(),
            theme.backgroundImage()};
}

void AboutScreenViewModel::appear()
{
    m_theme.refresh();
    const Colors colors = colorsFor(m_theme);
    m_textColor = colors.text;
    m_subTitleColor = colors.subTitle;
    m_backgroundColor = colors.background;
    m_cardColor = colors.card;
    m_backgroundImageSource = imageSource(colors.image);
    emit colorsChanged();
}

void AboutScreenViewModel::openSupportMail()
{
    const QUrl mail(QStringLiteral("mailto:") + Links::supportEmail());
    UrlOpener &opener = UrlOpener::current();
    if (opener.canOpen(mail) && opener.open(mail))
        return;
    qCWarning(lcDevice) << "Nothing opens mail links; showing the address instead.";
    showMailFallback();
}

void AboutScreenViewModel::showMailFallback()
{
    m_mailFallbackShown = true;
    m_addressCopied = false;
    emit mailFallbackChanged();
}

void AboutScreenViewModel::copySupportAddress()
{
    Clipboard::current().setText(Links::supportEmail());
    m_addressCopied = true;
    emit mailFallbackChanged();
}

void AboutScreenViewModel::closeMailFallback()
{
    if (!m_mailFallbackShown)
        return;
    m_mailFallbackShown = false;
    m_addressCopied = false;
    emit mailFallbackChanged();
}
