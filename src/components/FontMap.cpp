/*
 * Registers the bundled fonts and resolves file-style names to a family and weight through one
 * table. font(), family() and weight() look names up with find(), and inkBounds() measures with
 * the font that font() builds. The bundled files can serve these lookups only after
 * registerApplicationFonts() has run.
 */
#include "components/FontMap.h"
#include "platform/LogCategories.h"

#include <QDebug>
#include <QDir>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <array>
#include <cmath>

namespace {

struct NamedFont
{
    const char16_t *name;
    const char16_t *family;
    QFont::Weight weight;
};

constexpr std::array kNamedFonts{
    NamedFont{u"Roboto-Regular", u"Roboto", QFont::Normal},
    NamedFont{u"Roboto-Medium", u"Roboto", QFont::Medium},
    NamedFont{u"Rubik-Regular", u"Rubik", QFont::Normal},
    NamedFont{u"Rubik-Medium", u"Rubik", QFont::Medium},
};

const NamedFont *find(const QString &name)
{
    for (const NamedFont &font : kNamedFonts) {
        if (name == QStringView(font.name))
            return &font;
    }
    return nullptr;
}

bool registerAll()
{
    const QDir dir(QStringLiteral(":/fonts"));
    const QStringList files =
        dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        qCWarning(lcApp).noquote() << "No font files found in" << dir.path();
        return false;
    }
    bool allLoaded = true;
    for (const QString &file : files) {
        if (QFontDatabase::addApplicationFont(dir.filePath(file)) < 0) {
            qCWarning(lcApp).noquote() << "Failed to load font" << dir.filePath(file);
            // One bad file does not stop the loop, so the remaining fonts still load.
            allLoaded = false;
        }
    }
    return allLoaded;
}

} // namespace

bool registerApplicationFonts()
{
    // The static's initialiser runs on the first call only, so files are not registered twice and
    // a failure is not retried.
    static const bool loaded = registerAll();
    return loaded;
}

QString FontMap::arabicFallbackFamily()
{
    return QStringLiteral("Noto Sans Arabic");
}

QFont FontMap::font(const QString &name, double size)
{
    QFont result;
    if (const NamedFont *named = find(name)) {
        // Order matters: Qt turns to the second family only for characters the first one lacks.
        result.setFamilies({QString::fromUtf16(named->family), arabicFallbackFamily()});
        result.setWeight(named->weight);
    }
    // Qt needs a pixel size above zero, so 0.3 or NaN becomes 1, while 16.5 rounds to 17.
    result.setPixelSize(std::isfinite(size) ? qMax(1, qRound(size)) : 1);
    return result;
}

QRectF FontMap::inkBounds(const QString &name, double size, const QString &text)
{
    return QFontMetricsF(font(name, size)).tightBoundingRect(text);
}

QString FontMap::family(const QString &name)
{
    const NamedFont *named = find(name);
    return named ? QString::fromUtf16(named->family) : QString();
}

int FontMap::weight(const QString &name)
{
    const NamedFont *named = find(name);
    return named ? named->weight : QFont::Normal;
}
