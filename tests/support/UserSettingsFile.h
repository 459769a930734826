#pragma once

#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>
#include <utility>

// The settings file of a user who has used the application for a while, as the
// application leaves it when it closes: the first-open block written ("first_open" 1,
// "first_open_app" true, the language), a manual place, a fourth world city, athan
// choices, the first-launch notice answered, a reminder, recent places; about 170 keys.
namespace UserSettingsFile {

// Writes the file at `path` (its folder must exist) and closes it.
void write(const QString &path);

// The user's own choices in that file, each with its kind (bool, qlonglong, double or
// QString): what a start must not lose.
const QList<std::pair<QString, QVariant>> &usersChoices();

// The pages of the settings table's leaves in b-tree order, each with the keys it holds
// (rows are kept in rowid order, so the leaves in that order split it).
QList<std::pair<int, QStringList>> tableLeaves(const QString &path);
// The first page of `name` (a table or an index) of `type` ("leaf", "internal"), or -1.
int pageOf(const QString &path, const char *name, const char *type);

// Writes `count` random bytes (the same for a given seed) at the start of page `page`
// (from 1, SQLite's numbering) of the file; page 0 is the last page.
void scribble(const QString &path, int page, int count = 200, quint32 seed = 7);

// A damage that takes exactly the rows of `keys`: they are deleted and the key index is
// scribbled over, so a store opened on the file is recovered from damage with every other
// row kept. False (nothing damaged) when one of the keys is not in the file.
bool damageTaking(const QString &path, const QStringList &keys);

// Damage that leaves the rows of `keys` in the file but with bytes that are not UTF-8 at
// the start of their text values (as 200 random bytes across a cell can leave it: the
// record still parses), and the rows of `keyNames` with such bytes in their keys. Nothing
// else is touched: a damage that the store notices (damageTaking) makes it salvage the
// file. False when one of the keys is not in the file as text.
bool damageGarbling(const QString &path, const QStringList &keys, const QStringList &keyNames = {});

} // namespace UserSettingsFile
