#include "engine/DefaultCalculationMethod.h"
#include "platform/SettingsKeys.h"

#include "engine/SettingsManager.h"
#include "platform/SettingsStore.h"

#include <QStringList>
#include <array>

QString DefaultCalculationMethod::displayName(int index)
{
    static constexpr std::array<const char *, SettingsManager::kMethodCount> names = {
        "Egyptian General Survey Authority",
        "Islamic Society of North America",
        "Muslim World League (MWL)",
        " Umm al-Qura, Makkah", // the leading space is part of the stored name
        "University of Islamic Sciences,Karachi",
        "Algeria, Ministry of Religious Affairs and Endowments",
        "Asia, Method of Southeast Asian Countries",
        "Austria, Islamic Center Vienna",
        "Belgium, Islamic and Cultural Center of Belgium",
        "Canada, Islamic Information Society of Calgary",
        "Canada, Mississauga ISNA-Canada",
        "Canada, Montreal, The Islamic Center of Quebec",
        "Canada, Windsor Islamic Association",
        "Czech Republic",
        "France, Advisory Board of Imams of Orleans",
        "France, Grand Mosque of Lyon",
        "France, Grand Mosque of Paris",
        "France, Mirail Mosque in Toulouse",
        "France, Union of Islamic Organizations of France",
        "Germany, Germany-Nuremberg Islamic community",
        "Germany, Islamic Center of Aachen",
        "Germany, Islamic Center of Munich",
        "Iraq, Sunni Endowment Diwan",
        "Jordan, Ministry of Awqaf,Islamic Affairs and Holy Places",
        "Kazakhstan, Kostanay Regional Mosque",
        "Kuwait, Ministry of Awqaf and Islamic Affairs",
        "Libya, Ministry of Endowments and Islamic Affairs",
        "Luxembourg, Islamic Cultural Center of the Grand Duchy of Luxembourg",
        "Malasyia, Malaysian Islamic Development Department",
        "Maldives, Ministry of Islamic Affaire",
        "Morocco, Ministry of Endowments and Islamic Affairs",
        "Oman, Ministry of Endowments and Religious Affairs",
        "Palestine, The Ministry of Awqaf and Religious Affairs",
        "Qatar Calendar House",
        "Russia mufties Council",
        "Sudan, The Ministry of Endowments and Guidance",
        "Switzerland, Islamic Center of Geneva",
        "Syria, Hashemi Calendar",
        "Tajikistan, Islamic Centre of Republic of Tajikistan",
        "Tunisia, Ministry of Religious",
        "Turkey, Presidency of Religious Affairs",
        "United Arab Emirates, Department of Islamic Affairs and Charitable Activities-Dubai "
        "United Arab Emirates, General",
        "Authority Of Islamic Affairs and Endowments",
        "United Kingdom, Birmingham Central Mosque",
        "United Kingdom, Islamic Culture Center of Blackburn",
        "United Kingdom, London Central Mosque",
        "Azrou, Morocco",
        "Malasia",
        "Indonesia",
        "Muscat, Oman",
        "Fribourg, Switzerland",
        "South Korea",
    };
    if (index < 0 || index >= SettingsManager::kMethodCount)
        return QString();
    return QString::fromUtf8(names[size_t(index)]);
}

QString DefaultCalculationMethod::choose(int index)
{
    indexM = index;
    return displayName(index);
}

QString DefaultCalculationMethod::defaultCalculationMethod(const QString &countryCode,
                                                         const QString &cityName)
{
    const QString city = cityName.toUpper();
    auto cityIs = [&city](const char *name) { return city == QString::fromLatin1(name).toUpper(); };
    auto countryIs = [&countryCode](const char *code) { return countryCode == QLatin1String(code); };

    if (countryIs("EG"))
        return choose(0);
    if (countryIs("US"))
        return choose(1);
    if (countryIs("SA"))
        return choose(cityIs("Makkah") ? 3 : 2);
    if (countryIs("PK"))
        return choose(4);
    if (countryIs("DZ"))
        return choose(5);
    static const QStringList southEastAsia = {
        QStringLiteral("IN"), QStringLiteral("AM"), QStringLiteral("AZ"), QStringLiteral("BH"),
        QStringLiteral("BD"), QStringLiteral("BT"), QStringLiteral("IO"), QStringLiteral("BN"),
        QStringLiteral("KH"), QStringLiteral("CN"), QStringLiteral("CC"), QStringLiteral("GE"),
        QStringLiteral("HK"), QStringLiteral("JP"), QStringLiteral("KG"), QStringLiteral("LA"),
        QStringLiteral("MO"), QStringLiteral("MN"), QStringLiteral("NP"), QStringLiteral("KP"),
        QStringLiteral("PH"), QStringLiteral("LK"), QStringLiteral("TW"), QStringLiteral("TH"),
        QStringLiteral("TM"), QStringLiteral("UZ"), QStringLiteral("VN")};
    if (southEastAsia.contains(countryCode, Qt::CaseSensitive))
        return choose(6);
    if (countryIs("AT"))
        return choose(7);
    if (countryIs("BE"))
        return choose(8);
    if (countryIs("CA")) {
        if (cityIs("Calgary"))
            return choose(9);
        if (cityIs("Mississauga"))
            return choose(10);
        if (cityIs("Montreal") || cityIs("Quebec"))
            return choose(11);
        if (cityIs("Windsor"))
            return choose(12);
        return choose(9);
    }
    if (countryIs("CZ"))
        return choose(13);
    if (countryIs("FR")) {
        if (cityIs("Orleans"))
            return choose(14);
        if (cityIs("Lyon"))
            return choose(15);
        if (cityIs("Paris"))
            return choose(16);
        if (cityIs("Toulouse"))
            return choose(17);
        return choose(18);
    }
    if (countryIs("DE")) {
        if (cityIs("Nuremberg"))
            return choose(19);
        if (cityIs("Aachen"))
            return choose(20);
        return choose(21);
    }
    if (countryIs("IQ"))
        return choose(22);
    if (countryIs("JO"))
        return choose(23);
    if (countryIs("KZ"))
        return choose(24);
    if (countryIs("KW"))
        return choose(25);
    if (countryIs("LY"))
        return choose(26);
    if (countryIs("LU"))
        return choose(27);
    if (countryIs("MY")) {
        const bool second = SettingsStore::standard()->boolValue(
            Keys::PrayerTimesCalculationMethodMalaysia.key);
        return choose(second ? 47 : 28);
    }
    if (countryIs("MV"))
        return choose(29);
    if (countryIs("MA"))
        return choose(cityIs("Azrou") ? 46 : 30);
    if (countryIs("OM"))
        return choose(cityIs("Muscat") ? 49 : 31);
    if (countryIs("PS"))
        return choose(32);
    if (countryIs("QA"))
        return choose(33);
    if (countryIs("RU"))
        return choose(34);
    if (countryIs("SD"))
        return choose(35);
    if (countryIs("CH"))
        return choose(cityIs("Fribourg") ? 50 : 36);
    if (countryIs("SY"))
        return choose(37);
    if (countryIs("TJ"))
        return choose(38);
    if (countryIs("TN"))
        return choose(39);
    if (countryIs("TR"))
        return choose(40);
    if (countryIs("AE"))
        return choose(cityIs("Dubai") ? 42 : 41);
    if (countryIs("GB")) {
        if (cityIs("Birmingham"))
            return choose(43);
        if (cityIs("Blackburn"))
            return choose(44);
        return choose(45);
    }
    if (countryIs("ID"))
        return choose(48);
    if (countryIs("KR"))
        return choose(51);
    return choose(3);
}
