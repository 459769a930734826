/*
 * Sorts storage failures into a few kinds and words them as phrases that name the folder or file
 * concerned. SQLite failures come in as an exception or a result code, and system failures as an
 * errno value; each has its own path to a kind and a phrase. The functions share no state, but
 * several look at the disk when called, so the answer reflects the folder as it is then, not as it
 * was when the write failed.
 */
#include "platform/StorageFault.h"

#include <SQLiteCpp/Exception.h>
#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <sys/statvfs.h>
#include <unistd.h>

namespace StorageFault {

Kind kindOf(int extendedCode, const QString &filePath)
{
    // The log's shared index grows by writing into each new page; that fails for want
    // of space.
    if (extendedCode == SQLITE_IOERR_SHMSIZE)
        return Kind::DiskFull;
    // The low byte of an extended code is its primary code: SQLITE_IOERR_SHMSIZE, 4874, gives 10,
    // plain SQLITE_IOERR. That is why it had to be tested before the masking.
    switch (extendedCode & 0xff) {
    case SQLITE_FULL:
        return Kind::DiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return Kind::ReadOnly;
    case SQLITE_IOERR: {
        // A full disk often shows as an I/O error.
        const QStorageInfo volume(QFileInfo(filePath).absolutePath());
        // The parent folder is asked because the file may not exist. A volume that cannot be
        // looked up stays Other rather than being taken for a full one.
        if (volume.isValid() && volume.bytesAvailable() == 0)
            return Kind::DiskFull;
        return Kind::Other;
    }
    default:
        return Kind::Other;
    }
}

QString describe(int extendedCode, const QString &sqliteText, const QString &filePath)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(filePath).absolutePath());
    switch (kindOf(extendedCode, filePath)) {
    case Kind::DiskFull:
        return QStringLiteral("the disk holding %1 is full").arg(folder);
    case Kind::ReadOnly:
        // SQLITE_CANTOPEN is split by whether the folder exists now. The other codes of this kind
        // fall through to the phrase about the file.
        if ((extendedCode & 0xff) == SQLITE_CANTOPEN && !QFileInfo(folder).isDir())
            return QStringLiteral("the folder %1 does not exist and cannot be made").arg(folder);
        if ((extendedCode & 0xff) == SQLITE_CANTOPEN)
            return QStringLiteral("the folder %1 cannot be written (read-only, or another user's)").arg(folder);
        return QStringLiteral("%1 cannot be written (the file or its folder is read-only)")
            .arg(QDir::toNativeSeparators(filePath));
    case Kind::Other:
        break;
    }
    return QStringLiteral("%1, in %2").arg(sqliteText, QDir::toNativeSeparators(filePath));
}

QString describe(const std::exception &error, const QString &filePath)
{
    const QString words = QString::fromUtf8(error.what());
    const auto *sqliteError = dynamic_cast<const SQLite::Exception *>(&error);
    // An exception from elsewhere carries no result code to sort by, so its own words are returned
    // without the path.
    if (!sqliteError)
        return words;
    // The extended code is preferred because it tells more, such as the shared index case in
    // kindOf(). With neither code set, the -1 masks to 255, matches no case there, and the
    // exception's text is kept.
    const int code = sqliteError->getExtendedErrorCode() > 0 ? sqliteError->getExtendedErrorCode()
                                                              : sqliteError->getErrorCode();
    return describe(code, words, filePath);
}

// The value is passed in rather than read from errno, which later calls may overwrite. A user over
// quota (EDQUOT) counts as a full disk even while the volume has room for others.
Kind kindOfSystemError(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return Kind::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM:
        return Kind::ReadOnly;
    default:
        return Kind::Other;
    }
}

QString describeSystemError(int error, const QString &filePath)
{
    const QString folder = QDir::toNativeSeparators(QFileInfo(filePath).absolutePath());
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk holding %1 is full").arg(folder);
    // kindOfSystemError() puts EROFS and EACCES in one kind; they are kept apart here because a
    // read-only mount is not cured by changing the folder's permissions.
    case EROFS:
        return QStringLiteral("the folder %1 is on a read-only file system").arg(folder);
    case EACCES:
    case EPERM:
        return QStringLiteral("the folder %1 cannot be written (read-only, or another user's)").arg(folder);
    default:
        return QStringLiteral("%1, in %2").arg(QString::fromLocal8Bit(std::strerror(error)),
                                               QDir::toNativeSeparators(filePath));
    }
}

QString readOnlyFile(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    const QByteArray encoded = QFile::encodeName(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    struct statvfs volume;
    // Asked before access(), which also fails on a read-only mount and would lead to the less
    // exact phrase. If statvfs() itself fails, the next test decides.
    if (statvfs(encoded.constData(), &volume) == 0 && (volume.f_flag & ST_RDONLY))
        return QStringLiteral("the folder %1 is on a read-only file system").arg(shown);
    if (access(encoded.constData(), W_OK) != 0)
        return QStringLiteral("the folder %1 cannot be written (read-only, or another user's)").arg(shown);
    // Reached by elimination: the file itself is not examined, so the caller must already know
    // that it could not be written.
    return QStringLiteral("the file %1 is read-only").arg(QDir::toNativeSeparators(filePath));
}

} // namespace StorageFault
