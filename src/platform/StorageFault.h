#pragma once

#include <QString>

#include <exception>

// Why SQLite could not open or write one of our files, in plain words that name the
// folder: "the disk holding /home/amina/.local/share/Tuvalek/tuvalek is full" rather
// than SQLite's "disk I/O error", "the folder ... cannot be written (read-only, or
// another user's)" rather than "unable to open database file". What has no plainer name
// keeps SQLite's words, with the file.
namespace StorageFault {

enum class Kind { DiskFull, ReadOnly, Other };

// From SQLite's (extended) result code; a bare I/O error counts as a full disk when the
// file's volume has no space left.
Kind kindOf(int extendedCode, const QString &filePath);

QString describe(int extendedCode, const QString &sqliteText, const QString &filePath);
// For an exception thrown by SQLiteCpp (any other exception keeps its own words).
QString describe(const std::exception &error, const QString &filePath);

// The same for a file operation of our own (a link, a rename) that failed with `error`
// (errno) on `filePath`.
Kind kindOfSystemError(int error);
QString describeSystemError(int error, const QString &filePath);

// Why a file that SQLite could open only for reading cannot be written: its folder, when
// that cannot be written either (a read-only mount, another user's folder), else the
// file itself.
QString readOnlyFile(const QString &filePath);

} // namespace StorageFault
