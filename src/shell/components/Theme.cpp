#include "shell/components/Theme.h"

#include "engine/DarkModeManager.h"
#include "platform/AppStorage.h"
#include "platform/SettingsKeys.h"

Theme::Theme(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_look(new AppStorage(Keys::LookCustomization, this))
{
    connect(m_darkLight, &AppStorage::valueChanged, this, &Theme::changed);
    connect(m_look, &AppStorage::valueChanged, this, &Theme::changed);
}

bool Theme::dark() const { return m_darkLight->toInt() == 1; }

int Theme::look() const
{
    const qint64 look = m_look->toInt();
    return look == 2 || look == 3 ? int(look) : 1;
}

QString Theme::textColor() const { return dark() ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000"); }

QString Theme::subTitleColor() const { return dark() ? QStringLiteral("#CECECE") : QStringLiteral("#808080"); }

QString Theme::backgroundColor() const
{
    if (dark())
        return look() == 1 ? QStringLiteral("#494747") : QStringLiteral("#144454");
    return look() == 2 ? QStringLiteral("#ccdce7") : look() == 3 ? QStringLiteral("#dfdbd2") : QStringLiteral("#EFEFEF");
}

QString Theme::cardColor() const
{
    if (dark())
        return look() == 1 ? QStringLiteral("#363636") : QStringLiteral("#265262");
    return QStringLiteral("#FFFFFF");
}

QString Theme::plainBackgroundColor() const { return dark() ? QStringLiteral("#181818") : QStringLiteral("#FFFFFF"); }

QString Theme::backgroundImage() const
{
    // Look 2 is drawn with the pictures numbered 3, and look 3 with those numbered 2.
    if (look() == 1)
        return {};
    return (dark() ? QStringLiteral("home_fragment_dark_") : QStringLiteral("home_fragment_"))
        + (look() == 2 ? QStringLiteral("3") : QStringLiteral("2"));
}

QString Theme::separatorColor() const { return dark() ? QStringLiteral("#38383A") : QStringLiteral("#C6C6C8"); }

QString Theme::closeImage() const { return dark() ? QStringLiteral("close_white") : QStringLiteral("close"); }

QString Theme::backImage() const { return QStringLiteral("back_blue"); }

void Theme::refresh()
{
    DarkModeManager().updateScheduledDarkMode();
    emit changed();
}
