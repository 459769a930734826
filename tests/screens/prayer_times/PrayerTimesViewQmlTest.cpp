#include "AppQmlEngine.h"
#include "EngineTestPlaces.h"
#include "TuvalekTest.h"

#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"
#include "shell/components/AppLanguage.h"
#include "shell/components/FontMap.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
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

    QQuickItem *show(const QString &type)
    {
        QQmlComponent component(m_engine.get());
        component.setData(("import QtQuick\nimport Tuvalek\n" + type + " { width: 390; height: 844 }").toUtf8(),
                          QUrl(QStringLiteral("qrc:/prayer-times-tests/Sample.qml")));
        m_item.reset(component.create());
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        auto *item = qobject_cast<QQuickItem *>(m_item.get());
        if (item)
            item->setParentItem(m_window->contentItem());
        for (int i = 0; i < 5; ++i)
            processEvents();
        return item;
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
        AppLanguage::setAppLanguageIndex(language);
        m_window->show();
        QQuickItem *item = show(QStringLiteral("PrayerTimesView"));
        ASSERT_TRUE(item) << m_warnings.join(u'\n').toStdString();
        QQuickItem *date = item->findChild<QQuickItem *>(QStringLiteral("dateText"));
        ASSERT_NE(date, nullptr);
        ASSERT_GT(date->width(), 0);
        const QPoint centre = date->mapToScene(QPointF(date->width() / 2, date->height() / 2)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre);
        for (int i = 0; i < 5; ++i)
            processEvents();
        EXPECT_TRUE(item->property("hijriPanelShown").toBool());
        EXPECT_EQ(store().intValue(QStringLiteral("adjust_hijiri_display_prayer_list")), 1);

        // Above the panel's card, which lies at the foot of the page.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(195, 40));
        for (int i = 0; i < 5; ++i)
            processEvents();
        EXPECT_FALSE(item->property("hijriPanelShown").toBool());
        EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
        m_item.reset();
    }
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
