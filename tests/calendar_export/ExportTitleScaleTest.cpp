#include "AppQmlEngine.h"
#include "ScaledDrawing.h"
#include "TuvalekTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "platform/CalendarStore.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <memory>

// The export screen's title on a desktop scaled 1, 1.25, 1.5 and 2 times, in the five
// languages. The English title had two pixels to spare at 1 and went to two lines at 1.5
// where fonts are rendered a little wider (hinting differs from desktop to desktop; here
// they measure the same at every scale), moving the screen down: it needs room to spare.
// A title wraps only when one line of it is wider than the box, and the card below
// starts under its last line.
namespace {

class ExportTitleScaleTest : public TuvalekTest
{
protected:
    void TearDown() override
    {
        CalendarStore::setCurrent(nullptr);
        LanguageManager::instance()->apply(2);
        AppLanguage::setAppLanguageIndex(0);
        TuvalekTest::TearDown();
    }
};

QQuickItem *textIn(QQuickItem *item)
{
    for (QQuickItem *child : item->findChildren<QQuickItem *>()) {
        if (child->inherits("QQuickText"))
            return child;
    }
    return nullptr;
}

TEST_F(ExportTitleScaleTest, OneLineWhereverOneLineFits)
{
    if (!ScaledDrawing::inChild()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const double scale : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(scale);
            EXPECT_TRUE(ScaledDrawing::runAt(scale, dir.filePath(QStringLiteral("title-%1.png").arg(scale))));
        }
        return;
    }
    ASSERT_TRUE(registerApplicationFonts());
    FakeCalendarStore calendar;
    CalendarStore::setCurrent(&calendar);
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
    for (int language = 1; language <= 5; ++language) {
        SCOPED_TRACE(language);
        LanguageManager::instance()->apply(language);
        AppLanguage::setAppLanguageIndex(language);
        QStringList warnings;
        std::unique_ptr<QQmlEngine> engine = makeAppQmlEngine(warnings);
        std::unique_ptr<QQuickWindow> window;
        QQuickItem *root = showQmlInWindow(*engine, "import QtQuick\nimport Tuvalek\nCalendarExport { width: 390; height: 844 }\n",
                                           QUrl(QStringLiteral("qrc:/calendar-export-tests/Export.qml")), QSize(390, 844),
                                           window, warnings);
        ASSERT_NE(root, nullptr) << warnings.join(u'\n').toStdString();
        auto *title = root->findChild<QQuickItem *>(QStringLiteral("exportTitle"));
        ASSERT_NE(title, nullptr);
        QQuickItem *text = textIn(title);
        ASSERT_NE(text, nullptr);
        const int lines = text->property("lineCount").toInt();
        // The widest the title's one line is, measured unwrapped.
        const double oneLine = text->property("implicitWidth").toDouble();
        if (language == 2) {
            EXPECT_EQ(lines, 1) << "at " << scale;
            EXPECT_GE(title->width() - oneLine, 0.03 * oneLine) << "no room for a wider rendering at " << scale;
        }
        if (lines > 1) {
            EXPECT_GT(oneLine, title->width()) << "wrapped though one line fits";
        }
        // The title is as tall as its lines, so the card below starts under the last.
        EXPECT_GE(title->height(), text->property("contentHeight").toDouble());
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        window.reset();
    }
}

} // namespace
