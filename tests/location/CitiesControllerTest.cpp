/*
 * Puts queries to CitiesController and compares the answers with the few rows that CitiesFixture
 * inserts. Two pieces of state link the calls: a search stores the column of its language under
 * "key_detected_language", which getCountryName later reads, and the controller keeps fields of
 * the last row it found, which a miss has to clear. The later tests separate an empty answer from
 * a failed query through lastQueryFailed, on a readable file, on a damaged one and, with a second
 * fixture, on paths that hold no usable cities database.
 */
#include "CitiesFixture.h"
#include "location/CitySearchModel.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// One typed text and its expected outcome. The column is checked even when no name is expected,
// while an empty countries list means the codes are not compared.
struct SearchCase
{
    QString text;
    QString column;               // stored under "key_detected_language"
    QStringList names;            // expected city_name of each result, in order
    QStringList countries = {};   // expected country codes, when checked
};

// Keeps the order of the results, so comparing the lists also checks how the search sorts them.
QStringList namesOf(const QList<Cities> &cities)
{
    QStringList names;
    for (const Cities &c : cities)
        names << c.city_name;
    return names;
}

QStringList countriesOf(const QList<Cities> &cities)
{
    QStringList codes;
    for (const Cities &c : cities)
        codes << c.country_code;
    return codes;
}

} // namespace

TEST_F(CitiesFixture, SearchMatchesTypedTextAsAPrefixInTheDetectedColumn)
{
    // The floor is four user-perceived characters, or seven when the text holds a space; shorter
    // text is matched as a whole name at most. So "Le Man", six characters, finds nothing, while
    // "Le Mans", seven, finds its city. The wildcard rows have decoys in the database: "Big_" must
    // return Big_Falls without BigxFalls, and "Fifty%" must return Fifty%Mile without FiftyMile.
    const QList<SearchCase> cases = {
        // Shortest names first; equal names in row order.
        {"Pari", "city_name", {"Paris", "Paris", "Parisot"}, {"FR", "US", "FR"}},
        {"pARI", "city_name", {"Paris", "Paris", "Parisot"}},
        {"Parisot", "city_name", {"Parisot"}},
        {"باري", "city_name_ar", {"باريس", "باريس"}},
        {"مكة ال", "city_name_ar", {}}, // 6 characters with a space: below the floor
        {"مكة الم", "city_name_ar", {"مكة المكرمة"}},
        {"La Mecque", "city_name_fr", {"La Mecque", "La Mecque"}},
        {"Médi", "city_name_fr", {"Médine"}},
        {"Le Mans", "city_name_fr", {"Le Mans"}},
        {"Le Man", "city_name_fr", {}},
        // An apostrophe is plain text (and the elided article reads as French).
        {"L'Aq", "city_name_fr", {"L'Aquila"}},
        {"L'Aquila' OR '1'='1", "city_name_fr", {}},
        // "%" and "_" are letters of the name, not wildcards.
        {"Pa%s", "city_name", {}},
        {"Pa_is", "city_name", {}},
        {"Big_", "city_name", {"Big_Falls"}},
        {"Fifty%", "city_name", {"Fifty%Mile"}},
        {"%%%%", "city_name", {}},
        {"____", "city_name", {}},
        // Below the floor: no query, whatever the database holds.
        {"Par", "city_name", {}},
        {"", "city_name", {}},
        // Three user-perceived characters, four UTF-16 units.
        {QStringLiteral("Ba\u0301r"), "city_name", {}},
        {QStringLiteral("Ba\u0301rc"), "city_name", {QStringLiteral("Ba\u0301rcelona")}},
    };
    for (const SearchCase &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A leftover value that no case expects, so the check at the end of the loop fails unless
        // the search writes the key. That holds for text below the floor too, such as "Par" or an
        // empty string.
        store().setString("key_detected_language", "stale");
        const QList<Cities> found = cities().searchCities(c.text);
        EXPECT_EQ(namesOf(found), c.names);
        if (!c.countries.isEmpty()) {
            EXPECT_EQ(countriesOf(found), c.countries);
        }
        EXPECT_EQ(store().string("key_detected_language"), c.column);
    }
}

// A search that finds nothing says so, also for a text short enough to be looked for as
// a whole name only; an empty or blank text is no search.
TEST_F(CitiesFixture, ASearchThatFindsNothingSaysSo)
{
    // "Par" is too short for a prefix search and no city has that whole name, so it counts as a
    // search without a result. "Pari" is long enough and gives three rows: two named Paris, then
    // Parisot.
    const struct { const char *text; bool nothingFound; int rows; } cases[] = {
        {"Zzzz", true, 0},
        {"Pari", false, 3},
        {"Zz", true, 0},
        {"Par", true, 0},
        {"Paris", false, 3},
        {"Le Man", true, 0},   // with a space, below seven characters: whole names only
        {"Le Mans", false, 1},
        {"Le Mansx", true, 0},
        {"'-", true, 0},
        {"", false, 0},
        {"   ", false, 0},
    };
    // One model serves all the cases, so each search must replace what the one before left: "Zz"
    // has to drop the three rows of "Pari", and the empty text has to take back the nothingFound
    // set by "'-".
    CitySearchModel model;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        model.search(QString::fromUtf8(c.text), cities());
        EXPECT_EQ(model.nothingFound(), c.nothingFound);
        EXPECT_EQ(model.count(), c.rows);
    }
    // This search leaves nothingFound true, as the first case showed, so the clear that follows
    // has something to reset.
    model.search(QStringLiteral("Zzzz"), cities());
    model.clear();
    EXPECT_FALSE(model.nothingFound());
}

TEST_F(CitiesFixture, SearchFillsOnlyNameCoordinatesAndCountry)
{
    // The text matches the French column, so the result carries the name Médine and not the
    // default name Medina.
    const QList<Cities> found = cities().searchCities("Médine");
    ASSERT_EQ(found.size(), 1);
    // Fields not assigned below keep their defaults, and the comparison of whole objects then
    // requires the search to leave them so.
    Cities expected;
    expected.city_name = "Médine";
    expected.latitude = 24.46861;
    expected.longitude = 39.61417;
    expected.country_code = "SA";
    EXPECT_EQ(found.first(), expected);
}

// Each query on a controller that already answered once: a query that finds nothing
// answers empty, never the earlier answer.
TEST_F(CitiesFixture, AQueryThatFindsNothingAnswersEmptyAfterOneThatFoundSomething)
{
    struct Case
    {
        const char *name;
        std::function<QVariant()> hit;
        QVariant expectedHit;
        std::function<QVariant()> miss;
    };
    // The lambdas below hold this reference and run later, inside the loop, so hits and misses all
    // go through the same controller.
    CitiesController &c = cities();
    // Coordinates come in pairs of value and margin, latitude first. With a margin of 0 only the
    // exact position matches: 24.46861 finds Medina, 24.4686 finds nothing. getNearbyCity answers
    // with the latitude of the row it found, which is why its expected hit is 24.46861.
    const QList<Case> cases = {
        {"getCountryCode", [&] { return QVariant(c.getCountryCode("Paris", 48.85341, 2.3488)); }, "FR",
         [&] { return QVariant(c.getCountryCode("Paris", 1.0, 1.0)); }},
        {"getAltitude", [&] { return QVariant(c.getAltitude(21.42664, 0, 39.82563, 0)); }, 333,
         [&] { return QVariant(c.getAltitude(0, 0, 0, 0)); }},
        {"getUtcOffset", [&] { return QVariant(c.getUtcOffset(33.66094, 0, -95.55551, 0)); }, -6,
         [&] { return QVariant(c.getUtcOffset(0, 0, 0, 0)); }},
        {"getNearbyCity", [&] { return QVariant(c.getNearbyCity(24.46861, 0, 39.61417, 0)); }, 24.46861,
         [&] { return QVariant(c.getNearbyCity(24.4686, 0, 39.61417, 0)); }},
        {"getCountryName", [&] { return QVariant(c.getCountryName("NE")); }, "Niger",
         [&] { return QVariant(c.getCountryName("XX")); }},
        {"getCalcMethodUseCities", [&] { return QVariant(c.getCalcMethodUseCities("Paris", "FR")); }, "paris",
         [&] { return QVariant(c.getCalcMethodUseCities("Paris", "US")); }},
        {"getCountryCodeUseCountries", [&] { return QVariant(c.getCountryCodeUseCountries("Italy")); }, "IT",
         [&] { return QVariant(c.getCountryCodeUseCountries("Atlantis")); }},
        {"getCalcMethodUseCountries", [&] { return QVariant(c.getCalcMethodUseCountries("SA")); }, "mwl",
         [&] { return QVariant(c.getCalcMethodUseCountries("XX")); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // The hit has to come first: it fills the controller with an answer that the miss could
        // wrongly repeat.
        EXPECT_EQ(k.hit(), k.expectedHit);
        const QVariant missed = k.miss();
        if (k.expectedHit.typeId() == QMetaType::QString) {
            EXPECT_EQ(missed.toString(), QString());
        } else {
            EXPECT_EQ(missed.toDouble(), 0.0);
        }
    }
}

TEST_F(CitiesFixture, NearbyCityKeepsTheLastRowOfTheBoxAndClearsOnAMiss)
{
    // Both Makkah rows lie in this box; the northernmost is read last.
    EXPECT_DOUBLE_EQ(cities().getNearbyCity(21.45, 0.1, 39.85, 0.1), 21.5);
    // The call returns only the latitude; the rest of the row is read from the controller. The box
    // runs from 21.35 to 21.55 and from 39.75 to 39.95, so it holds 21.42664 and 21.5, and the
    // fields must come from the same row as the returned 21.5.
    EXPECT_EQ(cities().city_name(), "Makkah");
    EXPECT_DOUBLE_EQ(cities().longitude(), 39.9);
    EXPECT_EQ(cities().timezone(), "Asia/Riyadh");

    // A margin of zero narrows the box to one point and must still find the other Makkah row,
    // replacing the fields kept from the call before.
    EXPECT_DOUBLE_EQ(cities().getNearbyCity(21.42664, 0, 39.82563, 0), 21.42664);
    EXPECT_DOUBLE_EQ(cities().longitude(), 39.82563);

    // No row lies here, so the name, longitude and zone left by the hit above must be emptied
    // along with the returned latitude.
    EXPECT_EQ(cities().getNearbyCity(-50, 0.02, -50, 0.02), 0.0);
    EXPECT_EQ(cities().city_name(), QString());
    EXPECT_EQ(cities().longitude(), 0.0);
    EXPECT_EQ(cities().timezone(), QString());

    // NaN is tried once as a coordinate and once as a margin; both must answer like a miss,
    // although the other arguments point at an existing row.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(cities().getNearbyCity(nan, 0.02, 39.82563, 0.02), 0.0);
    EXPECT_EQ(cities().getAltitude(21.42664, nan, 39.82563, 0), 0);
}

TEST_F(CitiesFixture, IntegerColumnsThatAreNullOrNotIntegersReadZero)
{
    // The row at 10, 10 has NULL for its altitude and zone and the text 'two' for its offset. The
    // getNearbyCity check below returns 10.0, which shows that the row is found and that these
    // zeros come from its columns, not from a miss.
    EXPECT_EQ(cities().getAltitude(10.0, 0, 10.0, 0), 0);
    EXPECT_EQ(cities().getUtcOffset(10.0, 0, 10.0, 0), 0);
    EXPECT_EQ(cities().getNearbyCity(10.0, 0, 10.0, 0), 10.0);
    EXPECT_EQ(cities().timezone(), QString());
}

TEST_F(CitiesFixture, CountryCodeOfACityMatchesTheWholeNameAtExactCoordinates)
{
    struct Case { QString name; double lat; double lon; QString code; };
    // Letter case is ignored, so "PARIS" matches, and the position decides between the two cities
    // named Paris. Coordinates have no margin here: 48.8534 misses the row at 48.85341. "%" and
    // "_" are compared as plain characters.
    const QList<Case> cases = {
        {"Paris", 48.85341, 2.3488, "FR"},
        {"PARIS", 33.66094, -95.55551, "US"},
        {"L'Aquila", 42.35055, 13.39954, "IT"},
        {"Par%", 48.85341, 2.3488, ""},
        {"Par__", 48.85341, 2.3488, ""},
        {"Pari", 48.85341, 2.3488, ""},
        {"Paris", 48.8534, 2.3488, ""},
        {"", 0.0, 0.0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(cities().getCountryCode(c.name, c.lat, c.lon), c.code);
        // The code kept in the controller must follow each answer. The misses come after hits, so
        // a code that was not cleared would show up here as "IT".
        EXPECT_EQ(cities().country_code(), c.code);
    }
}

TEST_F(CitiesFixture, CountryCodeOfACountryMatchesTheWholeNameInAnyAsciiCase)
{
    // Both directions of a partial match are covered: "Niger" must not pick up Nigeria, and the
    // shortened "Nige" must not find either country.
    const QList<std::pair<QString, QString>> cases = {
        {"Niger", "NE"},   // not Nigeria, whose name contains it
        {"Nigeria", "NG"},
        {"niger", "NE"},
        {"NIGERIA", "NG"},
        {"Nige", ""},
        {"Nige_", ""},
        {"Nig%", ""},
        {"%", ""},
        {"", ""},
        {"Côte d’Ivoire", "CI"},
        {"France' OR '1'='1", ""},
    };
    for (const auto &[name, code] : cases) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(cities().getCountryCodeUseCountries(name), code);
    }
}

TEST_F(CitiesFixture, CountryNameMatchesTheWholeCodeInTheLastSearchLanguage)
{
    struct Case { QString detected; QString code; QString name; };
    // The code ignores letter case but must be complete, so "N" finds neither NE nor NG. The
    // stored column selects the language of the name, and a value that is no known column gives
    // the English name.
    const QList<Case> cases = {
        {"city_name", "NE", "Niger"},
        {"city_name", "ne", "Niger"},
        {"city_name", "NG", "Nigeria"},
        {"city_name", "N", ""},
        {"city_name", "N%", ""},
        {"city_name", "_E", ""},
        {"city_name", "", ""},
        {"city_name_ar", "NG", "نيجيريا"},
        {"city_name_fr", "US", "États-Unis"},
        {"anything else", "US", "United States"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.detected + " " + c.code).toStdString());
        store().setString("key_detected_language", c.detected);
        EXPECT_EQ(cities().getCountryName(c.code), c.name);
        EXPECT_EQ(cities().countryName(), c.name);
    }

    // Without the key the English name is the default. The Arabic search then writes the key
    // itself, and the same code "SA" answers in Arabic, so a search changes what later
    // getCountryName calls return.
    store().remove("key_detected_language");
    EXPECT_EQ(cities().getCountryName("SA"), "Saudi Arabia");
    cities().searchCities("باريس");
    EXPECT_EQ(cities().getCountryName("SA"), "المملكة العربية السعودية");
}

TEST_F(CitiesFixture, CityMethodComparesTheNameWithItsFirstLetterUpperCased)
{
    struct Case { QString city; QString country; QString method; };
    // "makkah" becomes "Makkah" and matches; "mAKKAH" becomes "MAKKAH" and does not. The country
    // code is compared exactly. Medina and the Paris in the US do have rows, but their method is
    // NULL, which reads as an empty string.
    const QList<Case> cases = {
        {"Makkah", "SA", "makkah"},   // a second Makkah row without a code does not clear it
        {"makkah", "SA", "makkah"},
        {"mAKKAH", "SA", ""},         // only the first letter is changed
        {"MAKKAH", "SA", ""},
        {"Makkah", "sa", ""},
        {"Medina", "SA", ""},
        {"Paris", "FR", "paris"},
        {"Paris", "US", ""},
        {"Par%", "FR", ""},
        {"L'Aquila", "IT", ""},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.city + " " + c.country).toStdString());
        EXPECT_EQ(cities().getCalcMethodUseCities(c.city, c.country), c.method);
    }
}

// A place keeps the name of the language it was searched in; its row, found by its
// coordinates or any of its names, gives its default name and its own method.
TEST_F(CitiesFixture, PlaceMethodByItsRowWhateverTheLanguageOfItsName)
{
    // The same Arabic name as the first Makkah row of the fixture, written as escapes. The second
    // Makkah row has a shorter Arabic name, so this text belongs to one row only.
    const QString makkahAr = QString::fromUtf8("\u0645\u0643\u0629 \u0627\u0644\u0645\u0643\u0631\u0645\u0629");
    struct Case { QString city; QString country; double latitude; double longitude; QString name; QString method; };
    // The position is compared with a small tolerance: 21.4266400000001 still finds the row at
    // 21.42664. The country has to agree as well, so "Somewhere" in SA does not take the row at
    // 10, 10, whose code is ZZ, and the Arabic name with FR is returned unchanged.
    const QList<Case> cases = {
        {"Makkah", "SA", 21.42664, 39.82563, "Makkah", "makkah"},
        {makkahAr, "SA", 21.42664, 39.82563, "Makkah", "makkah"},
        {"La Mecque", "SA", 21.42664, 39.82563, "Makkah", "makkah"},
        {makkahAr, "SA", 21.4266400000001, 39.8256299999999, "Makkah", "makkah"}, // read back from the file
        {makkahAr, "SA", 0, 0, "Makkah", "makkah"},                // no row there: by its Arabic name
        {QString::fromUtf8("\u0628\u0627\u0631\u064A\u0633"), "FR", 48.85341, 2.3488, "Paris", "paris"},
        {QString::fromUtf8("\u0628\u0627\u0631\u064A\u0633"), "US", 33.66094, -95.55551, "Paris", ""},
        {QString::fromUtf8("M\u00E9dine"), "SA", 24.46861, 39.61417, "Medina", ""},
        {"Somewhere", "SA", 10, 10, "Somewhere", ""},               // unknown: the name as it is
        {makkahAr, "FR", 21.42664, 39.82563, makkahAr, ""},         // another country's row
        {"", "", 0, 0, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.city + " " + c.country).toStdString());
        EXPECT_EQ(cities().defaultCityName(c.city, c.country, c.latitude, c.longitude), c.name);
        EXPECT_EQ(cities().getCalcMethodOfPlace(c.city, c.country, c.latitude, c.longitude), c.method);
    }
    // A world city keeps the name it was added under: looked up under the translated
    // names when no default name matches.
    EXPECT_EQ(cities().getCalcMethodUseCities(makkahAr, "SA"), "makkah");
    // Two rows carry this French name, one with the method makkah and one with NULL; the row
    // without a method must not hide the other.
    EXPECT_EQ(cities().getCalcMethodUseCities("La Mecque", "SA"), "makkah");
    EXPECT_EQ(cities().getCalcMethodUseCities(makkahAr, "FR"), "");
}

TEST_F(CitiesFixture, CountryMethodAndTimeZoneTakeTheExactCode)
{
    // Unlike getCountryName, which accepts "ne", this lookup is case-sensitive: "sa" gives an
    // empty method.
    EXPECT_EQ(cities().getCalcMethodUseCountries("SA"), "mwl");
    EXPECT_EQ(cities().getCalcMethodUseCountries("sa"), "");
    EXPECT_EQ(cities().getCalcMethodUseCountries("' OR 1=1 --"), "");

    // The zone comes from the cities of the country, and the optional separates having no zone
    // from a text value. An unknown code and a country whose city has a NULL zone both give
    // nullopt.
    EXPECT_EQ(cities().getTimeZone("FR"), std::optional<QString>("Europe/Paris"));
    EXPECT_EQ(cities().getTimeZone("US"), std::optional<QString>("America/Chicago"));
    EXPECT_EQ(cities().getTimeZone("XX"), std::nullopt);
    EXPECT_EQ(cities().getTimeZone("ZZ"), std::nullopt); // its only city has no zone
    EXPECT_EQ(cities().getTimeZone("'"), std::nullopt);
}

TEST_F(CitiesFixture, TheConnectionIsReadOnly)
{
    // A controller never writes; the file stays byte for byte as the test made it.
    QFile before(databaseFile());
    // A fatal check, here and for the second open: if neither file could be read, two empty arrays
    // would compare equal and the test would pass without comparing anything.
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray original = before.readAll();
    before.close();
    cities().searchCities("Paris");
    cities().getCountryName("FR");
    QFile after(databaseFile());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), original);
}

// An empty answer of a readable database is an answer: nothing failed.
TEST_F(CitiesFixture, AnswersOfAReadableDatabaseAreNotFailures)
{
    // The rows cover different reasons for an empty answer: no match, text too short for a search,
    // a city whose method is NULL, and a country without a row. In none of them may the failure
    // flag be set.
    const struct { const char *name; std::function<void(CitiesController &)> query; } rows[] = {
        {"search that finds", [](CitiesController &c) { c.searchCities("Paris"); }},
        {"search that finds nothing", [](CitiesController &c) { c.searchCities("Zzzzzz"); }},
        {"text too short to search", [](CitiesController &c) { c.searchCities("Pa"); }},
        {"city without a method", [](CitiesController &c) { c.getCalcMethodUseCities("Medina", "SA"); }},
        {"unknown country", [](CitiesController &c) { c.getCalcMethodUseCountries("ZZ"); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        row.query(cities());
        EXPECT_FALSE(cities().lastQueryFailed());
    }
}

// Pages past the first that are noise: the file opens, and each query fails.
TEST_F(CitiesFixture, QueriesOnDamagedPagesAreFailures)
{
    {
        // The inner block closes this connection before the file is overwritten. The 3000 extra
        // rows make the file grow well past its first page, and one transaction around them avoids
        // a commit for each insert.
        SQLite::Database db(databaseFile().toStdString(), SQLite::OPEN_READWRITE);
        db.exec("BEGIN");
        for (int i = 0; i < 3000; ++i)
            db.exec("INSERT INTO cities (city_name, country_code) VALUES ('Parisville', 'FR')");
        db.exec("COMMIT");
    }
    {
        QFile f(databaseFile());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        // Makes sure there is something to damage: at least two more blocks of 4096 bytes have to
        // follow the one that is kept.
        ASSERT_GT(size, 3 * 4096);
        // The first 4096 bytes stay intact. They hold the SQLite header and the start of the
        // schema, so the file is still recognised as a database while the table and index pages
        // behind them are noise.
        f.seek(4096);
        f.write(QByteArray(int(size - 4096), char(0xa5)));
    }
    // A new controller, opened after the damage, so no page read earlier can answer for it. In the
    // intact file these calls would give Paris rows, "paris" and "uoif"; the empty answers here
    // differ from a plain miss only by the failure flag.
    CitiesController c(databaseFile());
    EXPECT_TRUE(c.searchCities("Paris").isEmpty());
    EXPECT_TRUE(c.lastQueryFailed());
    EXPECT_EQ(c.getCalcMethodUseCities("Paris", "FR"), QString());
    EXPECT_TRUE(c.lastQueryFailed());
    EXPECT_EQ(c.getCalcMethodUseCountries("FR"), QString());
    EXPECT_TRUE(c.lastQueryFailed());
}

// Checks that a controller without a usable database still answers each query with an empty value
// and reports the failure. It builds on TuvalekTest and not on CitiesFixture, because each test
// supplies its own bad path.
class UnreadableCitiesDatabase : public TuvalekTest
{
protected:
    void expectEveryQueryEmpty(CitiesController &c)
    {
        EXPECT_FALSE(c.isOpen());
        // The search has to store the detected column even when it cannot run a query, so the
        // stale value must give way to "city_name".
        store().setString("key_detected_language", "stale");
        EXPECT_TRUE(c.searchCities("Paris").isEmpty());
        EXPECT_TRUE(c.lastQueryFailed()) << "an empty answer that says nothing about the place";
        EXPECT_EQ(store().string("key_detected_language"), "city_name");
        EXPECT_EQ(c.getCountryCode("Paris", 48.85341, 2.3488), QString());
        // These coordinates are Makkah's, where the good database answers 333 and 3, so the zeros
        // stand for the absent data and not for an empty spot on the map.
        EXPECT_EQ(c.getAltitude(21.42664, 0, 39.82563, 0), 0);
        EXPECT_EQ(c.getUtcOffset(21.42664, 0, 39.82563, 0), 0);
        EXPECT_EQ(c.getNearbyCity(21.42664, 0, 39.82563, 0), 0.0);
        EXPECT_EQ(c.timezone(), QString());
        EXPECT_EQ(c.getCountryName("FR"), QString());
        EXPECT_EQ(c.getTimeZone("FR"), std::nullopt);
        EXPECT_EQ(c.getCalcMethodUseCities("Paris", "FR"), QString());
        EXPECT_TRUE(c.lastQueryFailed());
        EXPECT_EQ(c.getCountryCodeUseCountries("France"), QString());
        EXPECT_EQ(c.getCalcMethodUseCountries("FR"), QString());
        EXPECT_TRUE(c.lastQueryFailed());
    }
};

TEST_F(UnreadableCitiesDatabase, MissingFile)
{
    CitiesController c(tempPath("absent.db"));
    expectEveryQueryEmpty(c);
    EXPECT_FALSE(QFile::exists(tempPath("absent.db"))); // opening read-only creates nothing
}

TEST_F(UnreadableCitiesDatabase, FileThatIsNotADatabase)
{
    QFile file(tempPath("garbage.db"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A valid SQLite file starts with a fixed header text, which this content lacks. SQLite may
    // notice that only on the first read, so the controller has to look into the file before
    // isOpen can tell.
    file.write(QByteArray(8192, '\x5a'));
    file.close();
    CitiesController c(file.fileName());
    expectEveryQueryEmpty(c);
}

TEST_F(UnreadableCitiesDatabase, DatabaseWithoutTheCitiesTables)
{
    const QString path = tempPath("other.db");
    {
        // A valid database this time, closed at the end of the block. isOpen must still be false,
        // so it depends on the cities tables being there and not just on SQLite accepting the
        // file.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE unrelated (x INTEGER)");
    }
    CitiesController c(path);
    expectEveryQueryEmpty(c);
}

// A path that exists but is no file has to end in the same state as a missing one: not open, with
// empty answers and the failure flag set.
TEST_F(UnreadableCitiesDatabase, AFolderInPlaceOfTheFile)
{
    CitiesController c(tempPath(""));
    expectEveryQueryEmpty(c);
}
