#include "engine/SettingsManager.h"

#include <array>

QString SettingsManager::calculationMethodCode(int index)
{
    // Some codes serve two indices that differ only in their display names
    // (10 and 12, 6 and 28, 41 and 42).
    static constexpr std::array<const char *, kMethodCount> codes = {
        "egypt",             // 0
        "isna",              // 1
        "mwl",               // 2
        "makkah",            // 3
        "karachi",           // 4
        "algeria",           // 5
        "malaysia",          // 6
        "austria",           // 7
        "belgium",           // 8
        "canadacalgary",     // 9
        "canadamississauga", // 10
        "canadamontreal",    // 11
        "canadamississauga", // 12
        "czech",             // 13
        "orleans",           // 14
        "lyon",              // 15
        "paris",             // 16
        "toulouse",          // 17
        "uoif",              // 18
        "germanynurnberg",   // 19
        "germanyaachen",     // 20
        "germanymunchen",    // 21
        "iraq",              // 22
        "jordan",            // 23
        "kazakhstan",        // 24
        "kuwait",            // 25
        "libya",             // 26
        "luxembourg",        // 27
        "malaysia",          // 28
        "maldives",          // 29
        "morocco",           // 30
        "oman",              // 31
        "palestine",         // 32
        "qatar",             // 33
        "moscow",            // 34
        "sudan",             // 35
        "switzerland",       // 36
        "syria",             // 37
        "tajikistan",        // 38
        "tunisia",           // 39
        "turkey",            // 40
        "emirates",          // 41
        "emirates",          // 42
        "englandbirmingham", // 43
        "blackburn",         // 44
        "englandlondon",     // 45
        "azrou",             // 46
        "malaysia2",         // 47
        "indonesia",         // 48
        "omanMuscat",        // 49
        "fribourg",          // 50
        "southkorea",        // 51
    };
    if (index < 0 || index >= kMethodCount)
        return QString();
    return QString::fromLatin1(codes[size_t(index)]);
}
