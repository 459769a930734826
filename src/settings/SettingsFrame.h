#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The palette every settings screen takes when it is shown: the scheduled dark mode is
// brought up to date first, then the colours follow "dark_light" (1 dark, any other
// value light) and the home look "look_customization" (2 and 3 tint the screen; any
// other number is the plain look). The palette is not followed while the screen stays
// shown; it is taken again at the next showing.
//
//   SettingsFrame { id: frame; variant: SettingsFrame.Language }
//   Component.onCompleted: frame.appear()
class SettingsFrame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Variant variant READ variant WRITE setVariant NOTIFY variantChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY paletteChanged)
    Q_PROPERTY(QString backgroundColorCard READ backgroundColorCard NOTIFY paletteChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY paletteChanged)
    Q_PROPERTY(QString subTitleColor READ subTitleColor NOTIFY paletteChanged)
public:
    enum Variant {
        Standard,
        // The language screen: the plain dark look has a darker background.
        Language,
        // A one-prayer adjustment sheet: background and text only, white at first.
        Sheet,
    };
    Q_ENUM(Variant)

    struct Palette
    {
        QString backgroundColor;
        QString backgroundColorCard;
        QString textColor;
        QString subTitleColor;
    };
    static Palette palette(qint64 darkLight, qint64 lookCustomization, Variant variant = Standard);
    // The colours shown before the first appearance.
    static Palette initialPalette(Variant variant = Standard);

    explicit SettingsFrame(QObject *parent = nullptr);

    Variant variant() const { return m_variant; }
    void setVariant(Variant variant);
    QString backgroundColor() const { return m_palette.backgroundColor; }
    QString backgroundColorCard() const { return m_palette.backgroundColorCard; }
    QString textColor() const { return m_palette.textColor; }
    QString subTitleColor() const { return m_palette.subTitleColor; }

    Q_INVOKABLE void appear();

signals:
    void variantChanged();
    void paletteChanged();

private:
    AppStorage *m_darkLight;
    AppStorage *m_lookCustomization;
    Variant m_variant = Standard;
    bool m_appeared = false;
    Palette m_palette;
};
