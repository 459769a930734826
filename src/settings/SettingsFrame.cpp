#include "settings/SettingsFrame.h"
#include "platform/SettingsKeys.h"

#include "platform/AppStorage.h"
#include "engine/DarkModeManager.h"
#include "components/Theme.h"

SettingsFrame::Palette SettingsFrame::initialPalette(Variant variant)
{
    Palette p = palette(0, 1, variant);
    if (variant == Sheet)
        p.backgroundColor = Theme::palette(0, 1).plainBackgroundColor;
    return p;
}

SettingsFrame::Palette SettingsFrame::palette(qint64 darkLight, qint64 lookCustomization, Variant variant)
{
    const Theme::Palette theme = Theme::palette(darkLight, lookCustomization);
    return {variant == Language ? theme.deepBackgroundColor : theme.backgroundColor, theme.cardColor,
            theme.textColor, theme.subTitleColor};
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
