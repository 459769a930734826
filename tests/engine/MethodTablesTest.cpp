#include "engine/DefaultCalculationMethod.h"
#include "engine/SettingsManager.h"
#include "TuvalekTest.h"

namespace {

TEST(SettingsManagerTest, MethodCodeOfIndex)
{
    const struct
    {
        int index;
        const char *code;
    } cases[] = {
        {0, "egypt"}, {2, "mwl"}, {3, "makkah"}, {6, "malaysia"},
        {10, "canadamississauga"}, {12, "canadamississauga"}, {28, "malaysia"},
        {41, "emirates"}, {42, "emirates"}, {47, "malaysia2"}, {49, "omanMuscat"},
        {51, "southkorea"}, {52, ""}, {-1, ""}, {1000, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(SettingsManager::calculationMethodCode(c.index), QString::fromLatin1(c.code));
    }
}

class DefaultMethodTest : public TuvalekTest
{
};

TEST_F(DefaultMethodTest, DefaultMethodOfPlace)
{
    const QString ummAlQura = QStringLiteral(" Umm al-Qura, Makkah");
    const struct
    {
        const char *country;
        const char *city;
        bool malaysianSecond;
        int index;
        QString name;
    } cases[] = {
        {"EG", "Cairo", false, 0, "Egyptian General Survey Authority"},
        {"US", "Chicago", false, 1, "Islamic Society of North America"},
        {"SA", "Riyadh", false, 2, "Muslim World League (MWL)"},
        // Makkah computes with Umm al-Qura and is named after it.
        {"SA", "makkah", false, 3, ummAlQura},
        {"SA", "MAKKAH", false, 3, ummAlQura},
        {"sa", "Makkah", false, 3, ummAlQura},
        {"", "", false, 3, ummAlQura},
        {"XX", "Nowhere", false, 3, ummAlQura},
        {"JP", "Tokyo", false, 6, "Asia, Method of Southeast Asian Countries"},
        {"CA", "Toronto", false, 9, "Canada, Islamic Information Society of Calgary"},
        {"CA", "calgary", false, 9, "Canada, Islamic Information Society of Calgary"},
        {"CA", "Mississauga", false, 10, "Canada, Mississauga ISNA-Canada"},
        {"CA", "Quebec", false, 11, "Canada, Montreal, The Islamic Center of Quebec"},
        {"CA", "Windsor", false, 12, "Canada, Windsor Islamic Association"},
        {"FR", "toulouse", false, 17, "France, Mirail Mosque in Toulouse"},
        {"FR", "Marseille", false, 18, "France, Union of Islamic Organizations of France"},
        {"DE", "Aachen", false, 20, "Germany, Islamic Center of Aachen"},
        {"DE", "Berlin", false, 21, "Germany, Islamic Center of Munich"},
        {"MY", "Kuala Lumpur", false, 28, "Malasyia, Malaysian Islamic Development Department"},
        {"MY", "Kuala Lumpur", true, 47, "Malasia"},
        {"MA", "Azrou", false, 46, "Azrou, Morocco"},
        {"MA", "Rabat", false, 30, "Morocco, Ministry of Endowments and Islamic Affairs"},
        {"OM", "muscat", false, 49, "Muscat, Oman"},
        {"CH", "Fribourg", false, 50, "Fribourg, Switzerland"},
        {"AE", "Dubai", false, 42, "Authority Of Islamic Affairs and Endowments"},
        {"GB", "Blackburn", false, 44, "United Kingdom, Islamic Culture Center of Blackburn"},
        {"GB", "Leeds", false, 45, "United Kingdom, London Central Mosque"},
        {"ID", "Jakarta", false, 48, "Indonesia"},
        {"KR", "Seoul", false, 51, "South Korea"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.country << " / " << c.city);
        store().setBool("prayer_times_calculation_method_malasia", c.malaysianSecond);
        DefaultCalculationMethod list;
        EXPECT_EQ(list.defaultCalculationMethod(QString::fromLatin1(c.country),
                                                QString::fromLatin1(c.city)),
                  c.name);
        EXPECT_EQ(list.indexM, c.index);
    }
    EXPECT_EQ(SettingsManager::calculationMethodCode(12), "canadamississauga");
    EXPECT_EQ(SettingsManager::calculationMethodCode(47), "malaysia2");
}

// The name given with a default index is that index's own name.
TEST_F(DefaultMethodTest, NameAlwaysMatchesTheChosenIndex)
{
    const char *countries[] = {"SA", "CA", "FR", "DE", "GB", "AE", "MA", "OM", "CH", "TR", "ZZ"};
    const char *cities[] = {"Makkah", "Montreal", "Paris", "Nuremberg", "Birmingham", "Dubai",
                            "Azrou", "Muscat", "Fribourg", "Istanbul", "x"};
    for (const char *country : countries) {
        for (const char *city : cities) {
            DefaultCalculationMethod list;
            const QString name = list.defaultCalculationMethod(country, city);
            EXPECT_EQ(name, DefaultCalculationMethod::displayName(list.indexM))
                << country << " / " << city;
            EXPECT_FALSE(SettingsManager::calculationMethodCode(list.indexM).isEmpty());
        }
    }
}

} // namespace
