#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>

// One message of a .ts string table as written in the source tree: its id, its
// translation, and the translation's type ("" once finished, else "unfinished",
// "vanished", ...).
struct StringTableMessage
{
    QString id;
    QString translation;
    QString type;
};

// The messages of the .ts file at `path`, in file order; none when it cannot be read.
inline QList<StringTableMessage> readStringTableFile(const QString &path)
{
    QList<StringTableMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"message") {
            id = xml.attributes().value(QStringLiteral("id")).toString();
        } else if (xml.name() == u"translation" && !id.isEmpty()) {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            messages.append({id, xml.readElementText(QXmlStreamReader::IncludeChildElements), type});
        }
    }
    return messages;
}
