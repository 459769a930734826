#include "QmlWindowTest.h"
#include "TuvalekTest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>

// Lines that mix words and digits set every word on the baseline of the digits beside
// it: Arabic letters reach higher than the digits, and lined up by their tops the words
// stood a few pixels below them. The calendar sheet's chosen day (a line that wraps when
// it must) and the side menu's current version, in English and Arabic.
namespace {

class WordsOnTheirBaselineTest : public QmlWindowTest
{
protected:
    // The drawn texts under the item named `name`, with the item the line placed each in.
    QList<QPair<QQuickItem *, QQuickItem *>> wordsOf(QQuickItem *root, const QString &name) const
    {
        QQuickItem *line = nullptr;
        std::function<void(QQuickItem *)> find = [&](QQuickItem *item) {
            if (item->objectName() == name && item->isVisible())
                line = item;
            for (QQuickItem *child : item->childItems())
                find(child);
        };
        find(root);
        QList<QPair<QQuickItem *, QQuickItem *>> words;
        if (!line)
            return words;
        for (QQuickItem *placed : line->childItems()) {
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (!item->isVisible())
                    return;
                if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
                    words.append(qMakePair(placed, item));
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(placed);
        }
        return words;
    }
};

} // namespace

TEST_F(WordsOnTheirBaselineTest, WordsStandOnTheBaselineOfTheDigitsBesideThem)
{
    static const QRegularExpression arabicLetters(QStringLiteral("[\u0600-\u06FF]"));
    static const QRegularExpression digits(QStringLiteral("[0-9]"));
    struct Screen { const char *document; const char *line; };
    const Screen screens[] = {
        {"CalendarHijriAndGregorianView { width: 390; height: 844 }", "chosenDayLine"},
        {"MenuBar { width: 390; height: 844 }", "versionLine"},
    };
    for (const Screen &screen : screens) {
        for (const int language : {2, 1}) {
            SCOPED_TRACE(testing::Message() << screen.line << ", language " << language);
            LanguageManager::instance()->apply(language);
            AppLanguage::setAppLanguageIndex(language);
            store().setString(QStringLiteral("current_version_tuvalek"), QStringLiteral("2.1.1"));
            QQuickItem *root = showDocument(QByteArray("import QtQuick\nimport Tuvalek\n") + screen.document,
                                            QStringLiteral("qrc:/baseline-tests/Screen.qml"), QSize(390, 844));
            ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
            const auto words = wordsOf(root, QString::fromLatin1(screen.line));
            ASSERT_GE(words.size(), 2);
            QStringList shown;
            bool anyArabic = false;
            bool anyDigits = false;
            for (const auto &[placed, word] : words) {
                shown << word->property("text").toString();
                anyArabic = anyArabic || arabicLetters.match(shown.last()).hasMatch();
                anyDigits = anyDigits || digits.match(shown.last()).hasMatch();
            }
            EXPECT_EQ(anyArabic, language == 1) << shown.join('|').toStdString();
            EXPECT_TRUE(anyDigits) << shown.join('|').toStdString();
            // Words placed on one line share its baseline (a wrapped line starts a line lower;
            // words lowered onto a baseline only a few pixels).
            const auto baseline = [](QQuickItem *text) { return text->mapToScene(QPointF(0, text->baselineOffset())).y(); };
            for (const auto &[placed, word] : words) {
                for (const auto &[otherPlaced, other] : words) {
                    if (std::abs(placed->y() - otherPlaced->y()) < std::min(placed->height(), otherPlaced->height()) / 2) {
                        EXPECT_NEAR(baseline(word), baseline(other), 1.0)
                            << word->property("text").toString().toStdString() << " | "
                            << other->property("text").toString().toStdString();
                    }
                }
            }
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}
