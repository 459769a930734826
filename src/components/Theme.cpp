/*
 * Maps two stored numbers, the dark setting and the look, to colours and picture names. palette()
 * holds most of the mapping and depends on its arguments alone; the getters call it afresh with
 * the stored values, so no colour is cached. A change to either setting therefore only has to emit
 * changed() for QML to read the roles again. current() gives the same mapping without a Theme
 * object.
 */
#include "components/Theme.h"

#include "engine/DarkModeManager.h"
#include "platform/AppStorage.h"
#include "platform/SettingsKeys.h"

Theme::Theme(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_look(new AppStorage(Keys::LookCustomization, this))
{
    // Both settings feed one signal, since a colour may depend on either of them.
    connect(m_darkLight, &AppStorage::valueChanged, this, &Theme::changed);
    connect(m_look, &AppStorage::valueChanged, this, &Theme::changed);
}

Theme::Palette Theme::palette(qint64 darkLight, qint64 lookCustomization)
{
    Palette p;
    p.dark = darkLight == 1;
    // Any value but 2 or 3 becomes 1, so 0 and 7 both give the plain look.
    p.look = lookCustomization == 2 || lookCustomization == 3 ? int(lookCustomization) : 1;
    const bool tinted = p.look != 1;
    if (p.dark) {
        p.textColor = QStringLiteral("#FFFFFF");
        p.subTitleColor = QStringLiteral("#CECECE");
        p.backgroundColor = tinted ? QStringLiteral("#144454") : QStringLiteral("#494747");
        p.cardColor = tinted ? QStringLiteral("#265262") : QStringLiteral("#363636");
        p.plainBackgroundColor = QStringLiteral("#181818");
        // Only the plain dark look separates this role from backgroundColor: #181818 against
        // #494747. Tinted dark looks use #144454 for both.
        p.deepBackgroundColor = tinted ? QStringLiteral("#144454") : QStringLiteral("#181818");
        p.menuBackgroundColor = p.deepBackgroundColor;
        p.scrimColor = QStringLiteral("#FFFFFF");
        p.separatorColor = QStringLiteral("#38383A");
        p.closeImage = QStringLiteral("close_white");
    } else {
        // In the plain look this holds look 3's tint, but the uses below test tinted first, so it
        // is not shown.
        const QString tint = p.look == 2 ? QStringLiteral("#ccdce7") : QStringLiteral("#dfdbd2");
        p.textColor = QStringLiteral("#000000");
        p.subTitleColor = QStringLiteral("#808080");
        p.backgroundColor = tinted ? tint : QStringLiteral("#EFEFEF");
        p.cardColor = QStringLiteral("#FFFFFF");
        p.plainBackgroundColor = QStringLiteral("#FFFFFF");
        // Copies a role set above, so it must stay after backgroundColor.
        p.deepBackgroundColor = p.backgroundColor;
        p.menuBackgroundColor = tinted ? tint : QStringLiteral("#FFFFFF");
        p.scrimColor = QStringLiteral("#000000");
        p.separatorColor = QStringLiteral("#C6C6C8");
        p.closeImage = QStringLiteral("close");
    }
    return p;
}

Theme::Palette Theme::current()
{
    return palette(Keys::DarkLight.read(), Keys::LookCustomization.read());
}

QString Theme::lookImage(bool dark, int look)
{
    // Look 2 is drawn with the pictures numbered 3, and look 3 with those numbered 2.
    if (look != 2 && look != 3)
        return {};
    return (dark ? QStringLiteral("home_fragment_dark_") : QStringLiteral("home_fragment_"))
        + (look == 2 ? QStringLiteral("3") : QStringLiteral("2"));
}

bool Theme::dark() const { return m_darkLight->toInt() == 1; }

// Uses palette() just to reduce the stored value to 1, 2 or 3; the dark argument of 0 does not
// affect that.
int Theme::look() const { return palette(0, m_look->toInt()).look; }

// look() is already reduced, and passing it through palette() again leaves it unchanged. The
// getters below work the same way.
QString Theme::textColor() const { return palette(m_darkLight->toInt(), look()).textColor; }

QString Theme::subTitleColor() const { return palette(m_darkLight->toInt(), look()).subTitleColor; }

QString Theme::backgroundColor() const { return palette(m_darkLight->toInt(), look()).backgroundColor; }

QString Theme::cardColor() const { return palette(m_darkLight->toInt(), look()).cardColor; }

QString Theme::plainBackgroundColor() const { return palette(m_darkLight->toInt(), look()).plainBackgroundColor; }

QString Theme::deepBackgroundColor() const { return palette(m_darkLight->toInt(), look()).deepBackgroundColor; }

QString Theme::menuBackgroundColor() const { return palette(m_darkLight->toInt(), look()).menuBackgroundColor; }

QString Theme::scrimColor() const { return palette(m_darkLight->toInt(), look()).scrimColor; }

QString Theme::backgroundImage() const { return lookImage(dark(), look()); }

QString Theme::separatorColor() const { return palette(m_darkLight->toInt(), look()).separatorColor; }

QString Theme::closeImage() const { return palette(m_darkLight->toInt(), look()).closeImage; }

QString Theme::backImage() const { return QStringLiteral("back_blue"); }

// This colour and the gallery's depend on dark alone and are not part of Palette, so current()
// does not supply them.
QString Theme::panelColor() const { return dark() ? QStringLiteral("#1F1F1F") : QStringLiteral("#FCFCFC"); }
QString Theme::galleryBackgroundColor() const { return dark() ? QStringLiteral("#181818") : QStringLiteral("#D2D2D2"); }

void Theme::refresh()
{
    // The schedule is brought up to date before the signal, so that bindings read the new state.
    // The signal goes out even if nothing changed.
    DarkModeManager().updateScheduledDarkMode();
    emit changed();
}
