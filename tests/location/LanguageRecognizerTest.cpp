#include "location/LanguageRecognizer.h"

#include <QList>
#include <gtest/gtest.h>
#include <utility>

TEST(LanguageRecognizer, TellsArabicFrenchOrNone)
{
    const QList<std::pair<QString, QString>> cases = {
        {"مكة المكرمة", "ar"},
        {"القدس", "ar"},
        {"ﻣﻜﺔ", "ar"},                   // presentation forms
        {"Makkah مكة المكرمة", "ar"},    // more Arabic letters than Latin ones
        {"Makkah City مكة", ""},
        {"Orléans", "fr"},
        {"ÉTAMPES", "fr"},
        {"Besançon", "fr"},
        {"Saint-Étienne", "fr"},
        {"Boulogne-sur-Mer", "fr"},
        {"Saint Denis", "fr"},
        {"La Mecque", "fr"},
        {"L'Isle-Adam", "fr"},
        {"Villeneuve-d’Ascq", "fr"},
        {"Cœuvres", "fr"},
        {"Paris", ""},
        {"London", ""},
        {"Lesotho", ""},                 // "les" only as a whole word
        {"Dubai", ""},
        {"Munich", ""},
        {"Delhi", ""},                   // "d" without an apostrophe
        {"Kraków", ""},
        {"東京", ""},
        {"1234", ""},
        {"  ", ""},
        {"", ""},
    };
    for (const auto &[text, language] : cases) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(LanguageRecognizer::dominantLanguage(text), language);
    }
}
