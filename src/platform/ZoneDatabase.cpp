#include "platform/ZoneDatabase.h"
#include "platform/LogCategories.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <tuple>

namespace {

// The folders Qt reads zone files from, in the order it tries them.
constexpr const char *kZoneFolders[] = {"/usr/share/zoneinfo", "/usr/lib/zoneinfo"};

// The names tzdata.zi files: a "Z name ..." line for each zone, an "L target name" line
// for each link. Most of its lines are rules and continuations, passed over by their
// first letter.
QSet<QString> namesInSource(QFile &source)
{
    QSet<QString> names;
    const QByteArray text = source.readAll();
    const auto field = [&text](qsizetype from, qsizetype end) {
        while (from < end && text.at(from) == ' ')
            ++from;
        qsizetype to = from;
        while (to < end && text.at(to) != ' ' && text.at(to) != '\t' && text.at(to) != '\r')
            ++to;
        return std::pair{from, to};
    };
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        const char kind = end - start > 2 && text.at(start + 1) == ' ' ? text.at(start) : '\0';
        if (kind == 'Z' || kind == 'L') {
            auto [from, to] = field(start + 2, end);
            if (kind == 'L')
                std::tie(from, to) = field(to, end);
            if (to > from)
                names.insert(QString::fromLatin1(text.constData() + from, to - from));
        }
        start = end + 1;
    }
    return names;
}

// Without tzdata.zi: every compiled zone file of the folder, but the copies under
// "posix" and "right" and the two files that name no zone of their own.
void addZoneFiles(const QDir &folder, const QString &prefix, QSet<QString> &names)
{
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = prefix + entry.fileName();
        if (entry.isDir()) {
            if (prefix.isEmpty() && (name == u"posix" || name == u"right"))
                continue;
            addZoneFiles(QDir(entry.filePath()), name + u'/', names);
        } else if (name != u"localtime" && name != u"posixrules") {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly) && file.read(4) == "TZif")
                names.insert(name);
        }
    }
}

const QSet<QString> &filedNames()
{
    static const QSet<QString> names = [] {
        QSet<QString> found;
        for (const char *path : kZoneFolders) {
            QFile source(QString::fromLatin1(path) + QStringLiteral("/tzdata.zi"));
            if (source.open(QIODevice::ReadOnly))
                found = namesInSource(source);
            else
                addZoneFiles(QDir(QString::fromLatin1(path)), QString(), found);
            if (!found.isEmpty())
                break;
        }
        if (found.isEmpty())
            qCWarning(lcLocation).noquote()
                << "The system's time-zone database was not found: only the zones Qt lists are known.";
        return found;
    }();
    return names;
}

} // namespace

std::optional<QTimeZone> ZoneDatabase::zone(const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Only a name found among the database's own is opened as a zone file: anything else
    // (a path, a rule, a garbled value) is never looked up.
    const QByteArray id = name.toUtf8();
    if (!filedNames().contains(name) && !QTimeZone::isTimeZoneIdAvailable(id))
        return std::nullopt;
    QTimeZone zone(id);
    if (!zone.isValid())
        return std::nullopt;
    return zone;
}
