#include "EngineTestPlaces.h"
#include "QmlWindowTest.h"
#include "Settle.h"

#include "engine/PrayerManagement.h"
#include "platform/FakeNotificationCenter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimeZone>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <sstream>

// The parts of a prayer row, the time, the name, the time left (or since) and the
// athan-mode icon, stand apart in every language and clock form at the narrowest window
// and the usual one, whichever row is counted down or up: at 320 the countdown took two
// fifths of the row and ran over a name such as "Maghrib" or "Jumu'ah".
namespace {

// What a row draws, in window coordinates: the ink of its texts, the icon's box.
struct DrawnRowParts
{
    QString name;
    QRectF row;
    QRectF time;
    QRectF nameInk;
    QRectF block; // empty when the row shows no time left
    QRectF icon;
    int timeLines = 0;
};

QRectF inkOfRowText(QQuickItem *text)
{
    return text->mapRectToScene(text->boundingRect());
}

QQuickItem *firstTextOfRowPart(QQuickItem *item)
{
    if (item->inherits("QQuickText"))
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = firstTextOfRowPart(child))
            return found;
    }
    return nullptr;
}

QList<QQuickItem *> listRowsOf(QQuickItem *root)
{
    QList<QQuickItem *> rows;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (QByteArray(item->metaObject()->className()).startsWith("PrayerListRow")) {
            rows << item;
            return;
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
    });
    return rows;
}

DrawnRowParts partsOfListRow(QQuickItem *row)
{
    DrawnRowParts parts;
    parts.row = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    auto *time = row->findChild<QQuickItem *>(QStringLiteral("prayerTimeLabel"));
    auto *name = row->findChild<QQuickItem *>(QStringLiteral("prayerNameLabel"));
    auto *block = row->findChild<QQuickItem *>(QStringLiteral("timeLeftBlock"));
    auto *icon = row->findChild<QQuickItem *>(QStringLiteral("athanModeIcon"));
    if (!time || !name || !block || !icon)
        return parts;
    QQuickItem *timeText = firstTextOfRowPart(time);
    QQuickItem *nameText = firstTextOfRowPart(name);
    parts.time = inkOfRowText(timeText);
    parts.timeLines = timeText->property("lineCount").toInt();
    parts.name = nameText->property("text").toString();
    parts.nameInk = inkOfRowText(nameText);
    if (block->isVisible()) {
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
                parts.block = parts.block.united(inkOfRowText(item));
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(block);
    }
    parts.icon = icon->mapRectToScene(QRectF(0, 0, icon->width(), icon->height()));
    return parts;
}

std::string rowPartFigures(const DrawnRowParts &p)
{
    const auto span = [](const QRectF &r) {
        return QStringLiteral("%1..%2").arg(r.left(), 0, 'f', 1).arg(r.right(), 0, 'f', 1).toStdString();
    };
    std::ostringstream out;
    out << p.name.toStdString() << ": row " << span(p.row) << ", time " << span(p.time) << ", name "
        << span(p.nameInk) << ", time left " << (p.block.isEmpty() ? std::string("none") : span(p.block))
        << ", icon " << span(p.icon);
    return out.str();
}

// What is wrong with one row: parts over each other or out of the row, out of their
// reading order (from the right in a right-to-left layout), a time on two lines.
QStringList overlapsInRow(const DrawnRowParts &p, bool rightToLeft)
{
    QStringList wrong;
    if (p.timeLines != 1)
        wrong << QStringLiteral("time on %1 lines").arg(p.timeLines);
    const QList<std::pair<const char *, QRectF>> pieces = {
        {"time", p.time}, {"name", p.nameInk}, {"time left", p.block}, {"icon", p.icon}};
    for (int a = 0; a < pieces.size(); ++a) {
        const QRectF box = pieces[a].second;
        if (box.isEmpty())
            continue;
        if (box.left() < p.row.left() || box.right() > p.row.right())
            wrong << QStringLiteral("%1 out of the row").arg(QLatin1String(pieces[a].first));
        for (int b = a + 1; b < pieces.size(); ++b) {
            if (box.intersects(pieces[b].second))
                wrong
                    << QStringLiteral("%1 over %2").arg(QLatin1String(pieces[a].first), QLatin1String(pieces[b].first));
        }
    }
    const auto before = [rightToLeft](const QRectF &first, const QRectF &second) {
        return rightToLeft ? first.left() > second.right() : first.right() < second.left();
    };
    if (!before(p.time, p.nameInk) || !before(p.nameInk, p.icon)
        || (!p.block.isEmpty() && (!before(p.nameInk, p.block) || !before(p.block, p.icon))))
        wrong << QStringLiteral("out of reading order");
    return wrong;
}

class PrayerListRowTest : public QmlWindowTest
{
protected:
    void SetUp() override
    {
        QmlWindowTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
        kMakkah.store(store());
        for (const char *word : {"fajr", "sunrise", "dhuhr", "asr", "maghrib", "ishaa"})
            store().setString(QStringLiteral("image_volume_") + QLatin1String(word), QStringLiteral("volume_up_2"));
    }
    void TearDown() override
    {
        m_window.reset();
        NotificationCenter::setCurrent(nullptr);
        QmlWindowTest::TearDown();
    }

    // Makkah's wall clock (UTC+3) on Friday 13 March 2026, when the noon row reads Jumu'ah.
    void setMakkahTime(int minutesOfDay, int seconds)
    {
        clock().setNow(QDateTime(QDate(2026, 3, 13), QTime(0, 0), QTimeZone("UTC"))
                           .addSecs(qint64(minutesOfDay) * 60 + seconds - 3 * 3600));
    }

    // Recomputes the shown day and waits for the next frame: the layouts place their
    // items only before a frame is drawn.
    void recompute()
    {
        store().setInt(QStringLiteral("permission_auto_refresh_home_value"),
                       store().intValue(QStringLiteral("permission_auto_refresh_home_value")) + 1);
        Settle::events();
        EXPECT_TRUE(Settle::nextFrame(*m_window)) << "no frame drawn";
    }

    FakeNotificationCenter m_center;
};

TEST_F(PrayerListRowTest, TimeNameTimeLeftAndIconStandApart)
{
    // The day's prayers in minutes after Makkah's midnight.
    setMakkahTime(12 * 60, 0);
    PrayerManagement day;
    day.computeTodayPrayerTimes();
    std::array<int, 6> prayer{};
    for (int i = 0; i < 6; ++i) {
        const auto minutes = PrayerManagement::minutesOfClockText(day.times().inOrder()[i]);
        ASSERT_TRUE(minutes.has_value());
        prayer[i] = *minutes;
    }
    // Each row counted down from its longest wait (just past the 40 minutes of the row
    // before it; Fajr from half past midnight), and counted up near the end of its 40 minutes.
    struct Moment
    {
        int row;
        int minutes;
        int seconds;
        const char *sign;
    };
    std::vector<Moment> moments;
    for (int i = 0; i < 6; ++i) {
        moments.push_back({i, i == 0 ? 30 : prayer[i - 1] + 41, 4, "-"});
        moments.push_back({i, prayer[i] + 39, 4, "+"});
    }

    QStringList faults;
    for (int width : {320, 390}) {
        for (const char *format : {"TIME_12", "TIME_24"}) {
            for (int language : {1, 2, 3, 4, 5}) {
                SCOPED_TRACE(testing::Message() << width << " px, " << format << ", language " << language);
                LanguageManager::instance()->apply(language);
                store().setInt(QStringLiteral("language_index"), language);
                store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(format));
                setMakkahTime(12 * 60, 0);
                QQuickItem *view = showDocument(
                    QStringLiteral("import QtQuick\nimport Tuvalek\nPrayerTimesView { width: %1; height: 844 }")
                        .arg(width)
                        .toUtf8(),
                    QStringLiteral("qrc:/prayer-list-row-tests/Narrow.qml"), QSize(width, 844));
                ASSERT_NE(view, nullptr) << m_warnings.join(u'\n').toStdString();
                for (const Moment &moment : moments) {
                    setMakkahTime(moment.minutes, moment.seconds);
                    recompute();
                    const QList<QQuickItem *> rows = listRowsOf(view);
                    ASSERT_EQ(rows.size(), 6);
                    QList<DrawnRowParts> drawn;
                    for (QQuickItem *row : rows)
                        drawn << partsOfListRow(row);
                    for (int i = 0; i < 6; ++i) {
                        const DrawnRowParts &p = drawn[i];
                        ASSERT_FALSE(p.icon.isEmpty()) << "row " << i << " has its parts named";
                        QStringList wrong = overlapsInRow(p, language == 1);
                        if (!p.block.isEmpty() != (i == moment.row))
                            wrong << QStringLiteral("time left in the wrong row");
                        // The names stand in one column, and so do the icons (Isha's row
                        // ends 3 px nearer the edge).
                        const auto leading
                            = [language](const QRectF &r) { return language == 1 ? r.right() : r.left(); };
                        if (std::abs(leading(p.nameInk) - leading(drawn[0].nameInk)) > 0.5)
                            wrong << QStringLiteral("name out of the column");
                        const double shift = i == 5 ? (language == 1 ? -3.0 : 3.0) : 0.0;
                        if (std::abs(p.icon.center().x() - drawn[0].icon.center().x() - shift) > 0.5)
                            wrong << QStringLiteral("icon out of the column");
                        if (!wrong.isEmpty())
                            faults << QStringLiteral("%1 px %2 language %3, %4 row %5: %6 (%7)")
                                          .arg(width)
                                          .arg(QLatin1String(format))
                                          .arg(language)
                                          .arg(QLatin1String(moment.sign))
                                          .arg(moment.row)
                                          .arg(wrong.join(QStringLiteral(", ")),
                                               QString::fromStdString(rowPartFigures(p)));
                    }
                }
                m_window.reset();
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " rows wrong:\n" << faults.join(u'\n').toStdString();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// A name that the row has no room for, even once the time left has given up its spare
// room, wraps (inside its one word) instead of running under the time left; the time
// stays on one line. A row narrower than the window allows, so that the shipped names
// need it.
TEST_F(PrayerListRowTest, NameWithoutRoomWrapsClearOfTheTimeLeft)
{
    const struct
    {
        int language;
        const char *name;
        const char *time;
        int width;
    } cases[] = {
        {2, "Maghrib", "5:00 PM", 250},
        {3, "Jumu'ah", "12:30 PM", 260},
        {5, "Sunrise", "6:30 AM", 240},
        {1, "Sunrise", "6:30 \u0635", 240},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.width << " px, language " << c.language);
        LanguageManager::instance()->apply(c.language);
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Tuvalek
Rectangle {
    width: %1; height: 200
    color: "#FFFFFF"
    LayoutMirroring.enabled: LanguageManager.rightToLeft
    LayoutMirroring.childrenInherit: true
    PrayerListRow {
        y: 50; width: parent.width
        name: "%2"; time: "%3"; rowFont: "Roboto-Medium"; rowOpacity: 10.0
        timeLeft: "0:01"; sign: "+"; elapsedText: "00:39:59"; icon: "volume_up_2"
        textColor: "#000000"; blockColor: "#000000"
    }
}
)").arg(c.width).arg(QString::fromUtf8(c.name), QString::fromUtf8(c.time)).toUtf8();
        QQuickItem *root
            = showDocument(qml, QStringLiteral("qrc:/prayer-list-row-tests/Squeezed.qml"), QSize(c.width, 200));
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        const QList<QQuickItem *> rows = listRowsOf(root);
        ASSERT_EQ(rows.size(), 1);
        const DrawnRowParts p = partsOfListRow(rows.first());
        ASSERT_FALSE(p.icon.isEmpty());
        ASSERT_FALSE(p.block.isEmpty());
        const QStringList wrong = overlapsInRow(p, c.language == 1);
        EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral(", ")).toStdString() << " (" << rowPartFigures(p)
                                     << ")";
        QQuickItem *nameText
            = firstTextOfRowPart(rows.first()->findChild<QQuickItem *>(QStringLiteral("prayerNameLabel")));
        EXPECT_GE(nameText->property("lineCount").toInt(), 2) << rowPartFigures(p);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

} // namespace
