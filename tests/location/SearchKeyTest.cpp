#include "location/SearchKey.h"

#include <gtest/gtest.h>

TEST(SearchKey, FoldsCaseMarksApostrophesAndHyphens)
{
    const struct { const char *text; const char *key; } cases[] = {
        {"İzmir", "izmir"},
        {"IZMIR", "izmir"},
        {"ısparta", "isparta"}, // dotless i
        {"Şanlıurfa", "sanliurfa"},
        {"ÜSKÜDAR", "uskudar"},
        {"Ta’if", "taif"},
        {"Ta'if", "taif"},
        {"Ṭāʼif", "taif"},
        {"Saint-Pétersbourg", "saint petersbourg"},
        {"Saint–Pétersbourg", "saint petersbourg"},
        {"  Al   Quds ", "al quds"},
        {"København", "kobenhavn"},
        {"Straße", "strasse"},
        {"São Paulo", "sao paulo"},
        {"مكة المكرمة", "مكة المكرمة"},
        {"أبو ظبي", "ابو ظبي"},      // hamza seat folds onto alif
        {"إِسْطَنْبُول", "اسطنبول"},  // vowel signs dropped
        {"Big_Falls%", "big_falls%"}, // no special meaning, kept
        {"’’", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SearchKey::fold(QString::fromUtf8(c.text)), QString::fromUtf8(c.key));
    }
}
