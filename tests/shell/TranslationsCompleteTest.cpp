#include "StringTableFile.h"
#include "TuvalekTest.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

// Every text id the sources use (qsTrId in QML, qtTrId in C++, QT_TRID_NOOP where an id
// is kept in a table or a setting) has a translation in each of the five languages, so
// no screen ever shows a bare id.
namespace {

const char *const kLanguages[] = {"ar", "en", "fr", "id", "tr"};

// id -> where it is first used
QHash<QString, QString> idsInSources()
{
    static const QRegularExpression call(
        QStringLiteral(R"re(\b(?:qsTrId|qtTrId|QT_TRID_NOOP)\s*\(\s*"([^"\\]+)")re"));
    static const QRegularExpression comment(QStringLiteral("//[^\\n]*"));
    QHash<QString, QString> ids;
    QDirIterator it(QStringLiteral(TUVALEK_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll()).replace(comment, QString());
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch match = m.next();
            if (!ids.contains(match.captured(1))) {
                const int line = int(text.left(match.capturedStart()).count(QLatin1Char('\n'))) + 1;
                ids.insert(match.captured(1), path.mid(qsizetype(sizeof(TUVALEK_SOURCE_DIR))) + u':' + QString::number(line));
            }
        }
    }
    return ids;
}

// The ids of a .ts file that carry a finished, non-empty translation.
QSet<QString> translatedIds(const QString &path)
{
    QSet<QString> ids;
    for (const StringTableMessage &message : readStringTableFile(path)) {
        if (message.type.isEmpty() && !message.translation.trimmed().isEmpty())
            ids.insert(message.id);
    }
    return ids;
}

TEST(TranslationsComplete, EveryIdInTheSourcesIsTranslatedInEveryLanguage)
{
    const QHash<QString, QString> ids = idsInSources();
    ASSERT_GT(ids.size(), 20) << "no ids found under " TUVALEK_SOURCE_DIR;
    for (const char *language : kLanguages) {
        const QString ts = QStringLiteral(TUVALEK_RESOURCE_DIR "/i18n/tuvalek_%1.ts").arg(QLatin1String(language));
        const QSet<QString> translated = translatedIds(ts);
        ASSERT_FALSE(translated.isEmpty()) << ts.toStdString();
        QStringList missing;
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            if (!translated.contains(it.key()))
                missing << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
        }
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << "not translated in tuvalek_" << language << ".ts:\n"
                                       << missing.join(QLatin1Char('\n')).toStdString();
    }
}

// What the screens see: the compiled string tables as the application loads them. An id
// whose message is keyed by its source text instead of its id (a table built without
// id-based lookup) comes back as the bare id from qsTrId.
TEST(TranslationsComplete, EveryIdResolvesInTheCompiledTableOfEveryLanguage)
{
    static const QRegularExpression isUpperCaseId(QStringLiteral("^[A-Z0-9_]+$"));
    const QHash<QString, QString> ids = idsInSources();
    ASSERT_GT(ids.size(), 20);
    for (const char *language : kLanguages) {
        QTranslator translator;
        const QString qm = QStringLiteral(":/i18n/tuvalek_%1.qm").arg(QLatin1String(language));
        ASSERT_TRUE(translator.load(qm)) << qm.toStdString();
        QStringList shownAsId;
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            const QString text = translator.translate(nullptr, it.key().toUtf8().constData());
            // "minutes" may well read "minutes"; an upper-case id never reads as itself.
            if (text.isNull() || (text == it.key() && isUpperCaseId.match(text).hasMatch()))
                shownAsId << QStringLiteral("%1 (%2)").arg(it.key(), it.value());
        }
        shownAsId.sort();
        EXPECT_TRUE(shownAsId.isEmpty()) << "shown as the bare id in tuvalek_" << language << ".qm:\n"
                                         << shownAsId.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
