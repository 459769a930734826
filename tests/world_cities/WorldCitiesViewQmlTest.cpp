#include "Settle.h"
#include "QmlWindowTest.h"
#include "DrawnItems.h"
#include "TuvalekTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "coordinators/StartupSettings.h"
#include "world_cities/AddCitiesViewModel.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <limits>
#include <memory>

// The world cities tab drawn in a window and used with the mouse, as on a desktop.
namespace {

class WorldCitiesViewQmlTest : public QmlWindowTest
{
protected:
    void SetUp() override
    {
        QmlWindowTest::SetUp();
        StartupSettings::writeFirstOpenDefaults(store());
        clock().setNow(QDateTime(QDate(2026, 12, 13), QTime(9, 0), QTimeZone("UTC")));
    }
    void TearDown() override
    {
        QmlWindowTest::TearDown();
    }

    QQuickItem *show(int language)
    {
        LanguageManager::instance()->apply(language);
        return showDocument("import QtQuick\nimport Tuvalek\nWorldCitiesView { width: 390; height: 844 }",
                            QStringLiteral("qrc:/world-cities-tests/Tab.qml"), QSize(390, 844));
    }

    QList<QQuickItem *> drawnNamed(const QString &name) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : drawnItems(*m_window)) {
            if (item->objectName() == name)
                found << item;
        }
        return found;
    }
    // The drawn texts under `within` whose text `matches`.
    QList<QQuickItem *> drawnTexts(QQuickItem *within, const std::function<bool(const QString &)> &matches) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *item : drawnItems(*m_window)) {
            if (item->inherits("QQuickText") && within->isAncestorOf(item) && matches(item->property("text").toString()))
                found << item;
        }
        return found;
    }
    // The card that holds `item`.
    static QQuickItem *cardOf(QQuickItem *item)
    {
        while (item && !QByteArray(item->metaObject()->className()).startsWith("DisplayCity"))
            item = item->parentItem();
        return item;
    }

    static QRectF sceneBox(const QQuickItem *item) { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }

    void click(const QQuickItem *item)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, sceneBox(item).center().toPoint());
        // The card opens or closes with an animation.
        if (!Settle::still(*m_window))
            ADD_FAILURE() << "the window never came to rest";
    }
};

} // namespace

// A card opened with the mouse lists its five prayers with the names in one column,
// whatever the width of each time ("5:28 AM" beside "12:15 PM"), in English and Arabic,
// with 12-hour and 24-hour times.
TEST_F(WorldCitiesViewQmlTest, AnOpenCardsNamesLineUpWhateverTheWidthOfTheTimes)
{
    static const QRegularExpression clock(QStringLiteral("^\\d{1,2}:\\d\\d( (AM|PM|\u0635|\u0645))?$"));
    const struct { int language; const char *format; } rows[] = {
        {2, "TIME_12"}, {1, "TIME_12"}, {2, "TIME_24"}, {1, "TIME_24"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(testing::Message() << "language " << row.language << ", " << row.format);
        store().setString(QStringLiteral("time_format_value"), QString::fromLatin1(row.format));
        QQuickItem *root = show(row.language);
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        const QList<QQuickItem *> buttons = drawnNamed(QStringLiteral("expandCardButton"));
        ASSERT_FALSE(buttons.isEmpty());
        QQuickItem *card = cardOf(buttons.first());
        ASSERT_NE(card, nullptr);
        // The card keeps its state from the row before: closed first, then opened.
        if (card->property("expanded").toBool())
            click(buttons.first());
        ASSERT_FALSE(card->property("expanded").toBool());
        click(buttons.first());
        ASSERT_TRUE(card->property("expanded").toBool());
        QStringList names;
        for (const char *id : {"Fajr", "Dhuhr", "Asr", "Maghrib", "Ishaa"})
            names << qtTrId(id);
        const QList<QQuickItem *> nameTexts = drawnTexts(card, [&names](const QString &text) { return names.contains(text); });
        const QList<QQuickItem *> timeTexts = drawnTexts(card, [](const QString &text) { return clock.match(text).hasMatch(); });
        ASSERT_EQ(nameTexts.size(), 5);
        // The time beside each name, on its line (the card shows the city's time now
        // and the current prayer's time above the five as well).
        // The current prayer's line carries its countdown after the name too: the time
        // is the nearest clock text on the name's leading side.
        const bool rightToLeft = row.language == 1;
        QList<QQuickItem *> prayerTimes;
        for (QQuickItem *name : nameTexts) {
            QQuickItem *nearest = nullptr;
            double gap = 1e9;
            for (QQuickItem *time : timeTexts) {
                const QRectF t = sceneBox(time), n = sceneBox(name);
                const double before = rightToLeft ? t.left() - n.right() : n.left() - t.right();
                if (std::abs(t.center().y() - n.center().y()) < 4 && before > -1 && before < gap) {
                    gap = before;
                    nearest = time;
                }
            }
            if (nearest)
                prayerTimes << nearest;
        }
        ASSERT_EQ(prayerTimes.size(), 5);
        QStringList shown;
        double narrowest = 1e9, widest = 0;
        for (QQuickItem *time : prayerTimes) {
            shown << time->property("text").toString();
            narrowest = std::min(narrowest, time->implicitWidth());
            widest = std::max(widest, time->implicitWidth());
        }
        if (QString::fromLatin1(row.format) == QLatin1String("TIME_12")) {
            EXPECT_GT(widest - narrowest, 3.0) << "times of one width prove nothing: " << shown.join(u'|').toStdString();
        }
        const bool arabic = rightToLeft;
        const auto leadingEdge = [arabic](QQuickItem *label) {
            const QRectF box = sceneBox(label);
            return arabic ? box.right() : box.left();
        };
        for (QQuickItem *name : nameTexts) {
            EXPECT_NEAR(leadingEdge(name), leadingEdge(nameTexts.first()), 0.5)
                << name->property("text").toString().toStdString() << " beside " << shown.join(u'|').toStdString();
            for (QQuickItem *time : prayerTimes) {
                if (arabic)
                    EXPECT_LT(sceneBox(name).right(), sceneBox(time).left());
                else
                    EXPECT_GT(sceneBox(name).left(), sceneBox(time).right());
            }
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// The add button is the same circled plus in the dark looks as in the light ones, in
// white: its drawn shape matches the light one's.
TEST_F(WorldCitiesViewQmlTest, TheAddButtonKeepsItsCircleInTheDark)
{
    QImage shape[2];
    for (const int dark : {0, 1}) {
        SCOPED_TRACE(dark);
        store().setInt(QStringLiteral("dark_light"), dark);
        store().setInt(QStringLiteral("look_customization"), 3);
        QQuickItem *root = show(2);
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        const QList<QQuickItem *> buttons = drawnNamed(QStringLiteral("addButton"));
        ASSERT_EQ(buttons.size(), 1);
        const QUrl source = buttons.first()->property("source").toUrl();
        QImage picture(QLatin1Char(':') + source.path());
        ASSERT_FALSE(picture.isNull()) << source.toString().toStdString();
        shape[dark] = picture.convertToFormat(QImage::Format_Alpha8);
        // Drawn in the look's ink: black in light, white in dark.
        const QImage colours = picture.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < colours.height(); ++y) {
            for (int x = 0; x < colours.width(); ++x) {
                const QRgb pixel = colours.pixel(x, y);
                if (qAlpha(pixel) > 200) {
                    ASSERT_EQ(qGray(pixel) > 128, dark == 1) << x << "," << y;
                }
            }
        }
    }
    ASSERT_EQ(shape[0].size(), shape[1].size());
    int differing = 0;
    for (int y = 0; y < shape[0].height(); ++y) {
        for (int x = 0; x < shape[0].width(); ++x)
            differing += std::abs(qAlpha(shape[0].pixel(x, y)) - qAlpha(shape[1].pixel(x, y))) > 64 ? 1 : 0;
    }
    EXPECT_EQ(differing, 0);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// An add that no slot number is left for (a damaged file holds a city in the slot at the top
// of int) is said on the add screen, in each language, with the city's name: the screen used
// to stay as it was, without a word.
TEST_F(WorldCitiesViewQmlTest, AnAddWithNoSlotLeftIsSaidInEveryLanguage)
{
    constexpr int kTop = std::numeric_limits<int>::max();
    const struct
    {
        int language;
        const char *said;
    } rows[] = {
        {1, "تعذّرت إضافة Istanbul: لم يعد في ملف الإعدادات متّسع لمدينة عالمية أخرى."},
        {2, "Istanbul could not be added: your settings file has no room left for another world city."},
        {3, "Impossible d’ajouter Istanbul : le fichier des réglages n’a plus de place pour une autre ville du monde."},
        {4, "Istanbul tidak dapat ditambahkan: berkas pengaturan Anda tidak punya ruang lagi untuk kota dunia lain."},
        {5, "Istanbul eklenemedi: ayar dosyanızda başka bir dünya şehri için yer kalmadı."},
    };
    store().setString(QStringLiteral("city_world_%1").arg(kTop), QStringLiteral("Reykjavik"));
    store().setDouble(QStringLiteral("latitude_world_city_%1").arg(kTop), 64.13548);
    store().setDouble(QStringLiteral("longitude_world_city_%1").arg(kTop), -21.89541);
    store().setString(QStringLiteral("time_zone_world_city_%1").arg(kTop), QStringLiteral("Atlantic/Reykjavik"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        LanguageManager::instance()->apply(row.language);
        QQuickItem *root = showDocument("import QtQuick\nimport Tuvalek\nAddCitiesView { width: 390; height: 844 }",
                                        QStringLiteral("qrc:/world-cities-tests/Add.qml"), QSize(390, 844));
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        auto *vm = m_window->findChild<AddCitiesViewModel *>();
        ASSERT_NE(vm, nullptr);
        vm->setEnterNameCity(QStringLiteral("Istanbul"));
        ASSERT_GT(vm->results()->count(), 0);
        EXPECT_FALSE(vm->selectResult(0));
        const QString said = QString::fromUtf8(row.said);
        const auto drawn = [&] {
            for (QQuickItem *item : drawnItems(*m_window)) {
                if (item->inherits("QQuickText") && item->property("text").toString() == said)
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(Settle::until(drawn)) << "not drawn: " << said.toStdString();
        vm->dismissAlert();
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}
