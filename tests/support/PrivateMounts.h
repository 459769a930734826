#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sched.h>
#include <sys/mount.h>

// A mount namespace of the test process's own. unshare() moves only the thread that
// calls it, and a thread starts in the namespace of the thread that starts it: entered
// first thing in main(), while the process has one thread, the namespace holds every
// thread the process starts afterwards (Qt's, SQLite's, the test's) and every program it
// starts. Its mounts are private: nothing mounted in it is seen outside the process.
namespace PrivateMounts {

inline bool &enteredFlag()
{
    static bool entered = false;
    return entered;
}

// False where the process may not make one (no privileges), or where other threads run
// already and would stay outside.
inline bool enter()
{
    if (enteredFlag())
        return true;
    if (QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() != 1)
        return false;
    enteredFlag() = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return enteredFlag();
}

inline bool entered()
{
    return enteredFlag();
}

} // namespace PrivateMounts

// Real faults of a data folder, made in the process's private mount namespace: a small
// tmpfs over a temporary folder, filled to its last byte or made read-only, then given
// room or made writable again. Every thread of the process sees it, nothing outside the
// process does; each test runs in its own process. Where main() could not enter the
// namespace, isMounted() is false and the test says so and is skipped.
class SmallTmpfs
{
public:
    SmallTmpfs(const QString &dir, qint64 bytes)
        : m_dir(dir)
    {
        QDir().mkpath(dir);
        const QByteArray options = "size=" + QByteArray::number(bytes);
        m_mounted = PrivateMounts::entered()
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
