#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The one theme: named colour roles and the look's pictures, following "dark_light"
// (1 dark) and "look_customization" (2 and 3 are the pictured looks) as they change.
// Screens take every colour from here:
//
//   Rectangle { color: Theme.backgroundColor }
//   Text { color: Theme.textColor }
//
// refresh() brings the scheduled dark mode up to date first; a screen calls it when it
// is shown.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(int look READ look NOTIFY changed)
    Q_PROPERTY(QString textColor READ textColor NOTIFY changed)
    Q_PROPERTY(QString subTitleColor READ subTitleColor NOTIFY changed)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY changed)
    Q_PROPERTY(QString cardColor READ cardColor NOTIFY changed)
    Q_PROPERTY(QString plainBackgroundColor READ plainBackgroundColor NOTIFY changed)
    Q_PROPERTY(QString backgroundImage READ backgroundImage NOTIFY changed)
    Q_PROPERTY(QString separatorColor READ separatorColor NOTIFY changed)
    Q_PROPERTY(QString accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QString attentionColor READ attentionColor CONSTANT)
    Q_PROPERTY(QString errorColor READ errorColor CONSTANT)
    Q_PROPERTY(QString closeImage READ closeImage NOTIFY changed)
    Q_PROPERTY(QString backImage READ backImage NOTIFY changed)
    Q_PROPERTY(QString deepBackgroundColor READ deepBackgroundColor NOTIFY changed)
    Q_PROPERTY(QString menuBackgroundColor READ menuBackgroundColor NOTIFY changed)
    Q_PROPERTY(QString scrimColor READ scrimColor NOTIFY changed)
    Q_PROPERTY(QString panelColor READ panelColor NOTIFY changed)
    Q_PROPERTY(QString galleryBackgroundColor READ galleryBackgroundColor NOTIFY changed)
public:
    // Every role for one pair of settings, for view models that take their colours when
    // their screen is shown rather than following them.
    struct Palette
    {
        bool dark = false;
        int look = 1;
        QString textColor;
        QString subTitleColor;
        QString backgroundColor;
        QString cardColor;
        QString plainBackgroundColor;
        QString deepBackgroundColor;
        QString menuBackgroundColor;
        QString scrimColor;
        QString separatorColor;
        QString closeImage;
    };
    // darkLight 1 is dark; lookCustomization 2 and 3 are the pictured looks, any other
    // value the plain one.
    static Palette palette(qint64 darkLight, qint64 lookCustomization);
    // The stored settings' palette.
    static Palette current();
    // A look's background picture ("home_fragment_2", "home_fragment_dark_3"), empty for
    // the plain look.
    static QString lookImage(bool dark, int look);

    explicit Theme(QObject *parent = nullptr);

    bool dark() const;
    int look() const;
    QString textColor() const;
    QString subTitleColor() const;
    // Settings-like screens: grey in the plain look, tinted in looks 2 and 3.
    QString backgroundColor() const;
    QString cardColor() const;
    // Home-like screens: white or near-black under the look's picture.
    QString plainBackgroundColor() const;
    // The look's background picture: look 2 "home_fragment_3" / "home_fragment_dark_3",
    // look 3 "home_fragment_2" / "home_fragment_dark_2"; empty for the plain look.
    QString backgroundImage() const;
    QString separatorColor() const;
    // Backgrounds darker than backgroundColor in the plain dark look (the first-launch
    // notice, the language chooser).
    QString deepBackgroundColor() const;
    // The side menu's panel.
    QString menuBackgroundColor() const;
    // What dims the screen under the side menu (shown with low opacity).
    QString scrimColor() const;
    static QString accentColor() { return QStringLiteral("#2EB3E2"); }
    // Amber: a state that is running for a while (e.g. an export period).
    static QString attentionColor() { return QStringLiteral("#FFB800"); }
    // A line that says what went wrong; readable on the light and the dark cards.
    static QString errorColor() { return QStringLiteral("#E53935"); }
    QString closeImage() const;
    QString backImage() const;
    // Rounded panels raised over a screen (calendar sheet, Hijri correction panel).
    QString panelColor() const;
    // Picture galleries (the maker's screenshots): light grey or near-black.
    QString galleryBackgroundColor() const;

    Q_INVOKABLE void refresh();

signals:
    void changed();

private:
    AppStorage *m_darkLight;
    AppStorage *m_look;
};
