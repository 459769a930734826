/*
 * Turns a sound name into a file that can be played, and lists the folder's sounds by kind. The
 * object keeps just the folder's path and caches nothing, so each lookup reads the disk again and
 * sees files added or removed since. A name is joined to the folder after it passes
 * isPlainFileName(); one that fails, or has no file, is replaced by way of fallbackFor().
 * chosenOr() makes that choice silently and gives a name, while resolve() gives a path too and
 * logs what it replaced.
 */
#include "platform/SoundLibrary.h"

#include "platform/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

void warnSoundLibrary(const QString &line)
{
    // The lines carry their own quotes around names; without noquote() the whole line would be
    // quoted again and those escaped.
    qCWarning(lcDevice).noquote() << line;
}

} // namespace

SoundLibrary::SoundLibrary(const QString &folder)
    : m_folder(folder)
{
}

QString SoundLibrary::bundleFolder()
{
    return QDir(QStringLiteral(TUVALEK_RESOURCE_DIR)).filePath(QStringLiteral("sounds"));
}

bool SoundLibrary::isPlainFileName(const QString &name)
{
    // Two dots are refused anywhere in the name, so "a..b.m4a" fails too, though it holds no
    // separator.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\')
        && !name.contains(QStringLiteral("..")) && !name.contains(QChar(0));
}

bool SoundLibrary::has(const QString &name) const
{
    // The name is tested first because QDir::filePath() returns an absolute path unchanged, which
    // would look outside the folder.
    return isPlainFileName(name) && QFileInfo(QDir(m_folder).filePath(name)).isFile();
}

QString SoundLibrary::fallbackFor(const QString &lost, Purpose purpose)
{
    // Must stay ahead of the switch: a lost "vibration.m4a" with Purpose::Athan gives "10Alarm
    // clock.m4a", where the switch would give "1_Athan Makkah.m4a".
    if (lost == vibrationName())
        return defaultSoundName();
    switch (purpose) {
    case Purpose::Athan:
        return defaultAthanName();
    case Purpose::Reminder:
        return defaultReminderName();
    case Purpose::Notification:
        break;
    }
    return defaultSoundName();
}

QString SoundLibrary::chosenOr(const QString &name, Purpose purpose) const
{
    const QString fallback = fallbackFor(name, purpose);
    if (!isPlainFileName(name))
        return fallback;
    // Without the fallback either (a folder that cannot be read), the name is kept: what
    // plays is then decided when it is played.
    if (!has(name) && has(fallback))
        return fallback;
    return name;
}

SoundLibrary::Resolved SoundLibrary::resolve(const QString &name, Purpose purpose) const
{
    const QDir dir(m_folder);
    if (isPlainFileName(name)) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).isFile())
            return {name, QFileInfo(path).absoluteFilePath(), false};
    }

    // The default notification sound when the fallback itself is missing, rather than silence.
    const QString fallback = fallbackFor(name, purpose);
    QString standIn;
    QString standInPath;
    // The first file found wins. For an athan the tries are "1_Athan Makkah.m4a", then "10Alarm
    // clock.m4a"; for the other purposes both entries are the same name. When neither exists,
    // standIn and standInPath stay empty.
    for (const QString &candidate : {fallback, defaultSoundName()}) {
        const QString path = dir.filePath(candidate);
        if (QFileInfo(path).isFile()) {
            standIn = candidate;
            standInPath = QFileInfo(path).absoluteFilePath();
            break;
        }
    }
    // Also true when nothing was found, as standIn is then empty. One call can thus log two lines:
    // the missing fallback here, and the name asked for below.
    if (standIn != fallback) {
        warnSoundLibrary(fallback == defaultSoundName()
                             ? QStringLiteral("The default sound \"%1\" is missing from %2.").arg(fallback, m_folder)
                             : QStringLiteral("The sound \"%1\" is missing from %2.").arg(fallback, m_folder));
    }
    const QString played = standIn.isEmpty() ? QStringLiteral("nothing") : QStringLiteral("\"%1\"").arg(standIn);
    if (isPlainFileName(name))
        warnSoundLibrary(QStringLiteral("Sound \"%1\" not found; playing %2 in its place.").arg(name, played));
    else if (!name.isEmpty())
        warnSoundLibrary(QStringLiteral("\"%1\" is not a sound file name; playing %2 in its place.").arg(name, played));
    // With no file at all the result still names the fallback; the empty path tells the caller
    // that nothing can be played.
    return {standIn.isEmpty() ? fallback : standIn, standInPath, true};
}

QStringList SoundLibrary::m4aFiles() const
{
    std::error_code error;
    const std::filesystem::path folder(QFile::encodeName(m_folder).toStdString());
    std::filesystem::directory_iterator it(folder, error);
    if (error) {
        warnSoundLibrary(QStringLiteral("Error reading contents of directory: %1")
                      .arg(QString::fromLocal8Bit(error.message().c_str())));
        return {};
    }

    QStringList names;
    for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
        if (error) {
            warnSoundLibrary(QStringLiteral("Error reading contents of directory: %1")
                          .arg(QString::fromLocal8Bit(error.message().c_str())));
            return {};
        }
        std::error_code typeError;
        // Links are followed, so a link to a folder is skipped too. An entry whose type cannot be
        // read counts as no directory and is kept.
        if (it->is_directory(typeError))
            continue;
        const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().native()));
        // The last dot decides: "a.b.m4a" is listed, while ".m4a" has its dot at 0 and is dropped.
        const qsizetype dot = name.lastIndexOf(u'.');
        if (dot > 0 && name.mid(dot + 1) == QLatin1String("m4a"))
            names.append(name);
    }

    // Unicode scalar order of the canonical (NFC) form: byte order of UTF-8.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        // Just the comparison uses the normalized form; the names returned keep their spelling on
        // disk, so they still open. QString's own order compares UTF-16 units, which would put
        // characters above U+FFFF before U+E000.
        return a.normalized(QString::NormalizationForm_C).toUtf8()
             < b.normalized(QString::NormalizationForm_C).toUtf8();
    });
    return names;
}

QStringList SoundLibrary::athanSoundFiles() const
{
    QStringList result;
    for (const QString &name : m4aFiles()) {
        if (name.contains(u'_') && !name.contains(QLatin1String("vibration")))
            result.append(name);
    }
    return result;
}

QStringList SoundLibrary::reminderSoundFiles() const
{
    QStringList result;
    for (const QString &name : m4aFiles()) {
        if (!name.contains(u'_') && !name.contains(QLatin1String("vibration")))
            result.append(name);
    }
    return result;
}
