/*
 * Puts a shim VFS between SQLite and the default one. Files opened under the chosen folder are
 * marked as watched, and a few calls (open, write, index mapping, delete, access) look at the
 * current fault before they go on to the real file system; the others are passed straight on. One
 * global state holds the fault, the refusal count and the folder, since SQLite calls plain
 * functions with no instance at hand. The constructor fills in and registers the shim, the
 * destructor restores the real default, and connections are to be opened in between.
 */
#include "FaultyFileSystem.h"

#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <string>
#include <utility>

namespace {

struct State
{
    sqlite3_vfs *real = nullptr;
    std::string folder; // with a trailing separator
    // Atomic, as is the count below, because the test may change the fault while connections run
    // on other threads.
    std::atomic<int> fault{int(FaultyFileSystem::Fault::None)};
    std::atomic<int> refused{0};
    std::function<void()> onSleep;
};
State state;
sqlite3_vfs shimVfs;

FaultyFileSystem::Fault fault()
{
    return FaultyFileSystem::Fault(state.fault.load());
}

// Compares text only. The separator at the end keeps a sibling out: "/tmp/a/" matches
// "/tmp/a/x.db" but not "/tmp/ab/x.db". Temporary files have a null name and are never watched.
bool inFolder(const char *name)
{
    return name && std::strncmp(name, state.folder.c_str(), state.folder.size()) == 0;
}

bool exists(const std::string &name)
{
    return QFileInfo::exists(QString::fromStdString(name));
}

qint64 sizeOf(const std::string &name)
{
    return QFileInfo(QString::fromStdString(name)).size();
}

// The real file lives in the bytes after this header.
struct ShimFile
{
    sqlite3_file base;
    sqlite3_file *real;
    bool watched;
    // A pointer, since SQLite hands over raw memory in which no constructor runs; vfsOpen
    // allocates it and xClose, or a failed open, frees it.
    std::string *name;
};

ShimFile *shim(sqlite3_file *f)
{
    return reinterpret_cast<ShimFile *>(f);
}

sqlite3_file *realOf(sqlite3_file *f)
{
    return shim(f)->real;
}

int refuse(int code)
{
    ++state.refused;
    return code;
}

int xClose(sqlite3_file *f)
{
    const int rc = realOf(f)->pMethods ? realOf(f)->pMethods->xClose(realOf(f)) : SQLITE_OK;
    delete shim(f)->name;
    shim(f)->name = nullptr;
    return rc;
}
int xRead(sqlite3_file *f, void *p, int n, sqlite3_int64 o) { return realOf(f)->pMethods->xRead(realOf(f), p, n, o); }
// ReadOnlyFile needs no case here: the real file was already opened for reading only.
int xWrite(sqlite3_file *f, const void *p, int n, sqlite3_int64 o)
{
    if (shim(f)->watched && (fault() == FaultyFileSystem::Fault::DiskFull
                             || fault() == FaultyFileSystem::Fault::ReadOnlyFolder))
        return refuse(fault() == FaultyFileSystem::Fault::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE);
    return realOf(f)->pMethods->xWrite(realOf(f), p, n, o);
}
int xTruncate(sqlite3_file *f, sqlite3_int64 n) { return realOf(f)->pMethods->xTruncate(realOf(f), n); }
int xSync(sqlite3_file *f, int flags) { return realOf(f)->pMethods->xSync(realOf(f), flags); }
int xFileSize(sqlite3_file *f, sqlite3_int64 *n) { return realOf(f)->pMethods->xFileSize(realOf(f), n); }
int xLock(sqlite3_file *f, int l) { return realOf(f)->pMethods->xLock(realOf(f), l); }
int xUnlock(sqlite3_file *f, int l) { return realOf(f)->pMethods->xUnlock(realOf(f), l); }
int xCheckReservedLock(sqlite3_file *f, int *r) { return realOf(f)->pMethods->xCheckReservedLock(realOf(f), r); }
int xFileControl(sqlite3_file *f, int op, void *arg) { return realOf(f)->pMethods->xFileControl(realOf(f), op, arg); }
int xSectorSize(sqlite3_file *f) { return realOf(f)->pMethods->xSectorSize(realOf(f)); }
int xDeviceCharacteristics(sqlite3_file *f) { return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f)); }
int xShmMap(sqlite3_file *f, int page, int pageSize, int extend, void volatile **p)
{
    if (shim(f)->watched && shim(f)->name) {
        const std::string shm = *shim(f)->name + "-shm";
        // The real one creates the index file, then writes a byte into each new page.
        if (fault() == FaultyFileSystem::Fault::ReadOnlyFolder && !exists(shm))
            return refuse(SQLITE_CANTOPEN);
        // Only growth is refused; pages the index already has still map. With 32768-byte pages and
        // a file of 32768 bytes, page 0 passes, while page 1 needs 65536 and fails. The cast
        // widens the product before it can overflow an int.
        if (fault() == FaultyFileSystem::Fault::DiskFull && extend
            && sizeOf(shm) < qint64(page + 1) * pageSize)
            return refuse(SQLITE_IOERR_SHMSIZE);
    }
    return realOf(f)->pMethods->xShmMap(realOf(f), page, pageSize, extend, p);
}
int xShmLock(sqlite3_file *f, int o, int n, int flags) { return realOf(f)->pMethods->xShmLock(realOf(f), o, n, flags); }
void xShmBarrier(sqlite3_file *f) { realOf(f)->pMethods->xShmBarrier(realOf(f)); }
int xShmUnmap(sqlite3_file *f, int del) { return realOf(f)->pMethods->xShmUnmap(realOf(f), del); }
int xFetch(sqlite3_file *f, sqlite3_int64 o, int n, void **p) { return realOf(f)->pMethods->xFetch(realOf(f), o, n, p); }
int xUnfetch(sqlite3_file *f, sqlite3_int64 o, void *p) { return realOf(f)->pMethods->xUnfetch(realOf(f), o, p); }

// Version 3 of the table: version 2 brought the shared-memory calls that write-ahead logging
// needs, version 3 brought xFetch and xUnfetch.
const sqlite3_io_methods shimMethods = {
    3, xClose, xRead, xWrite, xTruncate, xSync, xFileSize, xLock, xUnlock, xCheckReservedLock,
    xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap,
    xFetch, xUnfetch,
};

int vfsOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    ShimFile *s = shim(file);
    s->real = reinterpret_cast<sqlite3_file *>(s + 1);
    s->watched = inFolder(name);
    s->name = name ? new std::string(name) : nullptr;
    // SQLite calls xClose only when this is set, so it stays null until the real open has
    // succeeded; the failing paths must therefore free the name themselves.
    s->base.pMethods = nullptr;

    if (s->watched) {
        const bool present = exists(name);
        // ReadOnlyFile touches the main database alone, so its journal and log stay writable;
        // ReadOnlyFolder takes in whatever is opened there.
        const bool readOnly = (fault() == FaultyFileSystem::Fault::ReadOnlyFile && (flags & SQLITE_OPEN_MAIN_DB))
            || fault() == FaultyFileSystem::Fault::ReadOnlyFolder;
        if (fault() == FaultyFileSystem::Fault::ReadOnlyFolder && !present && (flags & SQLITE_OPEN_CREATE)) {
            delete s->name;
            s->name = nullptr;
            return refuse(SQLITE_CANTOPEN);
        }
        if (readOnly && present && (flags & SQLITE_OPEN_READWRITE)) {
            // What the real file system does when opening for writing is refused.
            flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            // The open can still succeed, yet counts as refused. SQLite learns of the downgrade
            // from the flags the real open reports.
            ++state.refused;
        }
    }
    const int rc = state.real->xOpen(state.real, name, s->real, flags, outFlags);
    if (rc == SQLITE_OK)
        s->base.pMethods = &shimMethods;
    else {
        delete s->name;
        s->name = nullptr;
    }
    return rc;
}

int vfsDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    if (inFolder(name) && fault() == FaultyFileSystem::Fault::ReadOnlyFolder)
        return refuse(SQLITE_IOERR_DELETE);
    return state.real->xDelete(state.real, name, syncDir);
}
int vfsAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    const int rc = state.real->xAccess(state.real, name, flags, out);
    // Only the question about writing is falsified; whether a file exists is still answered
    // truthfully. Nothing is counted, as nothing was attempted.
    if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE && inFolder(name)
        && fault() == FaultyFileSystem::Fault::ReadOnlyFolder)
        *out = 0;
    return rc;
}
int vfsFullPathname(sqlite3_vfs *, const char *name, int n, char *out) { return state.real->xFullPathname(state.real, name, n, out); }
void *vfsDlOpen(sqlite3_vfs *, const char *name) { return state.real->xDlOpen(state.real, name); }
void vfsDlError(sqlite3_vfs *, int n, char *msg) { state.real->xDlError(state.real, n, msg); }
void (*vfsDlSym(sqlite3_vfs *, void *h, const char *sym))(void) { return state.real->xDlSym(state.real, h, sym); }
void vfsDlClose(sqlite3_vfs *, void *h) { state.real->xDlClose(state.real, h); }
int vfsRandomness(sqlite3_vfs *, int n, char *out) { return state.real->xRandomness(state.real, n, out); }
// SQLite's busy timeout sleeps through this call, which lets a test act, for example free the
// lock, just before the retry.
int vfsSleep(sqlite3_vfs *, int us)
{
    if (state.onSleep)
        state.onSleep();
    return state.real->xSleep(state.real, us);
}
int vfsCurrentTime(sqlite3_vfs *, double *t) { return state.real->xCurrentTime(state.real, t); }
int vfsGetLastError(sqlite3_vfs *, int n, char *out) { return state.real->xGetLastError(state.real, n, out); }
int vfsCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *t) { return state.real->xCurrentTimeInt64(state.real, t); }

} // namespace

FaultyFileSystem::FaultyFileSystem(const QString &folder)
{
    sqlite3_initialize();
    // Must come before the shim is registered as default, or the shim would find itself and
    // forward to itself without end.
    state.real = sqlite3_vfs_find(nullptr);
    state.folder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()).toStdString() + "/";
    state.fault = int(Fault::None);
    state.refused = 0;
    shimVfs = {};
    shimVfs.iVersion = 2;
    // SQLite allocates this many bytes for each file: the header, then the room the real VFS asks
    // for, which vfsOpen reaches as s + 1.
    shimVfs.szOsFile = int(sizeof(ShimFile)) + state.real->szOsFile;
    shimVfs.mxPathname = state.real->mxPathname;
    shimVfs.zName = "tuvalek-faulty";
    shimVfs.xOpen = vfsOpen;
    shimVfs.xDelete = vfsDelete;
    shimVfs.xAccess = vfsAccess;
    shimVfs.xFullPathname = vfsFullPathname;
    shimVfs.xDlOpen = vfsDlOpen;
    shimVfs.xDlError = vfsDlError;
    shimVfs.xDlSym = vfsDlSym;
    shimVfs.xDlClose = vfsDlClose;
    shimVfs.xRandomness = vfsRandomness;
    shimVfs.xSleep = vfsSleep;
    shimVfs.xCurrentTime = vfsCurrentTime;
    shimVfs.xGetLastError = vfsGetLastError;
    shimVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    sqlite3_vfs_register(&shimVfs, 1);
}

FaultyFileSystem::~FaultyFileSystem()
{
    // The real VFS becomes the default again, and state.real stays set, so a file still open
    // through the shim keeps working, now without faults.
    sqlite3_vfs_unregister(&shimVfs);
    sqlite3_vfs_register(state.real, 1);
    state.fault = int(Fault::None);
    state.onSleep = nullptr;
}

// Writes, deletes and index growth heed the new fault at once, even on open files. ReadOnlyFile
// acts only when a file is opened, so connections made earlier keep writing.
void FaultyFileSystem::setFault(Fault f)
{
    state.fault = int(f);
}

// Also counts refused creations, deletions, index growth and opens turned read-only. Changing the
// fault does not reset it; constructing a new instance does.
int FaultyFileSystem::refusedWrites() const
{
    return state.refused.load();
}

void FaultyFileSystem::setOnSleep(std::function<void()> onSleep)
{
    state.onSleep = std::move(onSleep);
}
