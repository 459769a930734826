#include "location/SearchKey.h"
#include "platform/LogCategories.h"

#include <QDebug>

#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

namespace {

// ICU transliteration rules. "Latin-ASCII" also maps typographic quotes and dashes to
// their ASCII forms, so the two rules after it only need the ASCII ones plus the
// modifier letters that transliterated Arabic and Hebrew names use for ayn and hamza.
const char16_t kRules[] =
    u"::NFD;"
    u"::[:Nonspacing Mark:] Remove;"
    u"::Latin-ASCII;"
    u"::Lower;"
    u"[\\u0027\\u0060\\u00B4\\u2018\\u2019\\u201B\\u02B9\\u02BB\\u02BC\\u02BD\\u02BE\\u02BF] > ;"
    u"[\\u002D\\u2010-\\u2015\\u2212\\u00AD] > ' ';"
    u"::NFC;";

std::unique_ptr<icu::Transliterator> makeTransliterator()
{
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createFromRules(
        icu::UnicodeString(u"tuvalek-search-key"), icu::UnicodeString(kRules), UTRANS_FORWARD,
        parseError, status));
    if (U_FAILURE(status)) {
        qCWarning(lcLocation).noquote() << QStringLiteral("Search key rules rejected by ICU (%1); names are only lower-cased")
                                    .arg(QString::fromUtf8(u_errorName(status)));
        return nullptr;
    }
    return t;
}

} // namespace

namespace SearchKey {

QString fold(const QString &text)
{
    // A transliterator keeps state while it runs: one per thread.
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = makeTransliterator();

    QString folded;
    if (transliterator) {
        icu::UnicodeString buffer(reinterpret_cast<const char16_t *>(text.utf16()),
                                  static_cast<int32_t>(text.size()));
        transliterator->transliterate(buffer);
        folded = QString(reinterpret_cast<const QChar *>(buffer.getBuffer()), buffer.length());
    } else {
        folded = text.toLower();
    }
    return folded.simplified();
}

} // namespace SearchKey
