#include "StringTableFile.h"
#include "components/FontMap.h"

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// An Arabic line that holds a Latin run in brackets ("4.0 (CC BY 4.0).", "(Apache 2.0)")
// is laid out by the bidirectional algorithm: a bracket resolved to the wrong direction is
// drawn mirrored and on the wrong side of its run, and the line reads ".(CC BY 4.0 (4.0".
// Each Arabic translation with a bracket is drawn here as the screens draw it (the
// application's fonts, a right-to-left paragraph and one whose direction the text decides,
// wrapped at several widths), and on each line the drawn brackets, read from left to right,
// must pair up around the same Latin words as the written ones.
namespace {

// The Latin words of a text, sorted: what a pair of brackets holds, whichever way drawn.
QStringList latinWords(const QString &text)
{
    QStringList words;
    QString word;
    for (const QChar c : text) {
        if (c.unicode() > 0x20 && c.unicode() < 0x7f && c != u'(' && c != u')') {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    words.sort();
    return words;
}

// The contents of every bracket pair, in a fixed order; an unpaired bracket is a pair of
// its own ("unpaired").
QList<QStringList> bracketPairs(const QString &text)
{
    QList<QStringList> pairs;
    QList<qsizetype> open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'(') {
            open << i;
        } else if (text.at(i) == u')') {
            if (open.isEmpty()) {
                pairs << QStringList{QStringLiteral("unpaired )")};
            } else {
                const qsizetype from = open.takeLast() + 1;
                pairs << latinWords(text.mid(from, i - from));
            }
        }
    }
    for (qsizetype i = 0; i < open.size(); ++i)
        pairs << QStringList{QStringLiteral("unpaired (")};
    std::sort(pairs.begin(), pairs.end(),
              [](const QStringList &a, const QStringList &b) { return a.join(u' ') < b.join(u' '); });
    return pairs;
}

// Glyph to printable ASCII character, for each font a line may be drawn with: from the
// character alone as the layout shapes it, so a font whose shaping substitutes glyphs
// (Rubik's capitals) maps back all the same. A mirrored bracket is the other bracket's
// glyph, which is the point.
class AsciiGlyphs
{
public:
    explicit AsciiGlyphs(const QFont &font)
    {
        for (char16_t c = 0x21; c < 0x7f; ++c) {
            QTextLayout layout(QString(QChar(c)), font);
            layout.beginLayout();
            const QTextLine line = layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : line.glyphRuns()) {
                if (run.glyphIndexes().size() == 1)
                    m_byFamily[run.rawFont().familyName()].insert(run.glyphIndexes().first(), QChar(c));
            }
        }
    }

    // The line as drawn, left to right: its ASCII characters, and a space for any other glyph.
    QString drawn(const QTextLine &line) const
    {
        std::vector<std::pair<qreal, QChar>> glyphs;
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QHash<quint32, QChar> ascii = m_byFamily.value(run.rawFont().familyName());
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i)
                glyphs.emplace_back(positions.at(i).x(), ascii.value(indexes.at(i), QChar(u' ')));
        }
        std::stable_sort(glyphs.begin(), glyphs.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        QString text;
        for (const auto &glyph : glyphs)
            text += glyph.second;
        return text;
    }

private:
    QHash<QString, QHash<quint32, QChar>> m_byFamily;
};

TEST(ArabicBracketsDrawnInOrder, EveryArabicLineWithALatinRunInBracketsReadsInOrder)
{
    ASSERT_TRUE(registerApplicationFonts());
    QList<StringTableMessage> bracketed;
    for (const StringTableMessage &message :
         readStringTableFile(QStringLiteral(TUVALEK_RESOURCE_DIR "/i18n/tuvalek_ar.ts"))) {
        if (message.translation.contains(u'(') || message.translation.contains(u')'))
            bracketed << message;
    }
    // The two credit lines of the about screen, and the time format's examples.
    ASSERT_GE(bracketed.size(), 4);

    for (const char *name : {"Rubik-Regular", "Rubik-Medium", "Roboto-Regular"}) {
        for (const int size : {13, 15, 17}) {
            const QFont font = FontMap::font(QString::fromLatin1(name), size);
            const AsciiGlyphs glyphs(font);
            for (const StringTableMessage &message : bracketed) {
                for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LayoutDirectionAuto}) {
                    for (const int width : {290, 360, 2000}) {
                        QTextLayout layout(message.translation, font);
                        QTextOption option;
                        option.setTextDirection(direction);
                        option.setWrapMode(QTextOption::WordWrap);
                        layout.setTextOption(option);
                        layout.beginLayout();
                        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                            line.setLineWidth(width);
                        layout.endLayout();
                        for (int i = 0; i < layout.lineCount(); ++i) {
                            const QTextLine line = layout.lineAt(i);
                            const QString written = message.translation.mid(line.textStart(), line.textLength());
                            // A pair the wrap splits is drawn as two lone brackets, each
                            // facing its own part.
                            if (written.count(u'(') != written.count(u')'))
                                continue;
                            const QString drawn = glyphs.drawn(line);
                            EXPECT_EQ(bracketPairs(drawn), bracketPairs(written))
                                << message.id.toStdString() << ", " << name << " " << size << " px, width " << width
                                << (direction == Qt::RightToLeft ? ", right to left" : ", its own direction")
                                << "\n  written: " << written.toStdString() << "\n  drawn:   " << drawn.toStdString();
                        }
                    }
                }
            }
        }
    }
}

} // namespace
