#pragma once

#include <QString>

// The user's folder for files that live only while the user is logged in (locks, and what
// a process must share with others when the data folder cannot be written): the session's
// XDG_RUNTIME_DIR, else a private folder of ours under the temporary folder. It is in
// memory on most systems, so it stays writable when the disk is full or the data folder
// is read-only.
namespace RuntimeFolder {

// The folder, made when missing; empty when no folder of the user's own can be had (one
// that exists but belongs to somebody else, or that others may write into, is refused).
QString path();

// "<folder>/tuvalek-<key>-<name>", where the key stands for `storeFilePath`, so that two
// stores in two folders never share these files; empty without a folder.
QString fileFor(const QString &storeFilePath, const QString &name);

} // namespace RuntimeFolder
