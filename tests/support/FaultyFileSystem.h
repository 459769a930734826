#pragma once

#include <QString>

#include <functional>

// SQLite's default file system, made to fail inside one folder the way the real one
// fails for a user who is not root: a read-only file, a read-only folder, a full disk.
// Tests run as root, for whom file modes stop nothing, so the faults are made here, one
// layer below the store, where SQLite meets the operating system. While an instance
// lives it is SQLite's default; one at a time.
class FaultyFileSystem
{
public:
    enum class Fault {
        None,
        // The database file opens for reading only, as when its mode or owner refuses
        // writing; its folder is writable.
        ReadOnlyFile,
        // Nothing can be created, written or deleted in the folder (a read-only mount).
        ReadOnlyFolder,
        // Every write fails with "no space", and the log's shared index cannot grow,
        // as on a full disk.
        DiskFull,
    };

    explicit FaultyFileSystem(const QString &folder);
    ~FaultyFileSystem();
    FaultyFileSystem(const FaultyFileSystem &) = delete;
    FaultyFileSystem &operator=(const FaultyFileSystem &) = delete;

    void setFault(Fault fault);
    // How many writes in the folder were refused so far.
    int refusedWrites() const;
    // Called on a connection's thread as it sleeps: SQLite waiting for a lock that another
    // connection holds (its busy timeout), before it tries again.
    void setOnSleep(std::function<void()> onSleep);
};
