#pragma once

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A font set-up of the test's own (fontconfig's, through FONTCONFIG_FILE) whose one font
// folder has a cache file that this process holds locked, as a program that writes the
// folder's cache holds it. A program started with addTo()'s environment waits in its font
// set-up, wherever that comes in its start, until release(): the wait that starts on a
// busy machine had for the system's font cache. The test's cache folder comes first, so
// nothing is read from or written to the system's for the test's folder.
class HeldFontCache
{
public:
    // `folder`: the test's own, empty.
    explicit HeldFontCache(const QString &folder)
        : m_config(QDir(folder).filePath(QStringLiteral("fonts.conf")))
    {
        const QString fonts = QDir(folder).filePath(QStringLiteral("fonts"));
        const QString cache = QDir(folder).filePath(QStringLiteral("font-cache"));
        if (!QDir().mkpath(fonts) || !QDir().mkpath(cache))
            return;
        QFile config(m_config);
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                    "<fontconfig>\n  <cachedir>%1</cachedir>\n  <dir>%2</dir>\n"
                                    "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n</fontconfig>\n")
                         .arg(cache, fonts)
                         .toUtf8());
        config.close();
        // fontconfig names a folder's cache by the MD5 of its path; an empty one is out of
        // date, so the folder is scanned, under the file's lock.
        const QByteArray name = QCryptographicHash::hash(QFile::encodeName(QFileInfo(fonts).canonicalFilePath()),
                                                         QCryptographicHash::Md5)
                                    .toHex()
            + "-le64.cache-8";
        m_lock = ::open(QFile::encodeName(QDir(cache).filePath(QString::fromLatin1(name))).constData(),
                        O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (m_lock < 0)
            return;
        struct stat info = {};
        struct flock whole = {};
        whole.l_type = F_WRLCK;
        whole.l_whence = SEEK_SET;
        if (::fstat(m_lock, &info) != 0 || ::fcntl(m_lock, F_SETLK, &whole) != 0) {
            release();
            return;
        }
        m_inode = QByteArray::number(qulonglong(info.st_ino));
    }
    ~HeldFontCache() { release(); }
    HeldFontCache(const HeldFontCache &) = delete;
    HeldFontCache &operator=(const HeldFontCache &) = delete;

    bool held() const { return m_lock >= 0; }
    void addTo(QProcessEnvironment &env) const { env.insert(QStringLiteral("FONTCONFIG_FILE"), m_config); }

    // Whether process `pid` waits for the lock (the kernel's list of locks shows it).
    bool waitedOnBy(qint64 pid) const
    {
        QFile locks(QStringLiteral("/proc/locks"));
        if (m_inode.isEmpty() || !locks.open(QIODevice::ReadOnly))
            return false;
        const QByteArray pidField = ' ' + QByteArray::number(pid) + ' ';
        for (const QByteArray &line : locks.readAll().split('\n')) {
            // "1: -> POSIX  ADVISORY  WRITE 1234 08:01:5678 0 EOF"
            if (line.contains("->") && line.contains(pidField) && line.contains(':' + m_inode + ' '))
                return true;
        }
        return false;
    }

    void release()
    {
        if (m_lock >= 0)
            ::close(m_lock);
        m_lock = -1;
    }

private:
    QString m_config;
    QByteArray m_inode;
    int m_lock = -1;
};
