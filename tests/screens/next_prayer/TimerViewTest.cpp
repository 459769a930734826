/*
 * Checks the prayer countdown from its arithmetic up to a QML item. The first tests pass explicit
 * moments to static functions of TimerViewModel: an "hours:minutes" text becomes a target moment,
 * and a target and a current moment become the text shown. The later ones use live views, which
 * read the fixture's clock and are refreshed through the one TimerTicker they share. To move time
 * there, a test changes the clock first and then calls tickNow().
 */
#include "screens/next_prayer/TimerTicker.h"
#include "screens/next_prayer/TimerViewModel.h"
#include "TuvalekTest.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>
#include <vector>

namespace {

// UTC keeps the sums independent of the machine's time zone and of daylight saving shifts.
QDateTime clockAt(int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2026, 3, 10), QTime(h, m, s, ms), QTimeZone("UTC"));
}

class TimerViewTest : public TuvalekTest
{
};

struct TargetCase
{
    QDateTime now;
    const char *dateString;
    QDateTime target;
};

// The target is the prayer's start: the current minute's start plus the hours and
// minutes left, so the text reaches 0:00 as the athan begins.
TEST_F(TimerViewTest, TargetIsThePrayersStart)
{
    const QDateTime now = clockAt(10, 15, 30);
    // At 10:15:30, "1:45" drops the 30 seconds and adds 105 minutes to 10:15:00, giving 12:00:00.
    // Each part carries its own sign, so "-1:5" is -60 + 5 = -55 minutes, giving 9:20.
    const TargetCase cases[] = {
        {now, "1:45", clockAt(12, 0, 0)},
        {now, "1:44", clockAt(11, 59, 0)},
        {now, "0:1", clockAt(10, 16, 0)},
        {clockAt(10, 15, 0), "0:1", clockAt(10, 16, 0)},
        {now, "+1:+5", clockAt(11, 20, 0)},
        {now, "-1:5", clockAt(9, 20, 0)},
        // The sub-second fraction of the moment is carried along.
        {clockAt(10, 15, 30, 250), "0:1", clockAt(10, 16, 0, 250)},
        // Across midnight: 23:59:40 with 0:1 left (a prayer at 00:00) ends at 00:00.
        {clockAt(23, 59, 40), "0:1", QDateTime(QDate(2026, 3, 11), QTime(0, 0), QTimeZone("UTC"))},
        {clockAt(23, 30, 10), "5:30", QDateTime(QDate(2026, 3, 11), QTime(5, 0), QTimeZone("UTC"))},
    };
    for (const TargetCase &c : cases) {
        EXPECT_EQ(TimerViewModel::endDate(c.now, QString::fromLatin1(c.dateString)), c.target)
            << c.dateString << " at " << c.now.toString(Qt::ISODateWithMs).toStdString();
    }
}

TEST_F(TimerViewTest, MalformedTimeLeftTargetsTheMomentItself)
{
    const QDateTime now = clockAt(10, 15, 30);
    // Valid text is exactly two whole numbers around one colon, without spaces. The long numbers
    // cover values too large for 64 bits and values that fit but overflow once hours are converted
    // to a smaller unit.
    const char *cases[] = {
        "", "5", "1:44:30", " 1:44", "1: 44", "1:", ":44", ":", "a:b", "1:4x", "++1:5", "+:5",
        "1:-", "99999999999999999999:0", "0:99999999999999999999",
        "9223372036854775807:0", "-9223372036854775808:0", "1\xd9\xa1:5",
    };
    for (const char *text : cases) {
        // The last case holds a two-byte UTF-8 digit outside ASCII, which Latin-1 decoding would
        // split into two characters.
        const QString dateString = QString::fromUtf8(text);
        EXPECT_EQ(TimerViewModel::endDate(now, dateString), now) << text;
    }
    EXPECT_FALSE(TimerViewModel::remainingSeconds(QStringLiteral("1:44:30"), now));
    // From 10:15:30 to 12:00:00 is 1:44:30, or 3600 + 2640 + 30 = 6270 seconds.
    EXPECT_EQ(TimerViewModel::remainingSeconds(QStringLiteral("1:45"), now), 6270);
}

TEST_F(TimerViewTest, TextCountsDownThenUp)
{
    struct Case
    {
        QDateTime target;
        QDateTime now;
        const char *text;
    };
    // Hours appear only from a full hour on, and the leading field is not padded. A part of a
    // second still left rounds up: 5.25 seconds reads 0:06. Past the target the distance grows
    // again, without a sign.
    const Case cases[] = {
        {clockAt(12, 1, 0), clockAt(10, 15, 30), "1:45:30"},
        {clockAt(12, 1, 0), clockAt(11, 1, 0), "1:00:00"},
        {clockAt(12, 1, 0), clockAt(11, 1, 1), "59:59"},
        {clockAt(12, 1, 0), clockAt(12, 0, 55), "0:05"},
        {clockAt(12, 1, 0, 250), clockAt(12, 0, 55), "0:06"},
        {clockAt(12, 1, 0), clockAt(12, 1, 0), "0:00"},
        {clockAt(12, 1, 0), clockAt(12, 1, 7), "0:07"},
        {clockAt(12, 1, 0), clockAt(13, 2, 3), "1:01:03"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TimerViewModel::timerText(c.target, c.now), QString::fromLatin1(c.text)) << c.text;
}

TEST_F(TimerViewTest, FollowsTheSharedTickerAndKeepsItsTargetWithinTheMinute)
{
    clock().setNow(clockAt(10, 15, 30));
    TimerViewModel view;
    view.setDateString(QStringLiteral("1:45"));
    EXPECT_EQ(view.target(), clockAt(12, 0, 0));
    EXPECT_EQ(view.text(), QStringLiteral("1:44:30"));

    clock().advanceSecs(1);
    // Ticking by hand makes the view read the advanced clock without waiting for real time to
    // pass.
    TimerTicker::instance().tickNow();
    EXPECT_EQ(view.text(), QStringLiteral("1:44:29"));

    // A caller rebuilding with the same text in the same minute does not move the target.
    view.evaluate();
    EXPECT_EQ(view.target(), clockAt(12, 0, 0));

    // The next minute's computation passes one minute less: same target.
    clock().setNow(clockAt(10, 16, 0));
    view.setDateString(QStringLiteral("1:44"));
    EXPECT_EQ(view.target(), clockAt(12, 0, 0));
    EXPECT_EQ(view.text(), QStringLiteral("1:44:00"));
}

TEST_F(TimerViewTest, OneTickerRunsOnlyWhileACountdownIsActive)
{
    TimerTicker &ticker = TimerTicker::instance();
    // The ticker is shared beyond this test, so counts are compared with the starting value and
    // not with zero.
    const int before = ticker.subscribers();
    {
        std::vector<std::unique_ptr<TimerViewModel>> views;
        for (int i = 0; i < 6; ++i)
            views.push_back(std::make_unique<TimerViewModel>());
        EXPECT_EQ(ticker.subscribers(), before + 6);
        EXPECT_TRUE(ticker.isRunning());

        views[0]->setActive(false);
        // Repeating the call must not unsubscribe twice, or the count would drop to before + 4.
        views[0]->setActive(false);
        EXPECT_EQ(ticker.subscribers(), before + 5);

        // A hidden countdown does not change; shown again it is worked out anew.
        views[0]->setDateString(QStringLiteral("0:10"));
        const QString hiddenText = views[0]->text();
        clock().advanceSecs(3);
        ticker.tickNow();
        EXPECT_EQ(views[0]->text(), hiddenText);
        views[0]->setActive(true);
        // Ten minutes less the three seconds advanced. This relies on the fixture's clock starting
        // on a full minute, since seconds are dropped when the target is worked out.
        EXPECT_EQ(views[0]->text(), QStringLiteral("9:57"));
        EXPECT_EQ(ticker.subscribers(), before + 6);
    }
    // Leaving the scope destroys the views, and each must give up its subscription then.
    EXPECT_EQ(ticker.subscribers(), before);
    EXPECT_EQ(ticker.isRunning(), before > 0);
}

TEST_F(TimerViewTest, QmlViewShowsTheCountdownAndIgnoresLookFields)
{
    clock().setNow(clockAt(10, 15, 30));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tuvalek\n"
                      "TimerView { dateString: \"1:45\"; font: \"Roboto-Regular\"; size: 15; color: \"#FFB800\" }",
                      QUrl(QStringLiteral("qrc:/next-prayer-tests/Sample.qml")));
    // create() hands ownership to the caller. Declared after the engine, the object is destroyed
    // before it.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("1:44:30"));
    object->setProperty("size", 26);
    object->setProperty("color", QStringLiteral("#123456"));
    EXPECT_EQ(object->property("text").toString(), QStringLiteral("1:44:30"));
    auto *item = qobject_cast<QQuickItem *>(object.get());
    ASSERT_TRUE(item);
    // No width is set in the QML, so a positive implicit width shows that the item sizes itself
    // from its content.
    EXPECT_GT(item->implicitWidth(), 0);
}

} // namespace
