#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

// Real faults of a data folder, made in a mount namespace of this test process's own: a
// small tmpfs over a temporary folder, filled to its last byte or made read-only, then
// given room or made writable again. Nothing is seen outside the process, and each test
// runs in its own process. Where the process may not (no privileges), isMounted() is
// false and the test says so and is skipped.
class SmallTmpfs
{
public:
    SmallTmpfs(const QString &dir, qint64 bytes)
        : m_dir(dir)
    {
        QDir().mkpath(dir);
        static const bool privateNamespace = unshare(CLONE_NEWNS) == 0
            && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = privateNamespace
            && mount("tmpfs", QFile::encodeName(dir).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallTmpfs()
    {
        if (m_mounted)
            umount2(QFile::encodeName(m_dir).constData(), MNT_DETACH);
    }
    SmallTmpfs(const SmallTmpfs &) = delete;
    SmallTmpfs &operator=(const SmallTmpfs &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir; }
    QString filePath(const QString &name) const { return QDir(m_dir).filePath(name); }

    bool setReadOnly(bool readOnly)
    {
        return mount(nullptr, QFile::encodeName(m_dir).constData(), nullptr,
                     MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
    }

    // Takes every free byte, as a full disk has none.
    void fill()
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::Append | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        while (filler.write("f", 1) == 1) {
        }
    }
    // Room again.
    void makeRoom() { QFile::remove(filePath(QStringLiteral("filler"))); }

private:
    QString m_dir;
    bool m_mounted = false;
};
