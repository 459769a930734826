#include "location/LanguageRecognizer.h"

#include <QStringList>
#include <QStringView>

namespace {

bool isArabicLetter(char32_t c)
{
    // Arabic, Arabic Supplement, Arabic Extended-A, Presentation Forms A and B.
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F)
           || (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF)
           || (c >= 0xFE70 && c <= 0xFEFF);
}

// Letters that French writes and English does not (lower case; the text is folded
// first). Some are shared with other Latin-script languages, which the search does
// not tell apart anyway.
bool isFrenchLetter(char32_t c)
{
    switch (c) {
    case U'é': case U'è': case U'ê': case U'ë':
    case U'à': case U'â':
    case U'î': case U'ï':
    case U'ô': case U'œ': case U'æ':
    case U'ù': case U'û': case U'ÿ':
    case U'ç':
        return true;
    default:
        return false;
    }
}

// Words common in French place names but not in English ones ("Boulogne-sur-Mer",
// "Saint-Denis", "La Mecque"). Elided articles ("L'Isle", "Villeneuve-d'Ascq") are
// tested separately.
bool isFrenchWord(QStringView word)
{
    static const QStringList words = {
        QStringLiteral("le"),    QStringLiteral("la"),    QStringLiteral("les"),
        QStringLiteral("du"),    QStringLiteral("des"),   QStringLiteral("aux"),
        QStringLiteral("sur"),   QStringLiteral("sous"),  QStringLiteral("et"),
        QStringLiteral("saint"), QStringLiteral("sainte"), QStringLiteral("ville"),
    };
    for (const QString &w : words) {
        if (word == w)
            return true;
    }
    return false;
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

} // namespace

namespace LanguageRecognizer {

QString dominantLanguage(const QString &text)
{
    const QString folded = text.toLower();

    qsizetype arabic = 0;
    qsizetype otherLetters = 0;
    bool frenchLetter = false;
    for (const char32_t c : folded.toUcs4()) {
        if (isArabicLetter(c)) {
            ++arabic;
        } else if (QChar::isLetter(c)) {
            ++otherLetters;
            frenchLetter = frenchLetter || isFrenchLetter(c);
        }
    }
    if (arabic > 0 && arabic >= otherLetters)
        return QStringLiteral("ar");
    if (otherLetters == 0)
        return {};
    if (frenchLetter)
        return QStringLiteral("fr");

    // Split into words on anything that is not a letter; an "l" or "d" directly
    // followed by an apostrophe is an elided French article.
    qsizetype start = -1;
    for (qsizetype i = 0; i <= folded.size(); ++i) {
        const bool letter = i < folded.size() && folded.at(i).isLetter();
        if (letter) {
            if (start < 0)
                start = i;
            continue;
        }
        if (start >= 0) {
            const QStringView word = QStringView(folded).mid(start, i - start);
            if (isFrenchWord(word))
                return QStringLiteral("fr");
            if ((word == u"l" || word == u"d") && i < folded.size() && isApostrophe(folded.at(i))
                && i + 1 < folded.size() && folded.at(i + 1).isLetter())
                return QStringLiteral("fr");
            start = -1;
        }
    }
    return {};
}

} // namespace LanguageRecognizer
