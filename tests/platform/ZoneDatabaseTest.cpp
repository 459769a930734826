#include "LibcZone.h"

#include "platform/ZoneDatabase.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kWinter(QDate(2026, 1, 15), QTime(12, 0), QTimeZone::utc());
const QDateTime kSummer(QDate(2026, 7, 15), QTime(12, 0), QTimeZone::utc());

// Link names of the IANA zone database (its "backward" file and the renamings of
// tzdata 2022b to 2024b): each is known, and keeps its target's rules, as the C library
// reads them from the same files. Etc/UTC is what a Debian machine names its own zone.
TEST(ZoneDatabaseTest, LinkNamesAreKnownAndFollowTheirZonesRules)
{
    const struct
    {
        const char *link;
        const char *target;
    } rows[] = {
        {"Etc/UTC", "UTC"},
        {"GMT", "Etc/GMT"},
        {"Asia/Calcutta", "Asia/Kolkata"},
        {"Europe/Kiev", "Europe/Kyiv"},
        {"US/Eastern", "America/New_York"},
        {"Asia/Saigon", "Asia/Ho_Chi_Minh"},
        {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"America/Yellowknife", "America/Edmonton"},
        {"Asia/Choibalsan", "Asia/Ulaanbaatar"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.link);
        const std::optional<QTimeZone> zone = ZoneDatabase::zone(QString::fromLatin1(row.link));
        ASSERT_TRUE(zone.has_value());
        EXPECT_TRUE(ZoneDatabase::holds(QString::fromLatin1(row.target)));
        for (const QDateTime &instant : {kWinter, kSummer})
            EXPECT_EQ(zone->offsetFromUtc(instant) / 3600.0, LibcZone(row.target).offsetHoursAt(instant))
                << instant.toString(Qt::ISODate).toStdString();
    }
}

// Canonical zones and the fixed offsets Qt names itself are known as before; what the
// database files under no name is not, even where the C library or Qt would make a zone
// of it (a POSIX rule, a folder, a file that is no zone, a path).
TEST(ZoneDatabaseTest, OnlyNamesTheDatabaseFilesAreKnown)
{
    const struct
    {
        const char *name;
        bool known;
    } rows[] = {
        {"Europe/Paris", true},
        {"Asia/Kathmandu", true},
        {"America/Argentina/Buenos_Aires", true},
        {"Etc/GMT-14", true},
        {"UTC", true},
        {"UTC+05:30", true},
        {"", false},
        {"Europe/Parks", false},
        {"ABC-3", false},
        {"XYZ3", false},
        {"Europe", false},
        {"localtime", false},
        {"posixrules", false},
        {"zone.tab", false},
        {"right/Europe/Paris", false},
        {"posix/Europe/Paris", false},
        {"../../etc/passwd", false},
        {"/usr/share/zoneinfo/Europe/Paris", false},
        {"Europe//Paris", false},
        {"Europe/Paris/", false},
        {"Europe/Paris\u00e9", false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ZoneDatabase::holds(QString::fromUtf8(row.name)), row.known);
    }
}

} // namespace
