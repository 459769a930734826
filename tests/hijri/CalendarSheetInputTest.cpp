#include "DrawnItems.h"
#include "AppQmlEngine.h"
#include "EngineTestPlaces.h"
#include "Settle.h"
#include "TuvalekTest.h"

#include "hijri/CalendarHijriAndGregorianViewModel.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

// The calendar sheet driven with a mouse and its wheel, as a desktop user opens it: a
// click on the calendar icon of the prayer times tab, in a window of a laptop's size.
namespace {

class CalendarSheetInputTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        NotificationCenter::setCurrent(&m_center);
        AudioPlayer::setCurrent(&m_player);
        kMakkah.store(store());
    }
    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        LanguageManager::instance()->apply(2);
        AudioPlayer::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    // The prayer times tab in a window `width` x `height` in `language`, the calendar
    // sheet opened by a click on its icon; the sheet's view model.
    CalendarHijriAndGregorianViewModel *openSheet(int language, int width, int height)
    {
        if (m_window) {
            // A screen that leaves drops the clicks of one double-click interval after
            // it, in its window: let that pass before a new window takes its place.
            m_window.reset();
            if (!Settle::until([] { return !PressRouter::instance()->inputGuarded(); }))
                return nullptr;
        }
        m_engine.reset();
        LanguageManager::instance()->apply(language);
        m_engine = makeAppQmlEngine(m_warnings);
        LanguageManager::instance()->addEngine(m_engine.get());
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import Tuvalek
Window {
    width: %1
    height: %2
    Item {
        anchors.fill: parent
        LayoutMirroring.enabled: LanguageManager.rightToLeft
        LayoutMirroring.childrenInherit: true
        PrayerTimesView { objectName: "tab"; anchors.fill: parent }
    }
}
)").arg(width).arg(height).toUtf8(), QUrl(QStringLiteral("qrc:/calendar-sheet-tests/Window.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        if (!m_window || !showAndWaitForFrame(*m_window))
            return nullptr;
        QQuickItem *icon = named(QStringLiteral("calendarIcon"));
        if (!icon)
            return nullptr;
        click(centreOf(icon));
        settle();
        const QQuickItem *tab = named(QStringLiteral("tab"));
        if (!tab || !tab->property("calendarSheetShown").toBool())
            return nullptr;
        return m_window->findChild<CalendarHijriAndGregorianViewModel *>();
    }

    QList<QQuickItem *> drawnItems() const { return ::drawnItems(*m_window); }
    QQuickItem *named(const QString &name) const
    {
        for (QQuickItem *item : drawnItems()) {
            if (item->objectName() == name)
                return item;
        }
        return nullptr;
    }
    QList<QQuickItem *> allNamed(const QString &name) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : drawnItems()) {
            if (item->objectName() == name)
                found.append(item);
        }
        return found;
    }

    // The texts drawn under `item`.
    static QList<QQuickItem *> texts(QQuickItem *item)
    {
        QList<QQuickItem *> found;
        if (!item->isVisible() || item->opacity() == 0)
            return found;
        if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
            found.append(item);
        for (QQuickItem *child : item->childItems())
            found.append(texts(child));
        return found;
    }

    static QRectF sceneBox(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    static QPoint centreOf(const QQuickItem *item) { return Settle::centreOf(item); }

    // The part of the window in which `item` can be seen: inside every ancestor that
    // clips what it holds.
    QRectF seenArea(const QQuickItem *item) const
    {
        QRectF area(0, 0, m_window->width(), m_window->height());
        for (const QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            if (up->clip())
                area &= sceneBox(up);
        }
        return area;
    }
    bool inView(const QQuickItem *item) const
    {
        const QRectF box = sceneBox(item);
        return !box.isEmpty() && seenArea(item).contains(box);
    }

    void click(const QPoint &at)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
        settle();
    }

    // Until layouts, flicks and sheets have come to rest.
    void settle()
    {
        if (!Settle::still(*m_window))
            ADD_FAILURE() << "the window never came to rest";
    }

    // One notch of the wheel towards the end of whatever lies under `at`.
    void wheelDown(const QPoint &at)
    {
        // A list reads the wheel's speed from the events' times: each notch comes well
        // after the last one, as a hand turns a wheel.
        QWheelEvent wheel(QPointF(at), m_window->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        wheel.setTimestamp(m_wheelTime += 1000);
        QCoreApplication::sendEvent(m_window.get(), &wheel);
        settle();
    }
    // Turns the wheel over `at` until `item` is in view, twenty notches at the most; false
    // also when the item went meanwhile, which the caller then must not touch.
    bool wheelIntoView(const QPoint &at, QQuickItem *item)
    {
        const QPointer<QQuickItem> guarded = item;
        for (int notch = 0; notch < 20 && guarded && !inView(guarded); ++notch)
            wheelDown(at);
        return guarded && inView(guarded);
    }

    FakeNotificationCenter m_center;
    FakeAudioPlayer m_player;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
    ulong m_wheelTime = 0;
};

// In a window 580 px tall the sheet keeps every day of the month and every time of the
// chosen day within reach: the wheel brings the month's last day into view, uncovered,
// and a click chooses it; the wheel then brings the last row of times into view. August
// 2026 takes six rows of weeks, and its 25th (12 Rabi' al-Awwal, the Mawlid) has a
// title line. A drag moves the page too. In English and in Arabic, with 24-hour and
// 12-hour times, on both tabs.
TEST_F(CalendarSheetInputTest, EveryDayAndTimeIsWithinReachInALowWindow)
{
    clock().setNow(QDateTime(QDate(2026, 8, 25), QTime(9, 0), QTimeZone("UTC")));
    struct Row { int language; const char *format; bool hijriTab; };
    const Row rows[] = {
        {2, "TIME_24", true},
        {1, "TIME_12", true},
        {2, "TIME_12", false},
        {1, "TIME_24", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << "language " << row.language << ", " << row.format
                                        << (row.hijriTab ? ", Hijri tab" : ", Gregorian tab"));
        store().setString("time_format_value", QString::fromLatin1(row.format));
        // The sheet's view model goes with the sheet, should a click close it.
        const QPointer<CalendarHijriAndGregorianViewModel> sheet = openSheet(row.language, 390, 580);
        ASSERT_TRUE(sheet) << m_warnings.join(u'\n').toStdString();
        if (!row.hijriTab) {
            sheet->selectTab(false);
            settle();
        }
        ASSERT_FALSE(sheet->message().isEmpty());
        // The panel, the days and the times are followed by guards across the drag, the
        // wheel and the clicks, which run the event loop.
        const QPointer<QQuickItem> panel = named(QStringLiteral("chosenDayPanel"));
        ASSERT_TRUE(panel);

        // A drag upwards moves the page as the wheel does.
        const QPoint from = (sceneBox(panel) & seenArea(panel)).center().toPoint();
        const QRectF panelBefore = sceneBox(panel);
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, from);
        for (int dy = 10; dy <= 120; dy += 10)
            QTest::mouseMove(m_window.get(), from - QPoint(0, dy), 15);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, from - QPoint(0, 120), 15);
        settle();
        ASSERT_TRUE(panel) << "the drag freed the day panel";
        EXPECT_LT(sceneBox(panel).top(), panelBefore.top() - 20) << "a drag moves nothing";
        EXPECT_EQ(sheet->chosenDate(), QDate(2026, 8, 25));

        // The last day of the month: the last cell drawn.
        const QList<QQuickItem *> days = allNamed(QStringLiteral("dayCell"));
        ASSERT_FALSE(days.isEmpty());
        QPointer<QQuickItem> lastDay;
        for (QQuickItem *day : days) {
            if (day->property("shown").toBool())
                lastDay = day;
        }
        ASSERT_TRUE(lastDay);
        const QPoint overTheGrid = centreOf(days.first());
        EXPECT_TRUE(wheelIntoView(overTheGrid, lastDay));
        ASSERT_TRUE(lastDay && panel) << "the wheel freed the last day or the day panel";
        EXPECT_FALSE(sceneBox(lastDay).intersects(sceneBox(panel))) << "the day panel covers the last day";
        click(centreOf(lastDay));
        ASSERT_TRUE(sheet) << "the click on the last day closed the sheet";
        EXPECT_EQ(sheet->chosenDate(), QDate(2026, 8, 31));

        // The chosen day's last row of times: Isha.
        QQuickItem *times = named(QStringLiteral("chosenDayTimes"));
        ASSERT_NE(times, nullptr);
        const QList<QQuickItem *> cells = times->childItems();
        ASSERT_GE(cells.size(), 12);
        const QPointer<QQuickItem> ishaTime = cells.at(10);
        const QPointer<QQuickItem> ishaName = cells.at(11);
        EXPECT_EQ(ishaTime->property("text").toString(), sheet->ishaaTime());
        EXPECT_TRUE(wheelIntoView(overTheGrid, ishaName));
        ASSERT_TRUE(ishaTime && ishaName) << "the wheel freed the row of Isha";
        EXPECT_TRUE(inView(ishaTime));
        EXPECT_TRUE(inView(ishaName));
        // A click there lands in the sheet, which stays.
        click(centreOf(ishaName));
        const QQuickItem *tab = named(QStringLiteral("tab"));
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->property("calendarSheetShown").toBool());
        ASSERT_TRUE(sheet) << "the click on Isha closed the sheet";
        EXPECT_EQ(sheet->chosenDate(), QDate(2026, 8, 31));
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// Each time and its prayer's name stand on one line, their letters on one baseline,
// whatever the fonts the language draws them in (Arabic names are taller than the
// Latin digits of the times).
TEST_F(CalendarSheetInputTest, TimesAndTheirNamesStandOnOneLine)
{
    for (const int language : {2, 1}) {
        SCOPED_TRACE(language);
        CalendarHijriAndGregorianViewModel *sheet = openSheet(language, 390, 844);
        ASSERT_NE(sheet, nullptr) << m_warnings.join(u'\n').toStdString();
        QQuickItem *times = named(QStringLiteral("chosenDayTimes"));
        ASSERT_NE(times, nullptr);
        const QList<QQuickItem *> cells = times->childItems();
        ASSERT_GE(cells.size(), 12);
        for (int i = 0; i < 12; i += 2) {
            // The text drawn in the cell, which may wrap it.
            const auto baseline = [](QQuickItem *cell) {
                QQuickItem *text = cell;
                for (QQuickItem *child : cell->childItems()) {
                    if (child->inherits("QQuickText"))
                        text = child;
                }
                return text->mapToScene(QPointF(0, text->baselineOffset())).y();
            };
            EXPECT_NEAR(baseline(cells[i]), baseline(cells[i + 1]), 1.0)
                << cells[i]->property("text").toString().toStdString() << " / "
                << cells[i + 1]->property("text").toString().toStdString();
        }
    }
}

// The six times start at the edge where the date line above them starts: the left in
// English, the right in Arabic, in a laptop's window and a phone's.
TEST_F(CalendarSheetInputTest, TimesStartAtTheEdgeOfTheDateLine)
{
    for (const int language : {2, 1}) {
        for (const QSize window : {QSize(1366, 768), QSize(390, 844)}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << window.width() << " px wide");
            CalendarHijriAndGregorianViewModel *sheet = openSheet(language, window.width(), window.height());
            ASSERT_NE(sheet, nullptr) << m_warnings.join(u'\n').toStdString();
            QQuickItem *panel = named(QStringLiteral("chosenDayPanel"));
            QQuickItem *times = named(QStringLiteral("chosenDayTimes"));
            ASSERT_NE(panel, nullptr);
            ASSERT_NE(times, nullptr);
            const QList<QQuickItem *> panelTexts = texts(panel);
            const QList<QQuickItem *> timeTexts = texts(times);
            ASSERT_FALSE(panelTexts.isEmpty());
            ASSERT_EQ(timeTexts.size(), 12);
            // The weekday, the first word of the date line.
            const QRectF date = sceneBox(panelTexts.first());
            double timesStart = language == 1 ? -1e9 : 1e9;
            for (QQuickItem *text : timeTexts) {
                const QRectF box = sceneBox(text);
                timesStart = language == 1 ? std::max(timesStart, box.right()) : std::min(timesStart, box.left());
            }
            const double dateStart = language == 1 ? date.right() : date.left();
            EXPECT_NEAR(timesStart, dateStart, 1.0) << panelTexts.first()->property("text").toString().toStdString();
        }
    }
}

// The title of the shown month stays clear of the arrows and of the way back to today,
// whatever the months' names: a year of months on the Hijri tab in each language, in a
// narrow, the usual and a wide window, and on the Gregorian tab in English and Arabic.
TEST_F(CalendarSheetInputTest, MonthTitleStaysClearOfItsButtons)
{
    clock().setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0), QTimeZone("UTC")));
    for (int language = 1; language <= 5; ++language) {
        // The sheet's view model goes with the sheet, should a click on an arrow close it.
        const QPointer<CalendarHijriAndGregorianViewModel> sheet = openSheet(language, 390, 844);
        ASSERT_TRUE(sheet) << m_warnings.join(u'\n').toStdString();
        QList<bool> tabs = {true};
        if (language <= 2)
            tabs.append(false);
        for (bool hijriTab : tabs) {
            if (!hijriTab) {
                ASSERT_TRUE(sheet) << "the clicks on the arrows closed the sheet";
                sheet->selectTab(false);
                settle();
            }
            for (int width : hijriTab ? QList<int>{320, 390, 600} : QList<int>{320}) {
                SCOPED_TRACE(testing::Message() << "language " << language << ", width " << width
                                                << (hijriTab ? ", Hijri tab" : ", Gregorian tab"));
                m_window->resize(width, 844);
                settle();
                int withTheWayBack = 0;
                for (int step = 0; step < 12; ++step) {
                    SCOPED_TRACE(step);
                    QQuickItem *next = named(QStringLiteral("nextMonth"));
                    QQuickItem *title = named(QStringLiteral("monthTitle"));
                    ASSERT_TRUE(next && title);
                    QList<QQuickItem *> buttons = {named(QStringLiteral("previousMonth")), next};
                    if (QQuickItem *reset = named(QStringLiteral("resetToToday"))) {
                        buttons.append(reset);
                        ++withTheWayBack;
                    }
                    for (QQuickItem *piece : texts(title)) {
                        const QRectF box = sceneBox(piece);
                        EXPECT_GE(box.left(), 0);
                        EXPECT_LE(box.right(), width);
                        for (QQuickItem *button : buttons) {
                            ASSERT_NE(button, nullptr);
                            EXPECT_FALSE(box.intersects(sceneBox(button)))
                                << qPrintable(piece->property("text").toString()) << " under "
                                << qPrintable(button->objectName());
                        }
                    }
                    click(centreOf(next));
                }
                EXPECT_GT(withTheWayBack, 6);
            }
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

} // namespace
