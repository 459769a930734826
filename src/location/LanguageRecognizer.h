#pragma once

#include <QString>

// Tells in which language a typed place name is written, as far as the city search
// cares: "ar" for Arabic script, "fr" for text that shows French letters or words,
// and the empty text for anything else (the search then uses the default names).
namespace LanguageRecognizer {

QString dominantLanguage(const QString &text);

} // namespace LanguageRecognizer
