#include "AppQmlEngine.h"
#include "EngineTestPlaces.h"
#include "Settle.h"
#include "TuvalekTest.h"

#include "coordinators/HomeRefreshService.h"
#include "engine/hijri/HijriCorrection.h"
#include "screens/prayer_times/PrayerTimesViewModel.h"
#include "components/LanguageManager.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"

#include <functional>
#include <algorithm>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

// The tab and the athan sheets made in a window the way the application shows them:
// they must load and run without a single QML warning.
class PrayerTimesViewQmlTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        TuvalekTest::SetUp();
        registerApplicationFonts();
        NotificationCenter::setCurrent(&m_center);
        AudioPlayer::setCurrent(&m_player);
        kMakkah.store(store());
        clock().setNow(QDateTime(QDate(2026, 3, 13), QTime(11, 0), QTimeZone("UTC")));
        m_engine = makeAppQmlEngine(m_warnings);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(390, 844);
    }
    void TearDown() override
    {
        m_item.reset();
        m_window.reset();
        m_engine.reset();
        AudioPlayer::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }

    QQuickItem *show(const QString &type, int height = 844)
    {
        QQmlComponent component(m_engine.get());
        component.setData(("import QtQuick\nimport Tuvalek\n" + type + " { width: 390; height: " + QString::number(height)
                           + " }").toUtf8(),
                          QUrl(QStringLiteral("qrc:/prayer-times-tests/Sample.qml")));
        m_item.reset(component.create());
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        auto *item = qobject_cast<QQuickItem *>(m_item.get());
        if (item)
            item->setParentItem(m_window->contentItem());
        settle();
        return item;
    }

    // The queued work done; in a window shown, the page also laid out and at rest.
    void settle()
    {
        Settle::events();
        if (!m_window->isVisible())
            return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), Settle::kMsecs));
        EXPECT_TRUE(Settle::still(*m_window)) << "the page never came to rest";
    }

    static QStringList texts(QQuickItem *item)
    {
        QStringList list;
        if (item->metaObject()->indexOfProperty("text") >= 0 && item->isVisible())
            list << item->property("text").toString();
        for (QQuickItem *child : item->childItems())
            list << texts(child);
        return list;
    }

    // The item named `name` under `item`, wherever a loader put it.
    static QQuickItem *named(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems()) {
            if (QQuickItem *found = named(child, name))
                return found;
        }
        return nullptr;
    }

    static QPoint centreOf(const QQuickItem *item) { return Settle::centreOf(item); }

    // Clicks right after the panel was closed with one are dropped as that click's
    // second: the next test's click comes as a new one.
    static void pastTheClosingClick() { EXPECT_TRUE(Settle::inputTaken()); }

    // A click at a hand's pace: what it does is done, nothing waits for the page to rest.
    void click(const QPoint &at)
    {
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, at);
        Settle::events();
    }

    FakeNotificationCenter m_center;
    FakeAudioPlayer m_player;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QObject> m_item;
    QStringList m_warnings;
};

TEST_F(PrayerTimesViewQmlTest, TabShowsTheSixTimesAndTheCountdownAtOnce)
{
    QQuickItem *item = show(QStringLiteral("PrayerTimesView"));
    ASSERT_TRUE(item) << m_warnings.join(u'\n').toStdString();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
    const QStringList shown = texts(item);
    EXPECT_TRUE(shown.contains(QStringLiteral("Jumu'ah"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Makkah"))) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("-"))) << shown.join(u'|').toStdString();
    // 14:00 in Makkah: Asr is next, counted down in h:mm:ss.
    bool countdown = false;
    for (const QString &t : shown)
        countdown = countdown || QRegularExpression(QStringLiteral("^\\d+:\\d\\d:\\d\\d$")).match(t).hasMatch();
    EXPECT_TRUE(countdown) << shown.join(u'|').toStdString();
}

// A real click on the date text opens the Hijri correction panel: the page-wide handler
// that closes the panel on a tap elsewhere sees the same click and used to close it at
// once. A click outside the panel's card then closes it. In English and in Arabic.
TEST_F(PrayerTimesViewQmlTest, ClickOnTheDateOpensTheHijriPanel)
{
    for (int language : {2, 1}) {
        SCOPED_TRACE(language);
        pastTheClosingClick();
        AppLanguage::setAppLanguageIndex(language);
        m_window->show();
        QQuickItem *item = show(QStringLiteral("PrayerTimesView"));
        ASSERT_TRUE(item) << m_warnings.join(u'\n').toStdString();
        QQuickItem *date = item->findChild<QQuickItem *>(QStringLiteral("dateText"));
        ASSERT_NE(date, nullptr);
        ASSERT_GT(date->width(), 0);
        const QPoint centre = date->mapToScene(QPointF(date->width() / 2, date->height() / 2)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
        Settle::events();
        EXPECT_TRUE(item->property("hijriPanelShown").toBool());
        EXPECT_EQ(store().intValue(QStringLiteral("adjust_hijiri_display_prayer_list")), 1);

        // Above the panel's card, which lies at the foot of the page.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(195, 40));
        Settle::events();
        EXPECT_FALSE(item->property("hijriPanelShown").toBool());
        EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
        m_item.reset();
    }
    AppLanguage::setAppLanguageIndex(0);
}

// The words of the dates (the month names) stand on the baseline of the digits beside
// them, in the header and in the Hijri correction panel opened with a click on the date:
// Arabic letters reach higher than the digits, and a row that lined its labels up by
// their tops set the month names lower than the day and the year.
TEST_F(PrayerTimesViewQmlTest, DateWordsStandOnTheBaselineOfTheirDigits)
{
    static const QRegularExpression arabicLetters(QStringLiteral("[\u0600-\u06FF]"));
    for (int language : {2, 1}) {
        SCOPED_TRACE(testing::Message() << "language " << language);
        LanguageManager::instance()->apply(language);
        store().setInt(QStringLiteral("language_index"), language);
        m_window->show();
        QQuickItem *item = show(QStringLiteral("PrayerTimesView"));
        ASSERT_TRUE(item) << m_warnings.join(u'\n').toStdString();
        QQuickItem *date = named(item, QStringLiteral("dateText"));
        ASSERT_NE(date, nullptr);
        click(centreOf(date));
        ASSERT_TRUE(item->property("hijriPanelShown").toBool());
        // The panel laid out where its lines are measured.
        settle();
        for (const char *line : {"hijriDateLine", "gregorianDateLine", "todayDateLine", "correctedDateLine"}) {
            SCOPED_TRACE(line);
            QQuickItem *row = named(item, QString::fromLatin1(line));
            ASSERT_NE(row, nullptr);
            QList<QQuickItem *> words;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
                if (at->isVisible() && at->inherits("QQuickText") && !at->property("text").toString().isEmpty())
                    words << at;
                for (QQuickItem *child : at->childItems())
                    walk(child);
            };
            walk(row);
            ASSERT_GE(words.size(), 3);
            QStringList shown;
            bool anyArabic = false;
            for (QQuickItem *word : words) {
                shown << word->property("text").toString();
                anyArabic = anyArabic || arabicLetters.match(shown.last()).hasMatch();
            }
            EXPECT_EQ(anyArabic, language == 1) << shown.join(u'|').toStdString();
            const auto baseline = [](QQuickItem *text) { return text->mapToScene(QPointF(0, text->baselineOffset())).y(); };
            for (QQuickItem *word : words)
                EXPECT_NEAR(baseline(word), baseline(words.first()), 1.0) << shown.join(u'|').toStdString();
        }
        EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
        m_item.reset();
    }
    LanguageManager::instance()->apply(2);
    AppLanguage::setAppLanguageIndex(0);
}

// Each press on the Hijri correction panel's buttons moves the date at once, in the panel
// and in the header above it, and the panel stays for the next press: the page-wide
// handler that closes the panel on a click elsewhere took the clicks on its buttons too.
// Only a click above the card closes it, and the tab then recomputes the day and asks
// for the notifications to be re-armed with the new correction. In English and Arabic,
// in a tall window and in one 580 px tall.
TEST_F(PrayerTimesViewQmlTest, HijriPanelStaysThroughItsPressesAndRecomputesWhenClosed)
{
    const auto plus1 = HijriCorrection::textsFor(clock().now(), 1);
    const auto plus2 = HijriCorrection::textsFor(clock().now(), 2);
    ASSERT_TRUE(plus1 && plus2);
    // The screen's refreshes, followed: the week's save that the panel's close asks for
    // sets "save_alarm_state" back to 0 kSaveDelayMs later, which a busy machine may reach
    // before the test looks.
    HomeRefreshService home(nullptr);
    HomeRefreshService::setInstance(&home);
    const auto uninstall = qScopeGuard([] { HomeRefreshService::setInstance(nullptr); });
    int weekSaves = 0;
    QObject::connect(&home, &HomeRefreshService::weekSaved, &home, [&weekSaves] { ++weekSaves; });
    for (int language : {2, 1}) {
        for (int height : {844, 580}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", height " << height);
            pastTheClosingClick();
            AppLanguage::setAppLanguageIndex(language);
            store().setInt(QStringLiteral("value_day_hijri"), 0);
            store().setInt(QStringLiteral("save_alarm_state"), 0);
            m_window->resize(390, height);
            m_window->show();
            QQuickItem *item = show(QStringLiteral("PrayerTimesView"), height);
            ASSERT_TRUE(item) << m_warnings.join(u'\n').toStdString();
            // The header's date is read after each click: a fault that rebuilt the header
            // fails the test at the guard instead of reading what was freed.
            const QPointer<QQuickItem> date = named(item, QStringLiteral("dateText"));
            ASSERT_TRUE(date);
            click(centreOf(date));
            ASSERT_TRUE(item->property("hijriPanelShown").toBool());
            // The panel laid out where its buttons are clicked.
            settle();
            QQuickItem *add = named(item, QStringLiteral("hijriPanelAdd"));
            ASSERT_TRUE(add && named(item, QStringLiteral("hijriPanelMinus")));
            ASSERT_LE(add->mapToScene(QPointF(0, add->height())).y(), height);
            // The panel's loader frees its buttons with it, should a click close it: each is
            // found, and its point read, before the clicks on it.
            const QPoint onAdd = centreOf(add);
            const int counter = store().intValue(QStringLiteral("permission_auto_refresh_home_value"));

            // Two quick clicks, as a hand gives them.
            click(onAdd);
            click(onAdd);
            EXPECT_EQ(store().intValue(QStringLiteral("value_day_hijri")), 2);
            ASSERT_TRUE(date) << "the header's date went with the clicks on the panel";
            EXPECT_EQ(date->property("dayHijriC").toString(), plus2->day);
            ASSERT_TRUE(item->property("hijriPanelShown").toBool());
            // Found again after the clicks, which may have freed the panel's buttons.
            QQuickItem *minus = named(item, QStringLiteral("hijriPanelMinus"));
            ASSERT_NE(minus, nullptr) << "the panel's minus button went with the clicks on its plus";
            click(centreOf(minus));
            EXPECT_EQ(store().intValue(QStringLiteral("value_day_hijri")), 1);
            ASSERT_TRUE(date) << "the header's date went with the click on the panel";
            EXPECT_EQ(date->property("dayHijriC").toString(), plus1->day);
            ASSERT_TRUE(item->property("hijriPanelShown").toBool());
            // Nothing is recomputed nor re-armed while the panel stays.
            EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), counter);
            EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), 0);

            // Above the card.
            const int savesBefore = weekSaves;
            click(QPoint(195, 40));
            EXPECT_FALSE(item->property("hijriPanelShown").toBool());
            EXPECT_EQ(store().intValue(QStringLiteral("permission_auto_refresh_home_value")), counter + 1);
            EXPECT_TRUE(store().intValue(QStringLiteral("save_alarm_state")) == 1 || weekSaves > savesBefore)
                << "the close asked for no re-arm of the week";
            EXPECT_FALSE(store().boolValue(QStringLiteral("is_changed_date_hijri_clicked")));
            EXPECT_EQ(store().intValue(QStringLiteral("value_day_hijri")), 1);
            ASSERT_TRUE(date) << "the header's date went as the panel closed";
            EXPECT_EQ(date->property("dayHijriC").toString(), plus1->day);
            EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
            m_item.reset();
        }
    }
    AppLanguage::setAppLanguageIndex(0);
}

// In 12-hour form the times differ in width ("5:05 AM", "12:24 PM"); the names still stand
// in one column, from the leading edge: the left in English, the right in Arabic. So they
// do on the next day, reached by a real click on the day arrow, and in a low window.
TEST_F(PrayerTimesViewQmlTest, NamesLineUpWhateverTheWidthOfTheTimes)
{
    store().setString(QStringLiteral("time_format_value"), QStringLiteral("TIME_12"));
    // The time and the name drawn in each row of the list: the texts of the rows that
    // read as a 12-hour time and as a prayer's name.
    static const QRegularExpression clock(QStringLiteral("^\\d{1,2}:\\d\\d (AM|PM|\u0635|\u0645)$"));
    const auto rowTexts = [](QQuickItem *root, bool wantTimes) {
        QStringList names;
        for (const char *id : {"Fajr", "Sunrise", "Dhuhr", "Jumu'ah", "Asr", "Maghrib", "Ishaa"})
            names << qtTrId(id);
        QList<QQuickItem *> found;
        std::function<void(QQuickItem *, bool)> walk = [&](QQuickItem *item, bool inRow) {
            inRow = inRow || QString::fromLatin1(item->metaObject()->className()).startsWith(u"PrayerListRow");
            if (inRow && item->isVisible() && item->inherits("QQuickText")) {
                const QString text = item->property("text").toString();
                if (wantTimes ? clock.match(text).hasMatch() : names.contains(text))
                    found << item;
            }
            for (QQuickItem *child : item->childItems())
                walk(child, inRow);
        };
        walk(root, false);
        return found;
    };
    for (int height : {844, 580}) {
        for (int language : {2, 1}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << height << " px");
            LanguageManager::instance()->apply(language);
            store().setInt(QStringLiteral("language_index"), language);
            m_window->resize(390, height);
            m_window->show();
            QQuickItem *item = show(QStringLiteral("PrayerTimesView"));
            ASSERT_TRUE(item) << m_warnings.join(u'\n').toStdString();
            item->setHeight(height);
            for (int page = 0; page < 2; ++page) {
                SCOPED_TRACE(page);
                settle();
                const QList<QQuickItem *> times = rowTexts(item, true);
                const QList<QQuickItem *> names = rowTexts(item, false);
                ASSERT_EQ(times.size(), 6);
                ASSERT_EQ(names.size(), 6);
                QStringList shown;
                double narrowest = 1e9, widest = 0;
                for (QQuickItem *time : times) {
                    shown << time->property("text").toString();
                    narrowest = std::min(narrowest, time->implicitWidth());
                    widest = std::max(widest, time->implicitWidth());
                }
                EXPECT_GT(widest - narrowest, 3.0) << "times of one width prove nothing: " << shown.join(u'|').toStdString();
                const auto leadingEdge = [language](QQuickItem *label) {
                    const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
                    return language == 1 ? box.right() : box.left();
                };
                for (QQuickItem *name : names)
                    EXPECT_NEAR(leadingEdge(name), leadingEdge(names.first()), 0.5)
                        << name->property("text").toString().toStdString() << " beside " << shown.join(u'|').toStdString();
                // Every name past every time.
                for (QQuickItem *time : times) {
                    const QRectF box = time->mapRectToScene(QRectF(0, 0, time->width(), time->height()));
                    if (language == 1)
                        EXPECT_GT(box.left(), leadingEdge(names.first()));
                    else
                        EXPECT_LT(box.right(), leadingEdge(names.first()));
                }
                if (page == 0) {
                    QQuickItem *arrow = nullptr;
                    for (QQuickItem *candidate : item->findChildren<QQuickItem *>()) {
                        if (QString::fromLatin1(candidate->metaObject()->className()).startsWith(u"ArrowRightBlueComp"))
                            arrow = candidate;
                    }
                    ASSERT_NE(arrow, nullptr);
                    ASSERT_TRUE(Settle::clickable(*m_window, arrow));
                    QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                                      arrow->mapToScene(QPointF(arrow->width() / 2, arrow->height() / 2)).toPoint());
                    // The new day slides in (the next page's settle() waits until it has).
                    Settle::events();
                    auto *vm = item->findChild<PrayerTimesViewModel *>();
                    ASSERT_NE(vm, nullptr);
                    EXPECT_TRUE(vm->isClickedInArrow()) << "the next day is shown";
                }
            }
            EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
            m_item.reset();
        }
    }
    LanguageManager::instance()->apply(2);
    AppLanguage::setAppLanguageIndex(0);
}

TEST_F(PrayerTimesViewQmlTest, AthanSheetAndPickerLoadCleanly)
{
    store().setString(QStringLiteral("fajr_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_fajr"), QStringLiteral("1_Athan Makkah.m4a"));
    QQuickItem *sheet = show(QStringLiteral("VolumeSettings"));
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
    EXPECT_TRUE(texts(sheet).contains(QStringLiteral("Tuvalek Athan - Athan Makkah"))) << texts(sheet).join(u'|').toStdString();

    store().setString(QStringLiteral("save_prayer_name_selected"), QStringLiteral("Fajr"));
    QQuickItem *picker = show(QStringLiteral("ChooseAthan"));
    ASSERT_TRUE(picker);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
    EXPECT_TRUE(texts(picker).contains(QStringLiteral("Athan Makkah")));
    EXPECT_EQ(m_player.requested().value(0), QStringLiteral("1_Athan Makkah.m4a"));
    m_item.reset();
    EXPECT_FALSE(m_player.isPlaying());
}

} // namespace
