#include "prayer_calc/calculation_methods.h"

#include "prayer_calc/tptl.h"

#include <algorithm>
#include <array>

namespace tptl::detail {
namespace {

constexpr Rounding N = Rounding::Nearest;
constexpr Rounding U = Rounding::Up;

// One row per method code. Angles are the sun's depression in degrees; offsets are the
// authority's own minutes {Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha}.
//
// Where an authority publishes nothing, the row follows the nearest authority that does,
// and says so. Sources: PrayTimes.org "Calculation Methods"; the Aladhan method registry;
// the adhan libraries (batoulapps); libitl (Arabeyes); the authorities' own pages and
// timetables as named.
constexpr std::array<MethodParams, 49> kMethods{{
    // code                Fajr   Isha  Isha min Ramadan {F, Sr, D, A, M, I}  near-lat 1/7  round
    // Egyptian General Authority of Survey.
    {"egypt",               19.5,  17.5,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Islamic Society of North America.
    {"isna",                15.0,  15.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Muslim World League; also the default for unknown codes.
    {"mwl",                 18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Umm al-Qura, Makkah: Isha 90 minutes after Maghrib, 120 in Ramadan.
    {"makkah",              18.5,   0.0, 90, 120,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // University of Islamic Sciences, Karachi.
    {"karachi",             18.0,  18.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Algeria, Ministry of Religious Affairs (Maghrib +3 as in a third-party table).
    {"algeria",             18.0,  17.0,  0,   0,   {0, 0, 0, 0, 3, 0},       0,  false, N},
    // Southeast-Asian set shared by MUIS, Kemenag and JAKIM before 2019.
    {"malaysia",            20.0,  18.0,  0,   0,   {0, 0, 1, 0, 0, 0},       0,  false, U},
    // Islamic Center Vienna, affiliated with the Muslim World League: MWL angles.
    {"austria",             18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Islamic and Cultural Center of Belgium, publishes under the MWL: MWL angles.
    {"belgium",             18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Calgary: nothing published; the Canadian (ISNA) default.
    {"canadacalgary",       15.0,  15.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // ISNA Canada (Mississauga) and Windsor: the FCNA 2011 degree equivalent; Dhuhr 5
    // minutes after transit as in the Mississauga tables (fit of the masaajid
    // "prayer-times" library to ISNA Canada's published data). Fajr +2 and Maghrib +3
    // measured from ISNA Canada's published Mississauga timetable (Maghrib 3 minutes
    // after sunset every day; Fajr 0 to 3 minutes later than 17.5 degrees, so ours is
    // never more than a minute before theirs).
    {"canadamississauga",   17.5,  15.0,  0,   0,   {2, 0, 5, 0, 3, 0},       0,  false, N},
    // Islamic Centre of Quebec, fitted to its timetable (third-party table).
    {"canadamontreal",      17.79, 17.6,  0,   0,   {0, 0, 0, 5, 5, 0},       0,  false, N},
    // Czech Republic: nothing published; MWL, the European default.
    {"czech",               18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Orleans, Lyon, Toulouse: the Grand Mosque of Paris publishes their tables with its
    // own rule (18/16 degrees, Dhuhr +1, Maghrib +3, Fajr and Isha held to latitude 45).
    {"orleans",             18.0,  16.0,  0,   0,   {0, 0, 1, 0, 3, 0},      45,  false, N},
    {"lyon",                18.0,  16.0,  0,   0,   {0, 0, 1, 0, 3, 0},      45,  false, N},
    // Grand Mosque of Paris, fitted to its 2015 tables.
    {"paris",               18.0,  16.0,  0,   0,   {0, 0, 1, 0, 3, 0},      45,  false, N},
    {"toulouse",            18.0,  16.0,  0,   0,   {0, 0, 1, 0, 3, 0},      45,  false, N},
    // Union of Islamic Organizations of France.
    {"uoif",                12.0,  12.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Nuremberg: nothing published; the MWL angles common in German mosque timetables.
    {"germanynurnberg",     18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Islamic Center of Aachen, stated on its own site.
    {"germanyaachen",       18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Islamic Center of Munich (third-party table).
    {"germanymunchen",      18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Iraq, Sunni Endowment: nothing published; libitl's preset that names Iraq.
    {"iraq",                20.0,  18.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Jordan, Ministry of Awqaf: Maghrib 5 minutes after sunset.
    {"jordan",              18.0,  18.0,  0,   0,   {0, 0, 0, 0, 5, 0},       0,  false, N},
    // Kostanay: nothing published; the 15/15 reported for post-Soviet Hanafi practice.
    {"kazakhstan",          15.0,  15.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Kuwait, Ministry of Awqaf.
    {"kuwait",              18.0,  17.5,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Libya (third-party table).
    {"libya",               18.5,  18.5,  0,   0,   {0, 0, 4, 0, 4, 0},       0,  false, N},
    // Luxembourg: nothing published; MWL, the European default.
    {"luxembourg",          18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Maldives (third-party table).
    {"maldives",            19.0,  19.0,  0,   0,   {0, -1, 4, 1, 1, 1},      0,  false, N},
    // Morocco, Ministry of Habous: Dhuhr +5, Maghrib +5; sunrise -3 measured from the
    // ministry's published timetable (3 to 4 minutes before the computed sunrise).
    {"morocco",             19.0,  17.0,  0,   0,   {0, -3, 5, 0, 5, 0},      0,  false, N},
    // Oman, Ministry of Endowments; its Muscat tables fit 18 degrees, rounded up.
    {"oman",                18.0,  18.0,  0,   0,   {0, 0, 5, 5, 5, 1},       0,  false, U},
    // Palestine: nothing published; the Jordanian ministry's values.
    {"palestine",           18.0,  18.0,  0,   0,   {0, 0, 0, 0, 5, 0},       0,  false, N},
    // Qatar Calendar House: Isha 90 minutes after Maghrib, in Ramadan too (Aladhan and
    // adhan: 18 degrees and 90 minutes; the 120 of Ramadan comes from one third-party
    // table only and is not the Calendar House's default). Maghrib +3 measured from the
    // Calendar House's published timetable (Maghrib 2 to 3 minutes after sunset); its
    // Isha follows Maghrib, and so does ours.
    {"qatar",               18.0,   0.0, 90,  90,   {0, 0, 0, 0, 3, 0},       0,  false, N},
    // Russia: the Spiritual Administration of Muslims of Russia's 16/15.
    {"moscow",              16.0,  15.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Sudan: nothing published; the neighbouring Egyptian authority.
    {"sudan",               19.5,  17.5,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Geneva: nothing published; MWL, the European default.
    {"switzerland",         18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Syria: nothing published; the Egyptian method used in the region.
    {"syria",               19.5,  17.5,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Tajikistan: nothing published; Karachi, used by its Hanafi neighbours.
    {"tajikistan",          18.0,  18.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Tunisia.
    {"tunisia",             18.0,  18.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // Diyanet (Turkey) with its temkin: sunrise -7, Dhuhr +5, Asr +4, Maghrib +7.
    {"turkey",              18.0,  17.0,  0,   0,   {0, -7, 5, 4, 7, 0},      0,  false, N},
    // UAE General Authority of Islamic Affairs and Endowments. Asr +2 measured from the
    // Authority's published timetable (its Asr 0 to 3 minutes before the old +3).
    {"emirates",            18.2,  18.2,  0,   0,   {0, -3, 3, 2, 3, 0},      0,  false, N},
    // Birmingham and London Central Mosques (third-party table): Fajr one hour before the
    // sun is 5 degrees below the horizon, Isha one hour after Maghrib.
    {"englandbirmingham",    5.0,   0.0, 60,  60,   {-60, 0, 0, 0, 0, 0},     0,  false, N},
    // Blackburn: a UK scholars' town-timetable method; Isha the earlier of 18 degrees and
    // the end of the first seventh of the night.
    {"blackburn",           18.0,  18.0,  0,   0,   {0, 0, 4, 0, 4, 0},       0,  true,  N},
    {"englandlondon",        5.0,   0.0, 60,  60,   {-60, 0, 0, 0, 0, 0},     0,  false, N},
    // Azrou: the Moroccan ministry's method, with the sunrise measured from its timetable;
    // the town's altitude does the rest.
    {"azrou",               19.0,  17.0,  0,   0,   {0, -3, 5, 0, 5, 0},      0,  false, N},
    // JAKIM since its 2019 change to 18 degrees, fitted to its live tables. One more
    // minute on every prayer measured from JAKIM's published timetable (each of its
    // prayer times 0 to 2 minutes after ours, never before: its tables round up).
    {"malaysia2",           18.0,  18.0,  0,   0,   {1, -1, 2, 1, 1, 1},      0,  false, U},
    // Kemenag (Indonesia): 2 minutes ihtiyat on every time, sunrise 2 minutes earlier.
    // Sunrise -4 and Dhuhr +3 measured from Kemenag's published timetable (its sunrise
    // 1 to 2 minutes before our -2, its Dhuhr a minute after our +2 every day).
    {"indonesia",           20.0,  18.0,  0,   0,   {2, -4, 3, 2, 2, 2},      0,  false, U},
    {"omanMuscat",          18.0,  18.0,  0,   0,   {0, 0, 5, 5, 5, 1},       0,  false, U},
    // Fribourg: the Swiss observations (Fajr 12-13 degrees; Isha ~100 min after Maghrib).
    {"fribourg",            13.0,  13.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
    // South Korea: nothing published; MWL, used in the Far East.
    {"southkorea",          18.0,  17.0,  0,   0,   {0, 0, 0, 0, 0, 0},       0,  false, N},
}};

} // namespace

std::span<const MethodParams> methodTable()
{
    return kMethods;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = char(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

int findMethod(std::string_view code)
{
    // Lower-cased codes in order, searched by halving: the application makes a fresh
    // preference for every computation, so the lookup runs as often as the astronomy.
    constexpr size_t kLongest = 24;
    struct Entry
    {
        char text[kLongest];
        size_t size;
        int row;
        std::string_view view() const { return {text, size}; }
    };
    static const std::array<Entry, kMethods.size()> index = [] {
        std::array<Entry, kMethods.size()> out{};
        for (size_t i = 0; i < kMethods.size(); ++i) {
            const std::string_view c = kMethods[i].code;
            for (size_t k = 0; k < c.size(); ++k)
                out[i].text[k] = (c[k] >= 'A' && c[k] <= 'Z') ? char(c[k] - 'A' + 'a') : c[k];
            out[i].size = c.size();
            out[i].row = int(i);
        }
        std::sort(out.begin(), out.end(),
                  [](const Entry& a, const Entry& b) { return a.view() < b.view(); });
        return out;
    }();

    if (code.size() > kLongest)
        return -1;
    char lowered[kLongest];
    for (size_t k = 0; k < code.size(); ++k)
        lowered[k] = (code[k] >= 'A' && code[k] <= 'Z') ? char(code[k] - 'A' + 'a') : code[k];
    const std::string_view key(lowered, code.size());
    const auto before = [](const Entry& e, std::string_view k) { return e.view() < k; };
    const auto it = std::lower_bound(index.begin(), index.end(), key, before);
    return (it != index.end() && it->view() == key) ? it->row : -1;
}

int resolveMethod(std::string_view code)
{
    const int row = findMethod(code);
    if (row >= 0)
        return row;
    static const int defaultRow = findMethod(kDefaultMethodCode);
    return defaultRow;
}

} // namespace tptl::detail
