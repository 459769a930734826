#include "settings/SettingsFrame.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "engine/DarkModeManager.h"

SettingsFrame::Palette SettingsFrame::initialPalette(Variant variant)
{
    return {variant == Sheet ? QStringLiteral("#FFFFFF") : QStringLiteral("#EFEFEF"), QStringLiteral("#FFFFFF"),
            QStringLiteral("#000000"), QStringLiteral("#808080")};
}

SettingsFrame::Palette SettingsFrame::palette(qint64 darkLight, qint64 lookCustomization, Variant variant)
{
    Palette p;
    const bool dark = darkLight == 1;
    const bool tinted = lookCustomization == 2 || lookCustomization == 3;
    p.textColor = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    p.subTitleColor = dark ? QStringLiteral("#CECECE") : QStringLiteral("#808080");
    if (dark) {
        p.backgroundColor = tinted ? QStringLiteral("#144454")
                          : variant == Language ? QStringLiteral("#181818")
                                                : QStringLiteral("#494747");
        p.backgroundColorCard = tinted ? QStringLiteral("#265262") : QStringLiteral("#363636");
    } else {
        p.backgroundColor = lookCustomization == 2 ? QStringLiteral("#ccdce7")
                          : lookCustomization == 3 ? QStringLiteral("#dfdbd2")
                                                   : QStringLiteral("#EFEFEF");
        p.backgroundColorCard = QStringLiteral("#FFFFFF");
    }
    return p;
}

SettingsFrame::SettingsFrame(QObject *parent)
    : QObject(parent)
    , m_darkLight(new AppStorage(Keys::DarkLight, this))
    , m_lookCustomization(new AppStorage(Keys::LookCustomization, this))
    , m_palette(initialPalette())
{
}

void SettingsFrame::setVariant(Variant variant)
{
    if (m_variant == variant)
        return;
    m_variant = variant;
    if (!m_appeared) {
        m_palette = initialPalette(variant);
        emit paletteChanged();
    }
    emit variantChanged();
}

void SettingsFrame::appear()
{
    DarkModeManager().updateScheduledDarkMode();
    m_palette = palette(m_darkLight->toInt(), m_lookCustomization->toInt(), m_variant);
    m_appeared = true;
    emit paletteChanged();
}
