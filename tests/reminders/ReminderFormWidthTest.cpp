#include "DrawnItems.h"
#include "QmlWindowTest.h"
#include "reminders/editor/ReminderFormViewModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

// The reminder form drawn at the narrowest width the window takes and at a phone's
// width, in the five languages: every weekday chip lies whole inside the window and a
// real click on it chooses its day (the weekday row used to run past the right edge, so
// that Sunday could not be reached in Indonesian).
namespace {

class ReminderFormWidthTest : public QmlWindowTest
{
protected:
    // The chips of the row, by their day (Monday = 0).
    static QList<QQuickItem *> chipsOf(QQuickItem *row)
    {
        QList<QQuickItem *> chips(ReminderFormViewModel::kWeekdays, nullptr);
        for (QQuickItem *child : row->childItems()) {
            const QVariant index = child->property("index");
            if (index.isValid() && index.toInt() >= 0 && index.toInt() < chips.size())
                chips[index.toInt()] = child;
        }
        return chips;
    }

    // The drawn text of a chip.
    static QQuickItem *textOf(QQuickItem *chip)
    {
        std::function<QQuickItem *(QQuickItem *)> walk = [&](QQuickItem *item) -> QQuickItem * {
            if (item->inherits("QQuickText"))
                return item;
            for (QQuickItem *child : item->childItems()) {
                if (QQuickItem *found = walk(child))
                    return found;
            }
            return nullptr;
        };
        return walk(chip);
    }
};

} // namespace

TEST_F(ReminderFormWidthTest, EveryWeekdayChipIsInsideTheWindowAndAnswersAClick)
{
    for (const int language : {1, 2, 3, 4, 5}) {
        for (const int width : {320, 390}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << width << " px");
            LanguageManager::instance()->apply(language);
            AppLanguage::setAppLanguageIndex(language);
            store().setInt(QStringLiteral("language_index"), language);
            QQuickItem *root = showDocument(
                QStringLiteral("import QtQuick\nimport Tuvalek\nReminderForm { width: %1; height: 844 }").arg(width).toUtf8(),
                QStringLiteral("qrc:/reminder-form-tests/Form.qml"), QSize(width, 844));
            ASSERT_NE(root, nullptr) << m_warnings.join('\n').toStdString();
            // Read again after the click on Sunday below.
            const QPointer<ReminderFormViewModel> vm = root->findChild<ReminderFormViewModel *>();
            ASSERT_TRUE(vm);
            QQuickItem *row = drawnItemNamed(*m_window, QStringLiteral("weekdayChips"));
            ASSERT_NE(row, nullptr);
            const QList<QQuickItem *> chips = chipsOf(row);
            QList<QRectF> areas;
            for (int day = 0; day < chips.size(); ++day) {
                SCOPED_TRACE(day);
                ASSERT_NE(chips[day], nullptr);
                const QRectF area = chips[day]->mapRectToScene(QRectF(0, 0, chips[day]->width(), chips[day]->height()));
                EXPECT_GE(area.left(), 0.0);
                EXPECT_LE(area.right(), double(width));
                EXPECT_LE(area.bottom(), 844.0);
                QQuickItem *text = textOf(chips[day]);
                ASSERT_NE(text, nullptr);
                const QRectF letters = text->mapRectToScene(QRectF(0, 0, text->property("contentWidth").toReal(),
                                                                   text->property("contentHeight").toReal()));
                // The letters lie across the chip, none of them cut by the window's edge.
                EXPECT_GE(letters.left(), area.left()) << text->property("text").toString().toStdString();
                EXPECT_LE(letters.right(), area.right()) << text->property("text").toString().toStdString();
                for (const QRectF &other : areas)
                    EXPECT_FALSE(area.intersects(other)) << "chips overlap";
                areas.append(area);
            }
            // One line, with the form's own gap where the chips fit with it, as narrow a
            // one as they need where not.
            double chipsWidth = 0;
            for (const QRectF &area : areas)
                chipsWidth += area.width();
            const double gap = ReminderFormViewModel::weekdaySpacing(row->width(), chipsWidth, vm->spacingDay());
            if (language == 2 && width == 390) {
                EXPECT_EQ(gap, vm->spacingDay());
            }
            for (int day = 1; day < areas.size(); ++day) {
                EXPECT_EQ(areas[day].top(), areas[0].top());
                const double drawn = language == 1 ? areas[day - 1].left() - areas[day].right()
                                                   : areas[day].left() - areas[day - 1].right();
                EXPECT_NEAR(drawn, gap, 0.01) << day;
            }
            // Sunday, the chip farthest along the row.
            const QRectF sunday = areas.last();
            EXPECT_EQ(vm->weekdayFlags().at(6).toInt(), 0);
            QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, sunday.center().toPoint());
            ASSERT_TRUE(vm) << "the click on Sunday freed the form";
            EXPECT_EQ(vm->weekdayFlags().at(6).toInt(), 1);
            EXPECT_EQ(vm->weekdayFlags().at(5).toInt(), 0);
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}

// Where the seven chips fit with the form's own gap they keep it; where they do not, the
// gap narrows so that they fit, down to a least gap, past which they wrap.
TEST_F(ReminderFormWidthTest, TheFormsGapWhereItFitsANarrowerOneWhereNot)
{
    const struct { int language; double row; double chips; double spacing; } cases[] = {
        {2, 358, 178, 30},   // 178 + 6 x 30 = 358: fits with the form's gap
        {2, 400, 178, 30},
        {4, 288, 196, 92.0 / 6},
        {5, 288, 255, 5.5},
        {5, 250, 255, ReminderFormViewModel::kNarrowestDaySpacing},  // wraps
        {2, 0, 178, ReminderFormViewModel::kNarrowestDaySpacing},    // not laid out yet
        {1, 288, 168, 5},    // Arabic's own gap is narrower still
        {1, 180, 168, 4},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << ": " << c.row << " / " << c.chips);
        store().setInt(QStringLiteral("language_index"), c.language);
        ReminderFormViewModel form(&store(), nullptr);
        form.appear();
        EXPECT_DOUBLE_EQ(ReminderFormViewModel::weekdaySpacing(c.row, c.chips, form.spacingDay()), c.spacing);
    }
}
