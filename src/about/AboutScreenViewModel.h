#pragma once

#include "components/Theme.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the about screens of the side menu share: their colours, chosen from the theme
// each time a screen is shown (after the scheduled dark mode is brought up to date),
// and the support address, which opens as a mail and, without a mail program, is
// offered to copy instead.
//
// Screens call appear() when shown. Links are drawn in linkColor in both modes, so
// that they stay readable on the dark backgrounds.
class AboutScreenViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the about screens' view models")
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QString subTitleColor READ subTitleColor NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString cardColor READ cardColor NOTIFY colorsChanged)
    // The look's picture to draw over backgroundColor; empty when it does not ship.
    Q_PROPERTY(QString backgroundImageSource READ backgroundImageSource NOTIFY colorsChanged)
    Q_PROPERTY(QString linkColor READ linkColor CONSTANT)
    Q_PROPERTY(QString supportAddress READ supportAddress CONSTANT)
    Q_PROPERTY(bool mailFallbackShown READ mailFallbackShown NOTIFY mailFallbackChanged)
    Q_PROPERTY(bool addressCopied READ addressCopied NOTIFY mailFallbackChanged)
public:
    explicit AboutScreenViewModel(QObject *parent = nullptr);

    QString textColor() const { return m_textColor; }
    QString subTitleColor() const { return m_subTitleColor; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString cardColor() const { return m_cardColor; }
    QString backgroundImageSource() const { return m_backgroundImageSource; }
    QString linkColor() const;
    QString supportAddress() const;
    bool mailFallbackShown() const { return m_mailFallbackShown; }
    bool addressCopied() const { return m_addressCopied; }

    // The screen came on screen: the scheduled dark mode, then the colours.
    Q_INVOKABLE void appear();

    // The support address link: a mail to it, or the address to copy.
    Q_INVOKABLE void openSupportMail();
    Q_INVOKABLE void copySupportAddress();
    Q_INVOKABLE void closeMailFallback();

    // "qrc:/images/<name>.svg" when that picture ships; empty otherwise.
    static QString imageSource(const QString &name);

signals:
    void colorsChanged();
    void mailFallbackChanged();

protected:
    struct Colors
    {
        QString text;
        QString subTitle;
        QString background;
        QString card;
        QString image; // the look's picture name; empty for none
    };
    // The screen's colours for the theme as it stands; the default is the plain
    // screens' (white or near-black under the look's picture).
    virtual Colors colorsFor(const Theme &theme) const;
    void showMailFallback();

private:
    Theme m_theme;
    QString m_textColor = QStringLiteral("#000000");
    QString m_subTitleColor = QStringLiteral("#808080");
    QString m_backgroundColor = QStringLiteral("#FFFFFF");
    QString m_cardColor = QStringLiteral("#FFFFFF");
    QString m_backgroundImageSource;
    bool m_mailFallbackShown = false;
    bool m_addressCopied = false;
};
