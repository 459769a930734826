#include "platform/Setting.h"
#include "platform/SettingsKeys.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

// Every settings key the sources hand to the store, to AppStorage or to a key table is
// declared once (platform/SettingsKeys.h or a feature's <Feature>Keys.h), so a mistyped
// key fails here instead of silently reading its default.
namespace {

struct Use
{
    QString key;
    QString where;
};

QString sourceText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList sourceFiles(const QStringList &filters)
{
    QStringList files;
    QDirIterator it(QStringLiteral(TUVALEK_SOURCE_DIR), filters, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

// The text without its // comments (line numbers kept), so examples in comments count
// as neither declarations nor uses.
QString withoutComments(QString text)
{
    static const QRegularExpression comment(QStringLiteral("//[^\n]*"));
    return text.replace(comment, QString());
}

int lineOf(const QString &text, qsizetype offset)
{
    return int(text.left(offset).count(QLatin1Char('\n'))) + 1;
}

// The declarations, read from the text of every header: Setting<T> Name{"key", ...}
// and SettingFamily<T> Name{"prefix", ...}.
void collectDeclarations(QSet<QString> &keys, QSet<QString> &families, QStringList *each = nullptr)
{
    static const QRegularExpression declaration(
        QStringLiteral(R"re(\b(Setting|SettingFamily)<[^>]+>\s+\w+\s*\{\s*"([^"]+)")re"));
    for (const QString &path : sourceFiles({QStringLiteral("*.h")})) {
        const QString text = withoutComments(sourceText(path));
        for (auto it = declaration.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            (m.captured(1) == QLatin1String("Setting") ? keys : families).insert(m.captured(2));
            if (each)
                each->append(m.captured(2));
        }
    }
}

// Key strings as the sources use them.
QList<Use> collectUses(const QString &text, const QString &file, bool qml)
{
    // What a settings key looks like: lower-case words joined by "_" (some with capitals
    // inside, as stored), or one of the single-word place keys.
    static const QString keyShape = QStringLiteral(R"re(([a-z][A-Za-z0-9]*(?:_[A-Za-z0-9]+)+_?|latitude|longitude|altitude))re");
    static const QRegularExpression storeCall(
        QStringLiteral(R"re(\b(?:setBool|setInt|setDouble|setString|setValue|remove|boolValue|intValue|doubleValue|)re"
                       R"re(stringValue|string|kind|contains|value|AppStorage)\s*\(\s*(?:QStringLiteral|QLatin1String|)re"
                       R"re(QString::fromLatin1|QLatin1StringView)?\s*\(?\s*")re")
        + keyShape + QStringLiteral("\""));
    static const QRegularExpression keyConstant(
        QStringLiteral(R"re(\bconst\s+char\s*\*\s*k\w*Key\s*=\s*")re") + keyShape + QStringLiteral("\""));
    static const QRegularExpression keyTable(QStringLiteral(R"re(namespace\s+\w+Keys\s*\{)re"));
    // The first string of each initialiser ({"key", ...} or = "key"): a key or a prefix
    // (a default value after it is none).
    static const QRegularExpression literal(QStringLiteral(R"re((?:\{|=)\s*"([^"\\]*)")re"));
    static const QRegularExpression qmlStorage(QStringLiteral(R"re(\bAppStorage\s*\{)re"));
    static const QRegularExpression qmlKey(QStringLiteral(R"re(\bkey\s*:\s*"([^"]+)")re"));

    QList<Use> uses;
    const auto add = [&](const QString &key, qsizetype offset) {
        uses.append({key, QStringLiteral("%1:%2").arg(file).arg(lineOf(text, offset))});
    };
    if (qml) {
        // The key of each AppStorage object, up to its closing brace.
        for (auto it = qmlStorage.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            int depth = 1;
            qsizetype end = m.capturedEnd();
            while (end < text.size() && depth > 0) {
                if (text.at(end) == QLatin1Char('{'))
                    ++depth;
                else if (text.at(end) == QLatin1Char('}'))
                    --depth;
                ++end;
            }
            const QString body = text.mid(m.capturedEnd(), end - m.capturedEnd());
            const QRegularExpressionMatch key = qmlKey.match(body);
            if (key.hasMatch())
                add(key.captured(1), m.capturedEnd() + key.capturedStart(1));
        }
        return uses;
    }
    for (const QRegularExpression *pattern : {&storeCall, &keyConstant}) {
        for (auto it = pattern->globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            add(m.captured(1), m.capturedStart(1));
        }
    }
    // Every key of a key table (namespace PlaceKeys { ... }): the first string of each
    // initialiser.
    for (auto it = keyTable.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        int depth = 1;
        qsizetype end = m.capturedEnd();
        while (end < text.size() && depth > 0) {
            if (text.at(end) == QLatin1Char('{'))
                ++depth;
            else if (text.at(end) == QLatin1Char('}'))
                --depth;
            ++end;
        }
        const QString body = text.mid(m.capturedEnd(), end - m.capturedEnd());
        for (auto lit = literal.globalMatch(body); lit.hasNext();) {
            const QRegularExpressionMatch l = lit.next();
            add(l.captured(1), m.capturedEnd() + l.capturedStart(1));
        }
    }
    return uses;
}

bool declared(const QString &key, const QSet<QString> &keys, const QSet<QString> &families)
{
    if (keys.contains(key) || families.contains(key))
        return true;
    for (const QString &prefix : families) {
        if (key.startsWith(prefix))
            return true;
    }
    return false;
}

TEST(SettingsKeysDeclared, EveryKeyInTheSourcesIsDeclared)
{
    QSet<QString> keys;
    QSet<QString> families;
    collectDeclarations(keys, families);
    ASSERT_GT(keys.size(), 100) << "the declarations were not found under " TUVALEK_SOURCE_DIR;

    // The text scan and the declarations linked into this program agree.
    for (const QString &key : declaredSettingKeys())
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();

    QStringList undeclared;
    int seen = 0;
    for (const QString &path : sourceFiles({QStringLiteral("*.h"), QStringLiteral("*.cpp"), QStringLiteral("*.qml")})) {
        const QString file = path.mid(qsizetype(sizeof(TUVALEK_SOURCE_DIR)));
        const bool qml = path.endsWith(QLatin1String(".qml"));
        const QString text = qml ? sourceText(path) : withoutComments(sourceText(path));
        for (const Use &use : collectUses(text, file, qml)) {
            ++seen;
            if (!declared(use.key, keys, families))
                undeclared << QStringLiteral("%1: \"%2\"").arg(use.where, use.key);
        }
    }
    EXPECT_GT(seen, 50);
    EXPECT_TRUE(undeclared.isEmpty()) << "settings keys used but not declared (add them to platform/SettingsKeys.h "
                                         "or the feature's Keys header):\n"
                                      << undeclared.join(QLatin1Char('\n')).toStdString();
}

// A key declared twice could be declared with two defaults.
TEST(SettingsKeysDeclared, EachKeyIsDeclaredOnce)
{
    QSet<QString> keys;
    QSet<QString> families;
    QStringList all;
    collectDeclarations(keys, families, &all);
    all.sort();
    for (qsizetype i = 1; i < all.size(); ++i)
        EXPECT_NE(all.at(i), all.at(i - 1)) << "declared twice: " << all.at(i).toStdString();
}

} // namespace
