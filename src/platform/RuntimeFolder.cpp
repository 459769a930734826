#include "platform/RuntimeFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ours alone: a folder (not a link) owned by this user that nobody else may write into.
bool isPrivateFolder(const QString &folder)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

QString RuntimeFolder::path()
{
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && QDir::isAbsolutePath(session) && isPrivateFolder(session))
        return QDir::cleanPath(session);
    // Without a session folder: one of ours in the temporary folder, made private.
    const QString folder = QDir(QDir::tempPath()).filePath(QStringLiteral("tuvalek-runtime-%1").arg(::getuid()));
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(folder) ? folder : QString();
}

QString RuntimeFolder::fileFor(const QString &storeFilePath, const QString &name)
{
    const QString folder = path();
    if (folder.isEmpty())
        return {};
    const QByteArray where = QFileInfo(storeFilePath).absoluteFilePath().toUtf8();
    const QString key = QString::fromLatin1(QCryptographicHash::hash(where, QCryptographicHash::Sha1).toHex().left(16));
    return QDir(folder).filePath(QStringLiteral("tuvalek-%1-%2").arg(key, name));
}
