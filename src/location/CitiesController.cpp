/*
 * Answers questions about places from a read-only SQLite database: city searches, and the country,
 * altitude, time zone, UTC offset and calc_method of a place. Constructing a controller opens the
 * file; if that fails, m_db stays null and the queries give empty, zero or unchanged values
 * instead of throwing. searchCities() picks a name column by the language of the text, stores that
 * choice for getCountryName(), and goes on to searchByKey() or searchByColumn(). Several lookups
 * keep their result in a member that the next such call overwrites, and m_lastQueryFailed, in the
 * methods that set it, tells a failure from an empty answer.
 */
#include "location/CitiesController.h"
#include "platform/LogCategories.h"
#include "platform/SettingsKeys.h"
#include "location/LanguageRecognizer.h"
#include "location/SearchKey.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSet>
#include <QTextBoundaryFinder>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

// The one line per search result, for a maintainer: off unless a logging rule turns
// "tuvalek.cities.search.debug" on.
Q_LOGGING_CATEGORY(lcCitySearch, "tuvalek.cities.search", QtWarningMsg)

namespace {

// The value stored under this key is a column name of the cities table, such as "city_name_fr",
// not a language code. searchCities() writes it and getCountryName() compares it with the same
// literals, so the two must change together.
const QString kDetectedLanguageKey = Keys::KeyDetectedLanguage.key;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// NULL, numbers and blobs read as an empty string, so callers cannot tell a missing text from an
// empty one; those that need to know test isText() themselves.
QString textOf(const SQLite::Column &column)
{
    if (!column.isText())
        return {};
    const char *text = column.getText();
    return QString::fromUtf8(text, column.getBytes());
}

// Integer columns: a NULL or a value of another type reads 0.
int intOf(const SQLite::Column &column)
{
    if (!column.isInteger())
        return 0;
    const auto value = column.getInt64();
    // SQLite integers have 64 bits. A value that does not fit an int reads 0, like a missing one,
    // instead of being cut to some other number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(value);
}

bool isNumber(const SQLite::Column &column)
{
    return column.isFloat() || column.isInteger();
}

// A LIKE pattern that matches `text` literally (with ESCAPE '\').
QString likeLiteral(const QString &text)
{
    QString escaped;
    escaped.reserve(text.size() + 4);
    for (const QChar c : text) {
        // The backslash is escaped as well, since it is the escape character of the pattern:
        // "50%_a" becomes "50\%\_a", and a single backslash becomes two.
        if (c == u'\\' || c == u'%' || c == u'_')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

// Counts what a reader sees as characters, not UTF-16 units: an "e" followed by a combining accent
// counts 1, where size() gives 2. The finder starts at position 0 and each step reaches the end of
// one grapheme, so the number of steps is the length; an empty text gives 0.
qsizetype userPerceivedLength(const QString &text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

// The first character upper-cased, the rest unchanged.
QString capitalizedFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    // A character outside the basic plane takes two UTF-16 units. Cutting between them would leave
    // toUpper() half a character, so both go to it together.
    const qsizetype firstLength =
        (text.at(0).isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate()) ? 2 : 1;
    return text.left(firstLength).toUpper() + text.mid(firstLength);
}

void printFailure(const char *prefix, const std::exception &error)
{
    qCWarning(lcLocation).noquote() << prefix + QString::fromUtf8(error.what());
}

SettingsStore *settings()
{
    return SettingsStore::standard();
}

} // namespace

QString CitiesController::databasePath()
{
    // Worked out once, on the first call, and then fixed for the whole process. A first call made
    // before the application object exists therefore settles on TUVALEK_RESOURCE_DIR, even when
    // the installed folder is there.
    static const QString path = [] {
        const QString fileName = QStringLiteral("TuvalekDB.db");
        if (QCoreApplication::instance()) {
            const QDir installed(QCoreApplication::applicationDirPath()
                                 + QStringLiteral("/../share/tuvalek/resources"));
            if (installed.exists())
                return QDir::cleanPath(installed.filePath(fileName));
        }
        return QDir(QStringLiteral(TUVALEK_RESOURCE_DIR)).filePath(fileName);
    }();
    return path;
}

CitiesController &CitiesController::sharedCitiesController()
{
    // Made on first use. Its connection is opened without SQLite's own locking and its result
    // members have no lock either, so the shared controller must stay on one thread.
    static CitiesController shared;
    return shared;
}

CitiesController::CitiesController()
{
    open(databasePath());
}

CitiesController::CitiesController(const QString &path)
{
    open(path);
}

CitiesController::~CitiesController() = default;

void CitiesController::open(const QString &path)
{
    // Many short-lived controllers open the same file: a broken file is reported once.
    static QMutex reportedLock;
    static QSet<QString> reported;
    auto report = [&](const QString &why) {
        // The set of reported paths is shared by all controllers, which may live on different
        // threads, so the test and the insertion happen under one lock. The key is the path alone:
        // a second, different failure of the same file is not printed.
        QMutexLocker locker(&reportedLock);
        if (reported.contains(path))
            return;
        reported.insert(path);
        qCWarning(lcLocation).noquote() << QStringLiteral("Cities database unavailable (%1): %2").arg(path, why);
    };

    // Tested first so that a missing file gets a plain reason instead of SQLite's message about a
    // failed open.
    if (!QFileInfo(path).isFile()) {
        report(QStringLiteral("no such file"));
        return;
    }
    try {
        // One connection is only ever used by one thread, so SQLite need not lock it.
        auto db = std::make_unique<SQLite::Database>(utf8(path),
                                                     SQLite::OPEN_READONLY | SQLite::OPEN_NOMUTEX);
        // Reading the schema proves the file is a database with both tables.
        SQLite::Statement tables(*db,
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
            "AND name IN ('cities', 'countries')");
        if (!tables.executeStep() || tables.getColumn(0).getInt() != 2) {
            report(QStringLiteral("the cities or countries table is missing"));
            return;
        }
        // Searches read rows all over the file; mapping it avoids a read call per page.
        db->exec("PRAGMA mmap_size = 268435456");
        // Databases made before the folded search keys are searched by name column.
        SQLite::Statement keys(*db,
            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'city_search'");
        m_hasSearchKeys = keys.executeStep() && keys.getColumn(0).getInt() == 1;
        // Set last: an exception or early return above leaves m_db null, which is the sign of an
        // unavailable database that the queries test. Moving the pointer does not move the
        // Database itself, so the two statements still alive here keep a valid connection.
        m_db = std::move(db);
    } catch (const std::exception &error) {
        report(QString::fromUtf8(error.what()));
    }
}

// The escaped pattern has no wildcard, so LIKE serves here as an equality that ignores the case of
// ASCII letters. The coordinates must equal the stored ones exactly. When several rows match, each
// overwrites the one before, so the last in the query's order gives the code.
QString CitiesController::getCountryCode(const QString &cityName, double latitude, double longitude)
{
    m_country_code.clear();
    if (!m_db)
        return m_country_code;
    try {
        SQLite::Statement query(*m_db,
            "SELECT country_code FROM cities WHERE city_name LIKE ?1 ESCAPE '\\' "
            "AND latitude = ?2 AND longitude = ?3 ORDER BY length(city_name), rowid");
        query.bind(1, utf8(likeLiteral(cityName)));
        query.bind(2, latitude);
        query.bind(3, longitude);
        while (query.executeStep())
            m_country_code = textOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve cities: ", error);
        m_country_code.clear();
    }
    return m_country_code;
}

namespace {

// Binds the box of the coordinate queries to parameters 1 to 4.
void bindBox(SQLite::Statement &query, double latitude, double latitudeHalfWidth,
             double longitude, double longitudeHalfWidth)
{
    // BETWEEN includes both ends: a latitude of 48.85 with a half width of 0.1 takes rows from
    // 48.75 to 48.95. A half width of 0 takes only rows at exactly that value.
    query.bind(1, latitude - latitudeHalfWidth);
    query.bind(2, latitude + latitudeHalfWidth);
    query.bind(3, longitude - longitudeHalfWidth);
    query.bind(4, longitude + longitudeHalfWidth);
}

} // namespace

// Of the rows in the box the last one wins: the northernmost, then the easternmost, then the one
// with the highest rowid. With rows at latitudes 48.80 and 48.90 the altitude is that of 48.90,
// wherever the centre lies. The result 0 also stands for an empty box, a failed query or a value
// that is not an integer.
int CitiesController::getAltitude(double latitude, double latitudeHalfWidth,
                                  double longitude, double longitudeHalfWidth)
{
    m_altitude = 0;
    if (!m_db)
        return m_altitude;
    try {
        SQLite::Statement query(*m_db,
            "SELECT altitude FROM cities WHERE latitude BETWEEN ?1 AND ?2 "
            "AND longitude BETWEEN ?3 AND ?4 "
            "ORDER BY latitude, longitude, rowid");
        bindBox(query, latitude, latitudeHalfWidth, longitude, longitudeHalfWidth);
        while (query.executeStep())
            m_altitude = intOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve cities: ", error);
        m_altitude = 0;
    }
    return m_altitude;
}

// Chooses its row exactly as getAltitude() does, so for the same box both values come from the
// same city. The offset is the integer stored in that row; nothing is worked out from the time
// zone or the date.
int CitiesController::getUtcOffset(double latitude, double latitudeHalfWidth,
                                   double longitude, double longitudeHalfWidth)
{
    m_utc_offset = 0;
    if (!m_db)
        return m_utc_offset;
    try {
        SQLite::Statement query(*m_db,
            "SELECT utc_offset FROM cities WHERE latitude BETWEEN ?1 AND ?2 "
            "AND longitude BETWEEN ?3 AND ?4 "
            "ORDER BY latitude, longitude, rowid");
        bindBox(query, latitude, latitudeHalfWidth, longitude, longitudeHalfWidth);
        while (query.executeStep())
            m_utc_offset = intOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve cities: ", error);
        m_utc_offset = 0;
    }
    return m_utc_offset;
}

// Only the latitude is returned; the name, longitude and time zone of the same row stay in members
// until the next call. As in getAltitude(), the last row of the order wins. The result 0.0 also
// means that nothing was found, so an empty m_city_name is the clearer sign.
double CitiesController::getNearbyCity(double latitude, double latitudeHalfWidth,
                                       double longitude, double longitudeHalfWidth)
{
    // Used both before the query and after a failure, so that the four members describe one row or
    // none, never a mixture of an old and a new city.
    auto reset = [this] {
        m_city_name.clear();
        m_latitude = 0.0;
        m_longitude = 0.0;
        m_timezone.clear();
    };
    reset();
    if (!m_db)
        return m_latitude;
    try {
        SQLite::Statement query(*m_db,
            "SELECT city_name, latitude, longitude, timezone FROM cities "
            "WHERE latitude BETWEEN ?1 AND ?2 AND longitude BETWEEN ?3 AND ?4 "
            "ORDER BY latitude, longitude, rowid");
        bindBox(query, latitude, latitudeHalfWidth, longitude, longitudeHalfWidth);
        while (query.executeStep()) {
            m_city_name = textOf(query.getColumn(0));
            m_latitude = query.getColumn(1).getDouble();
            m_longitude = query.getColumn(2).getDouble();
            m_timezone = textOf(query.getColumn(3));
        }
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve cities: ", error);
        reset();
    }
    return m_latitude;
}

std::optional<Cities> CitiesController::cityAt(double latitude, double longitude)
{
    // False from here on when the database is open, so an empty result with the flag down means
    // that no city lies at these coordinates, and one with the flag up that the question could not
    // be answered. The comparison is exact, so the coordinates must be those of a row, not of a
    // point near it.
    m_lastQueryFailed = !m_db;
    if (!m_db)
        return std::nullopt;
    try {
        SQLite::Statement query(*m_db,
            "SELECT city_name, city_name_ar, city_name_fr, latitude, longitude, country_code, altitude, "
            "timezone, utc_offset FROM cities WHERE latitude = ?1 AND longitude = ?2 ORDER BY rowid LIMIT 1");
        query.bind(1, latitude);
        query.bind(2, longitude);
        if (!query.executeStep())
            return std::nullopt;
        Cities city;
        city.city_name = textOf(query.getColumn(0));
        city.city_name_ar = textOf(query.getColumn(1));
        city.city_name_fr = textOf(query.getColumn(2));
        city.latitude = query.getColumn(3).getDouble();
        city.longitude = query.getColumn(4).getDouble();
        city.country_code = textOf(query.getColumn(5));
        city.altitude = intOf(query.getColumn(6));
        city.timezone = textOf(query.getColumn(7));
        city.utc_offset = intOf(query.getColumn(8));
        return city;
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve cities: ", error);
        m_lastQueryFailed = true;
        return std::nullopt;
    }
}

// "Pari" has four characters and is searched as a prefix, "Par" only as a whole name. A space
// anywhere raises the limit to seven: "San Jo" (6) must match whole, "San Jos" (7) is a prefix. A
// trailing space counts too, so "Rome " with its five characters goes back to the whole name.
bool CitiesController::searchesByPrefix(const QString &text)
{
    const qsizetype floor = text.contains(u' ') ? 7 : 4;
    return userPerceivedLength(text) >= floor;
}

QList<Cities> CitiesController::searchCities(const QString &text)
{
    // The column comes from this fixed set, never from the typed text.
    const QString language = LanguageRecognizer::dominantLanguage(text);
    const char *column = "city_name";
    if (language == u"ar")
        column = "city_name_ar";
    else if (language == u"fr")
        column = "city_name_fr";
    // Stored before the early returns below, so that getCountryName() follows the language of the
    // latest text even when that text finds nothing or the database is unavailable.
    if (SettingsStore *store = settings())
        store->setString(kDetectedLanguageKey, QString::fromLatin1(column));

    // The first keystrokes would match a large part of the table: they find only a
    // city of exactly that name.
    const bool wholeName = !searchesByPrefix(text);
    // Cleared before the empty text is turned away: no text is an empty answer, not a failure.
    m_lastQueryFailed = false;
    if (text.trimmed().isEmpty())
        return {};

    if (!m_db) {
        m_lastQueryFailed = true;
        return {};
    }
    return m_hasSearchKeys ? searchByKey(text, column, wholeName) : searchByColumn(text, column, wholeName);
}

namespace {

// Country codes met during one search, shared rather than made anew for each row.
using CountryCodes = std::unordered_map<std::string, QString>;

// Appends a result row read as (name, latitude, longitude, country code); rows
// without usable coordinates are skipped.
void appendCity(QList<Cities> &cities, SQLite::Statement &query)
{
    const SQLite::Column latitude = query.getColumn(1);
    const SQLite::Column longitude = query.getColumn(2);
    if (!isNumber(latitude) || !isNumber(longitude))
        return;
    Cities city;
    city.city_name = textOf(query.getColumn(0));
    city.latitude = latitude.getDouble();
    city.longitude = longitude.getDouble();
    city.country_code = textOf(query.getColumn(3));
    cities.append(std::move(city));
}

// The line printed for each city a search lists.
void printListed(const QList<Cities> &cities)
{
    // Leaves before the loop when the category is off, so that a search with thousands of results
    // formats no numbers for lines nobody reads.
    if (!lcCitySearch().isDebugEnabled())
        return;
    for (const Cities &city : cities) {
        qCDebug(lcCitySearch).noquote() << QStringLiteral("city_name: %1 and %2")
                                  .arg(city.city_name,
                                       QString::number(city.latitude, 'g',
                                                       QLocale::FloatingPointShortest));
    }
}

} // namespace

QList<Cities> CitiesController::searchByKey(const QString &text, const char *column, bool wholeName)
{
    // A text that folds to almost nothing (apostrophes, hyphens, spaces) would match
    // a large part of the table; it finds nothing, as a short text does.
    const QString key = SearchKey::fold(text);
    // The lower limit applies to the folded key, which may be shorter than the typed text that
    // passed searchesByPrefix(). A whole name has no such limit, because its range holds a single
    // key, so a place with a two-letter name can still be found.
    if (key.isEmpty() || (!wholeName && userPerceivedLength(key) < 3))
        return {};
    // Every key that begins with the folded text: [key, key + U+10FFFF); the key
    // alone, [key, key + U+0001), for a whole name (folded keys hold no control
    // characters).
    const std::string from = utf8(key);
    // For the key "paris" the whole-name range holds "paris" alone, while the prefix range also
    // takes "parish" and "paris nord". The four bytes are U+10FFFF in UTF-8, the highest code
    // point, so nothing that continues the key sorts after them when keys are compared byte by
    // byte.
    const std::string to = from + (wholeName ? "\x01" : "\xF4\x8F\xBF\xBF");
    // The busiest path of the search (thousands of rows for a common prefix): it steps
    // the statement through SQLite's own interface, without a column object per value.
    sqlite3 *const handle = m_db->getHandle();
    // A column name cannot be a bound parameter, so it is joined into the text; `column` must
    // therefore be one of the fixed names set in searchCities(). The reads below go by position: 0
    // key length, 1 city rowid, 2 name, 3 latitude, 4 longitude, 5 country code.
    const std::string sql = std::string("SELECT length(s.key), s.city, c.") + column
        + ", c.latitude, c.longitude, c.country_code FROM city_search AS s "
          "JOIN cities AS c ON c.rowid = s.city WHERE s.key >= ?1 AND s.key < ?2";
    sqlite3_stmt *raw = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), int(sql.size()), &raw, nullptr) != SQLITE_OK) {
        qCWarning(lcLocation).noquote() << "Failed to retrieve cities: " + QString::fromUtf8(sqlite3_errmsg(handle));
        // Comes after the message is read, since it is a further call on the same connection.
        // Finalizing a null statement does nothing, so this holds when the prepare made none.
        sqlite3_finalize(raw);
        m_lastQueryFailed = true;
        return {};
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> query(raw, sqlite3_finalize);
    // SQLITE_STATIC makes SQLite use these bytes in place without copying them. `from` and `to`
    // must stay unchanged while the statement lives; they are declared before `query`, so they are
    // destroyed after it.
    sqlite3_bind_text(raw, 1, from.data(), int(from.size()), SQLITE_STATIC);
    sqlite3_bind_text(raw, 2, to.data(), int(to.size()), SQLITE_STATIC);

    // The rows come in key order, straight from the key index; sorting them here is
    // much cheaper than an ORDER BY on a computed length.
    struct Hit
    {
        qint64 length;
        qint64 city;
        // The position of the city in `read`, so that sorting moves three numbers instead of whole
        // Cities with their strings.
        qsizetype index;
    };
    std::vector<Hit> hits;
    hits.reserve(256);
    std::vector<Cities> read;
    read.reserve(256);
    CountryCodes codes;
    const auto textAt = [raw](int i) {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(raw, i)),
                                 sqlite3_column_bytes(raw, i));
    };
    const auto isNumeric = [raw](int i) {
        const int type = sqlite3_column_type(raw, i);
        return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
    };
    int status;
    while ((status = sqlite3_step(raw)) == SQLITE_ROW) {
        // Skipped before anything is stored, so each hit has exactly one entry in `read` and its
        // index stays right.
        if (!isNumeric(3) || !isNumeric(4))
            continue;
        Cities city;
        if (sqlite3_column_type(raw, 2) == SQLITE_TEXT)
            city.city_name = textAt(2);
        city.latitude = sqlite3_column_double(raw, 3);
        city.longitude = sqlite3_column_double(raw, 4);
        if (sqlite3_column_type(raw, 5) == SQLITE_TEXT) {
            std::string code(reinterpret_cast<const char *>(sqlite3_column_text(raw, 5)),
                             std::size_t(sqlite3_column_bytes(raw, 5)));
            // The map is keyed by the raw bytes, so a country code is converted to a QString only
            // the first time it appears; later rows share that string. On insertion textAt() reads
            // the statement again, not `code`, which is being moved away.
            auto known = codes.find(code);
            if (known == codes.end())
                known = codes.emplace(std::move(code), textAt(5)).first;
            city.country_code = known->second;
        }
        hits.push_back({sqlite3_column_int64(raw, 0), sqlite3_column_int64(raw, 1), qsizetype(read.size())});
        read.push_back(std::move(city));
    }
    // The loop also ends on an error. The rows read until then are dropped, so that a partial list
    // is not taken for a complete one.
    if (status != SQLITE_DONE) {
        qCWarning(lcLocation).noquote() << "Failed to retrieve cities: " + QString::fromUtf8(sqlite3_errmsg(handle));
        m_lastQueryFailed = true;
        return {};
    }

    // Shortest key first; among equal lengths the stored order (name, then most
    // populous). A city found under several of its names is listed once, under its
    // shortest.
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        return a.length != b.length ? a.length < b.length : a.city < b.city;
    });
    QSet<qint64> listed;
    listed.reserve(qsizetype(hits.size()));
    std::vector<qsizetype> order;
    order.reserve(hits.size());
    // Sorted hits of (length 5, city 12), (length 6, city 3) and (length 9, city 12) list city 12
    // first, then city 3; the third is skipped because its city is already listed under a shorter
    // key.
    for (const Hit &hit : hits) {
        if (listed.contains(hit.city))
            continue;
        listed.insert(hit.city);
        order.push_back(hit.index);
    }
    // The language's column lists the cities when at least one of them was found
    // under its name there ("Saint-Denis" typed in French); when none was (the
    // French-looking "Saint Petersburg" found under its English name), the default
    // column lists them, and the search counts as one in that column.
    if (std::strcmp(column, "city_name") != 0 && !order.empty()
        && std::none_of(order.cbegin(), order.cend(), [&](qsizetype i) {
               // The displayed names are folded in the same way as the typed text, so accents and
               // case are treated alike on both sides. One name that begins with the key is enough
               // to keep the language's column.
               return SearchKey::fold(read[std::size_t(i)].city_name).startsWith(key);
           })) {
        // Replaces the column stored by searchCities(), so that country names appear in the same
        // language as the cities listed.
        if (SettingsStore *store = settings())
            store->setString(kDetectedLanguageKey, QStringLiteral("city_name"));
        // Goes at most one level deep: the test above is skipped when the column is already
        // "city_name". The matched keys stay the same; only the column the names are read from
        // changes.
        return searchByKey(text, "city_name", wholeName);
    }
    QList<Cities> cities;
    cities.reserve(qsizetype(order.size()));
    // Each index stands in `order` once, so each city can be moved out of `read` instead of
    // copied.
    for (qsizetype i : order)
        cities.append(std::move(read[std::size_t(i)]));
    printListed(cities);
    return cities;
}

// Used when the database has no table of folded keys. The typed text is compared with the names as
// they are stored, so accents must match, and LIKE ignores case for ASCII letters only. Only the
// chosen column is searched, with no second attempt in the default one.
QList<Cities> CitiesController::searchByColumn(const QString &text, const char *column, bool wholeName)
{
    QList<Cities> cities;
    try {
        const std::string sql = std::string("SELECT ") + column
            + ", latitude, longitude, country_code FROM cities WHERE " + column
            + " LIKE ?1 ESCAPE '\\' ORDER BY length(" + column + "), rowid";
        SQLite::Statement query(*m_db, sql);
        // The text is escaped before the wildcard is added, so the final % is the only one with a
        // meaning: "Pari" becomes "Pari%", while a typed % is matched as a plain character.
        query.bind(1, utf8(wholeName ? likeLiteral(text) : likeLiteral(text) + u'%'));
        while (query.executeStep())
            appendCity(cities, query);
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve cities: ", error);
        m_lastQueryFailed = true;
        return {};
    }
    printListed(cities);
    return cities;
}

// Follows the column stored by the latest search, so a country appears in the language its cities
// were listed in. A missing or different value gives the default column.
QString CitiesController::getCountryName(const QString &countryCode)
{
    const QString detected = settings() ? settings()->string(kDetectedLanguageKey) : QString();
    const char *column = "country_name";
    if (detected == u"city_name_ar")
        column = "country_name_ar";
    else if (detected == u"city_name_fr")
        column = "country_name_fr";
    return countryNameFrom(column, countryCode);
}

// Goes by the given locale and leaves the stored search language aside, so the answer does not
// depend on what was last typed. Languages other than Arabic and French use the default column.
QString CitiesController::getCountryName(const QString &countryCode, const QLocale &locale)
{
    const char *column = "country_name";
    if (locale.language() == QLocale::Arabic)
        column = "country_name_ar";
    else if (locale.language() == QLocale::French)
        column = "country_name_fr";
    return countryNameFrom(column, countryCode);
}

QString CitiesController::countryNameFrom(const char *column, const QString &countryCode)
{
    m_countryName.clear();
    if (!m_db)
        return m_countryName;
    try {
        // `column` is joined into the SQL and must be one of the literals the two callers choose.
        // The code itself is bound, and LIKE lets "fr" match "FR".
        const std::string sql = std::string("SELECT ") + column
            + " FROM countries WHERE country_code LIKE ?1 ESCAPE '\\'";
        SQLite::Statement query(*m_db, sql);
        query.bind(1, utf8(likeLiteral(countryCode)));
        while (query.executeStep())
            m_countryName = textOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve countries: ", error);
        m_countryName.clear();
    }
    return m_countryName;
}

// Takes the city with the lowest rowid in the country, so a country with several time zones
// answers with the one of that city. No row, a value that is not text and a failed query all give
// nullopt, and m_lastQueryFailed is left as it was.
std::optional<QString> CitiesController::getTimeZone(const QString &countryCode)
{
    if (!m_db)
        return std::nullopt;
    try {
        SQLite::Statement query(*m_db,
            "SELECT timezone FROM cities WHERE country_code = ?1 ORDER BY rowid LIMIT 1");
        query.bind(1, utf8(countryCode));
        if (query.executeStep() && query.getColumn(0).isText())
            return textOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Error: ", error);
    }
    return std::nullopt;
}

// Looks for the default name first, with its first letter upper-cased ("paris" is looked up as
// "Paris"), and only if no such row exists for the Arabic or French name, exactly as given. Among
// several rows the last one with a text decides. An empty result with m_lastQueryFailed down means
// that no matching row holds a code.
QString CitiesController::getCalcMethodUseCities(const QString &cityName, const QString &countryCode)
{
    m_calc_method.clear();
    m_lastQueryFailed = !m_db;
    if (!m_db)
        return m_calc_method;
    try {
        // The NOCASE comparison lets the name index find the candidates; the plain one
        // keeps the match exact.
        SQLite::Statement query(*m_db,
            "SELECT calc_method FROM cities WHERE city_name = ?1 COLLATE NOCASE "
            "AND city_name = ?1 AND country_code = ?2");
        query.bind(1, utf8(capitalizedFirst(cityName)));
        query.bind(2, utf8(countryCode));
        bool found = false;
        while (query.executeStep()) {
            // Records that the city exists, not that it has a code: a row found with a NULL code
            // still keeps the translated names from being tried.
            found = true;
            // A row without a code of its own does not clear one found in another row.
            if (query.getColumn(0).isText())
                m_calc_method = textOf(query.getColumn(0));
        }
        if (!found) {
            SQLite::Statement translated(*m_db,
                "SELECT calc_method FROM cities WHERE country_code = ?2 "
                "AND (city_name_ar = ?1 OR city_name_fr = ?1)");
            translated.bind(1, utf8(cityName));
            translated.bind(2, utf8(countryCode));
            while (translated.executeStep()) {
                if (translated.getColumn(0).isText())
                    m_calc_method = textOf(translated.getColumn(0));
            }
        }
    } catch (const std::exception &error) {
        printFailure("+++Query failed getCalcMethodUseCities : ", error);
        m_calc_method.clear();
        m_lastQueryFailed = true;
    }
    return m_calc_method;
}

// Finds the name in the default column for a place that may have been saved in another language.
// It tries the rows at the stored spot first and the names within the country second, and gives
// the name back unchanged when neither helps, so the result is usable even without a database.
QString CitiesController::defaultCityName(const QString &cityName, const QString &countryCode,
                                          double latitude, double longitude)
{
    if (!m_db)
        return cityName;
    try {
        // The stored coordinates are those of the row the search listed; the box only
        // absorbs the last digit a round trip through the settings file may change.
        constexpr double kSameSpot = 1e-6;
        SQLite::Statement atSpot(*m_db,
            "SELECT city_name, city_name = ?6 OR city_name_ar = ?6 OR city_name_fr = ?6 FROM cities "
            "WHERE latitude BETWEEN ?1 AND ?2 AND longitude BETWEEN ?3 AND ?4 AND country_code = ?5 "
            "ORDER BY rowid");
        // Fills parameters 1 to 4 only. The box reaches 0.000001 degrees to each side, about
        // eleven centimetres of latitude, so it hardly ever takes in a neighbouring place.
        bindBox(atSpot, latitude, kSameSpot, longitude, kSameSpot);
        atSpot.bind(5, utf8(countryCode));
        atSpot.bind(6, utf8(cityName));
        QString first;
        while (atSpot.executeStep()) {
            const QString name = textOf(atSpot.getColumn(0));
            if (name.isEmpty())
                continue;
            // Several rows may share one spot, and the one that carries the given name in any of
            // the three columns is preferred. If a NULL column leaves that comparison undecided,
            // SQLite gives NULL, which getInt() reads as 0, so the row counts as no match.
            if (atSpot.getColumn(1).getInt() != 0)
                return name;
            // Kept in case no row at the spot carries the given name; in rowid order this is the
            // first one that has a name at all.
            if (first.isEmpty())
                first = name;
        }
        if (!first.isEmpty())
            return first;

        // A place saved elsewhere than at a row (a reverse-geocoded name, an old entry):
        // by any of its names, the default one first.
        SQLite::Statement byName(*m_db,
            "SELECT city_name FROM cities WHERE country_code = ?2 "
            "AND (city_name = ?1 OR city_name_ar = ?1 OR city_name_fr = ?1) "
            "ORDER BY city_name = ?1 DESC, rowid LIMIT 1");
        byName.bind(1, utf8(cityName));
        byName.bind(2, utf8(countryCode));
        if (byName.executeStep()) {
            const QString name = textOf(byName.getColumn(0));
            if (!name.isEmpty())
                return name;
        }
    } catch (const std::exception &error) {
        // Falls through to the return of the given name. m_lastQueryFailed is not touched here,
        // since getCalcMethodUseCities() sets it anew when it runs after this.
        printFailure("Failed to retrieve cities: ", error);
    }
    return cityName;
}

QString CitiesController::getCalcMethodOfPlace(const QString &cityName, const QString &countryCode,
                                               double latitude, double longitude)
{
    // The name is translated first because getCalcMethodUseCities() tries the default column
    // first. If the row at the spot holds "London" as its default name and "Londres" as its French
    // one, a place saved as "Londres" is looked up as "London". m_lastQueryFailed then tells about
    // the second lookup only.
    return getCalcMethodUseCities(defaultCityName(cityName, countryCode, latitude, longitude), countryCode);
}

// Compares with the default country names only, so an Arabic or French name finds nothing. The
// result goes into the same member as that of getCountryCode() and replaces it.
QString CitiesController::getCountryCodeUseCountries(const QString &countryName)
{
    m_country_code.clear();
    if (!m_db)
        return m_country_code;
    try {
        SQLite::Statement query(*m_db,
            "SELECT country_code FROM countries WHERE country_name LIKE ?1 ESCAPE '\\'");
        query.bind(1, utf8(likeLiteral(countryName)));
        while (query.executeStep())
            m_country_code = textOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve countries: ", error);
        m_country_code.clear();
    }
    return m_country_code;
}

// The country's own code, independent of any city. It shares m_calc_method with
// getCalcMethodUseCities(), so a caller that needs both must keep the first result before asking
// for the second.
QString CitiesController::getCalcMethodUseCountries(const QString &countryCode)
{
    m_calc_method.clear();
    // Lets the caller tell a country without a code, where the flag is down, from a lookup that
    // could not be made, since the returned text is empty in both cases.
    m_lastQueryFailed = !m_db;
    if (!m_db)
        return m_calc_method;
    try {
        SQLite::Statement query(*m_db,
            "SELECT calc_method FROM countries WHERE country_code = ?1");
        query.bind(1, utf8(countryCode));
        while (query.executeStep())
            m_calc_method = textOf(query.getColumn(0));
    } catch (const std::exception &error) {
        printFailure("Failed to retrieve countries: ", error);
        m_calc_method.clear();
        m_lastQueryFailed = true;
    }
    return m_calc_method;
}
