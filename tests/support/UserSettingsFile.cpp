/*
 * Builds a settings database such as a user would have left behind, tells which keys lie on which
 * page of it, and damages it in repeatable ways. The file is the only thing the functions share:
 * write() fills it through SettingsStore, and the others then open it themselves, through SQLite
 * or as raw bytes. Page numbers count from 1, as SQLite counts them, and pass from the lookups to
 * scribble(), which overwrites bytes in place. One kind of damage joins deleted rows with such an
 * overwrite; the other stays within SQL and changes only the text in the rows.
 */
#include "UserSettingsFile.h"

#include "coordinators/StartupSettings.h"
#include "platform/SettingsStore.h"

#include <QFile>
#include <SQLiteCpp/SQLiteCpp.h>
#include <QRandomGenerator>

#include <utility>

namespace UserSettingsFile {

// Built at the first call and kept until the program ends, so a caller may hold on to the
// reference. The type of each value counts, since write() hands the QVariant on as it is: whole
// numbers are qlonglong, while 714.0 and 7.0 are doubles.
const QList<std::pair<QString, QVariant>> &usersChoices()
{
    static const QList<std::pair<QString, QVariant>> choices = {
        {QStringLiteral("first_open"), qlonglong(1)},
        {QStringLiteral("first_open_app"), true},
        {QStringLiteral("language_index"), qlonglong(4)},
        {QStringLiteral("show_important_notice"), false},
        {QStringLiteral("location_automatically_manually"), QStringLiteral("Manually")},
        {QStringLiteral("city_country"), QStringLiteral("Bandung")},
        {QStringLiteral("code_country"), QStringLiteral("ID")},
        {QStringLiteral("latitude"), -6.92222},
        {QStringLiteral("longitude"), 107.60694},
        {QStringLiteral("altitude"), 714.0},
        {QStringLiteral("time_zone"), QStringLiteral("Asia/Jakarta")},
        {QStringLiteral("utc_offset"), 7.0},
        {QStringLiteral("method_calcul_used_db"), QStringLiteral("indonesia")},
        {QStringLiteral("choose_athan_fajr"), QStringLiteral("3_Athan Fajr Madinah.m4a")},
        {QStringLiteral("choose_athan_maghrib"), QStringLiteral("2_Athan Al Aqsa.m4a")},
        {QStringLiteral("ishaa_mode_volume"), QStringLiteral("VIBRATION")},
        {QStringLiteral("time_format"), qlonglong(2)},
        {QStringLiteral("time_format_value"), QStringLiteral("TIME_12")},
        {QStringLiteral("city_world_3"), QStringLiteral("Istanbul")},
        {QStringLiteral("code_country_world_city_3"), QStringLiteral("TR")},
        {QStringLiteral("latitude_world_city_3"), 41.01384},
        {QStringLiteral("longitude_world_city_3"), 28.94966},
        {QStringLiteral("all_change_order_cities_3"), qlonglong(3)},
        {QStringLiteral("increment_value_world_cities"), qlonglong(4)},
        {QStringLiteral("reminder_name_0"), QStringLiteral("Quran")},
        {QStringLiteral("increment_value_reminders"), qlonglong(2)},
        {QStringLiteral("tag_view"), qlonglong(3)},
        {QStringLiteral("index_recent_location"), qlonglong(2)},
    };
    return choices;
}

void write(const QString &path)
{
    SettingsStore store(path);
    // What the main view writes at the first open, then what the user chose since.
    StartupSettings::writeFirstOpenDefaults(store);
    // Written after the defaults, so that for a key in both the user's value is the one that
    // remains.
    for (const auto &[key, value] : usersChoices())
        store.setValue(key, value);
    // The rest of reminder 0, with its weekdays.
    store.setString(QStringLiteral("reminder_on_off_0"), QStringLiteral("ON"));
    store.setInt(QStringLiteral("all_change_order_reminders_0"), 0);
    store.setString(QStringLiteral("reminder_time_0"), QStringLiteral("15"));
    store.setString(QStringLiteral("reminder_time_form_0"), QStringLiteral("MINUTES"));
    store.setString(QStringLiteral("reminder_before_or_after_0"), QStringLiteral("AFTER"));
    store.setString(QStringLiteral("value_sound_0"), QStringLiteral("10Alarm clock.m4a"));
    // Makes keys such as reminder_fajr_0: ON for fajr, OFF for the other five.
    for (const char *prayer : {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "ishaa"})
        store.setString(QStringLiteral("reminder_%1_0").arg(QLatin1String(prayer)),
                        QLatin1String(prayer) == QLatin1String("fajr") ? QStringLiteral("ON") : QStringLiteral("OFF"));
    for (const char *day : {"monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"})
        store.setInt(QStringLiteral("repeat_on_in_%1_0").arg(QLatin1String(day)), 1);
    // Three recent places.
    const char *recent[][4] = {{"Bandung", "ID", "-6.9175", "107.6191"},
                               {"Jakarta", "ID", "-6.2146", "106.8451"},
                               {"Surabaya", "ID", "-7.2492", "112.7508"}};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i);
        store.setString(QStringLiteral("city_country_recent_") + n, QLatin1String(recent[i][0]));
        store.setString(QStringLiteral("code_country_recent_") + n, QLatin1String(recent[i][1]));
        store.setDouble(QStringLiteral("latitude_recent_") + n, QByteArray(recent[i][2]).toDouble());
        store.setDouble(QStringLiteral("longitude_recent_") + n, QByteArray(recent[i][3]).toDouble());
        store.setDouble(QStringLiteral("altitude_recent_") + n, 10.0 * i);
        store.setString(QStringLiteral("time_zone_recent_") + n, QStringLiteral("Asia/Jakarta"));
        store.setDouble(QStringLiteral("utc_offset_recent_") + n, 7.0);
        store.setBool(QStringLiteral("is_dst_offset_recent_") + n, false);
    }
    // Today's times, as the last refresh stored them.
    const char *times[][2] = {{"fajr", "04:31"}, {"sunrise", "05:43"}, {"dhuhr", "11:51"},
                              {"asr", "15:11"},  {"maghrib", "17:56"}, {"ishaa", "19:06"}};
    for (const auto &[prayer, time] : times)
        store.setString(QStringLiteral("prayer_time_%1").arg(QLatin1String(prayer)), QLatin1String(time));
    // What every run leaves behind.
    for (const char *key : {"permission_auto_refresh_home_value", "save_last_day", "save_last_Month"})
        store.setInt(QLatin1String(key), 12);
    store.setInt(QStringLiteral("save_alarm_state"), 0);
    store.setString(QStringLiteral("current_version_tuvalek"), QStringLiteral("2.1.1"));
}

// Pairs each leaf page of the settings table with the keys of its rows. SQLite keeps a table's
// rows in rowid order across its leaves, so the keys in that order can be dealt out by the cell
// count of each leaf. With leaves of 40 and 35 cells, the first takes keys 0 to 39 and the second
// keys 40 to 74.
QList<std::pair<int, QStringList>> tableLeaves(const QString &path)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    QStringList keys;
    SQLite::Statement rows(db, "SELECT key FROM settings ORDER BY rowid");
    while (rows.executeStep())
        keys << QString::fromStdString(rows.getColumn(0).getString());
    QList<std::pair<int, QStringList>> leaves;
    // The path order of dbstat runs through the tree from left to right; page numbers need not, as
    // a later leaf may sit on an earlier page.
    SQLite::Statement pages(db, "SELECT pageno, ncell FROM dbstat WHERE name = 'settings' AND pagetype = 'leaf' "
                                "ORDER BY path");
    qsizetype at = 0;
    while (pages.executeStep()) {
        const int cells = pages.getColumn(1).getInt();
        leaves.append({pages.getColumn(0).getInt(), keys.mid(at, cells)});
        at += cells;
    }
    return leaves;
}

// The first page of that type in the table or index `name`, leftmost in its tree, or -1 when there
// is none.
int pageOf(const QString &path, const char *name, const char *type)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement page(db, "SELECT pageno FROM dbstat WHERE name = ?1 AND pagetype = ?2 ORDER BY path LIMIT 1");
    page.bind(1, name);
    page.bind(2, type);
    return page.executeStep() ? page.getColumn(0).getInt() : -1;
}

// Overwrites the first `count` bytes of a page, where its header lies, and leaves the rest of the
// file alone. Page 0 stands for the last page of the file. The same seed gives the same bytes, so
// the damage can be repeated exactly.
void scribble(const QString &path, int page, int count, quint32 seed)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return;
    // The page size is the big-endian 16-bit number at offset 16 of the header.
    file.seek(16);
    const QByteArray size = file.read(2);
    // Bytes 0x10 0x00 give 16 * 256 = 4096, which is also taken when the header is too short to
    // read.
    const qint64 pageSize = size.size() == 2 ? (quint8(size[0]) << 8 | quint8(size[1])) : 4096;
    const qint64 pages = file.size() / pageSize;
    // Pages count from 1 but offsets from 0: with pages of 4096 bytes, page 3 starts at 8192.
    const qint64 at = (page == 0 ? pages - 1 : page - 1) * pageSize;
    QRandomGenerator random(seed);
    QByteArray bytes(count, '\0');
    for (char &b : bytes)
        b = char(random.bounded(256));
    file.seek(at);
    file.write(bytes);
}

// Deletes the rows of `keys`, then spoils a leaf of the index on the table. False, with the file
// unchanged, when a key has no row, which includes a key listed twice.
bool damageTaking(const QString &path, const QStringList &keys)
{
    {
        // This block closes the connection before the file is overwritten beneath SQLite. Leaving
        // it early rolls the deletions back, as the transaction was not committed.
        SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
        SQLite::Transaction transaction(db);
        SQLite::Statement drop(db, "DELETE FROM settings WHERE key = ?1");
        for (const QString &key : keys) {
            drop.bind(1, key.toStdString());
            if (drop.exec() != 1)
                return false;
            // SQLite refuses to bind a new value to a statement that has run until it is reset.
            drop.reset();
        }
        transaction.commit();
    }
    // The page is looked up after the deletions, since they can change which pages the index uses.
    // The table's own leaves are not touched here.
    scribble(path, pageOf(path, "sqlite_autoindex_settings_1", "leaf"));
    return true;
}

// Puts bytes that are not valid UTF-8 at the start of the values of `keys` and of the names in
// `keyNames`. A value "Bandung" becomes FF FE FD followed by "dung". All changes are kept or none:
// a name that matches no row, or a value not stored as text, gives false and rolls back.
bool damageGarbling(const QString &path, const QStringList &keys, const QStringList &keyNames)
{
    SQLite::Database db(path.toStdString(), SQLite::OPEN_READWRITE);
    SQLite::Transaction transaction(db);
    // A cast of bytes to text keeps them as they are: SQLite checks no encoding.
    SQLite::Statement value(db, "UPDATE settings SET value = CAST(x'fffefd' AS TEXT) || substr(value, 4) "
                                "WHERE key = ?1 AND typeof(value) = 'text'");
    // C3 opens a two-byte sequence that 28 cannot complete, so "tag_view" becomes those two bytes
    // and "g_view".
    SQLite::Statement key(db, "UPDATE settings SET key = CAST(x'c328' AS TEXT) || substr(key, 3) WHERE key = ?1");
    // Values go before names: a row in both lists must still be found by its intact key when its
    // value is changed.
    for (const auto &[statement, names] : {std::pair{&value, &keys}, std::pair{&key, &keyNames}}) {
        for (const QString &name : *names) {
            statement->bind(1, name.toStdString());
            if (statement->exec() != 1)
                return false;
            statement->reset();
        }
    }
    transaction.commit();
    return true;
}

} // namespace UserSettingsFile
