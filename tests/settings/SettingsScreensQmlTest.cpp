#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "SettingsScreensFixture.h"
#include "Settle.h"
#include "settings/AdjustPrayerTimesViewModel.h"
#include "settings/PrayerTimesCalculationViewModel.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

// The screens drawn for real on a settings navigation: rows open their screens, the
// adjustment sheet saves, and leaving the adjustments screen re-arms.
namespace {

class SettingsScreensQmlTest : public SettingsScreensTest
{
protected:
    void SetUp() override
    {
        SettingsScreensTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        LanguageManager::instance()->apply(2);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    }
    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        SettingsScreensTest::TearDown();
    }

    void show(const char *screen)
    {
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral(R"(
import QtQuick
import QtQuick.Controls
import Tuvalek
Window {
    width: 390; height: 844; visible: true
    StackView { objectName: "navigation"; anchors.fill: parent; initialItem: %1 {} }
}
)").arg(QLatin1String(screen)).toUtf8(), QUrl(QStringLiteral("qrc:/settings-tests/Window.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        ASSERT_TRUE(m_window) << component.errorString().toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get(), Settle::kMsecs));
        m_navigation = m_window->findChild<QObject *>(QStringLiteral("navigation"));
    }

    // Items made by a Repeater are found through the visual tree.
    static QQuickItem *findItem(QQuickItem *root, const QString &name)
    {
        if (root->objectName() == name)
            return root;
        for (QQuickItem *child : root->childItems()) {
            if (QQuickItem *found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    void pop()
    {
        QQmlExpression pop(qmlContext(m_navigation), m_navigation, QStringLiteral("pop()"));
        pop.evaluate();
        // The screen has slid out.
        ASSERT_TRUE(Settle::still(*m_window));
    }

    void tap(const char *name)
    {
        // Followed by a guard through the waits, which run the event loop.
        const QPointer<QQuickItem> item = findItem(m_window->contentItem(), QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        // Where the click aims, once nothing slides and the clicks after a sheet that left
        // are taken again (a row that stays shut takes the click all the same).
        ASSERT_TRUE(Settle::still(*m_window, item));
        ASSERT_TRUE(Settle::inputTaken());
        ASSERT_TRUE(item) << name << " went while the clicks were held";
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
        // Sheets and pushed screens slide in and out.
        ASSERT_TRUE(Settle::still(*m_window));
    }

    int depth() const { return m_navigation->property("depth").toInt(); }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QObject *m_navigation = nullptr;
};

TEST_F(SettingsScreensQmlTest, CalculationRowsOpenTheirScreens)
{
    const struct { const char *row; } rows[] = {{"methodRow"}, {"asrRow"}, {"highLatitudeRow"}, {"adjustmentsRow"}};
    show("PrayerTimesCalculation");
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        tap(r.row);
        EXPECT_EQ(depth(), 2);
        pop();
        EXPECT_EQ(depth(), 1);
    }
    // With default settings on the method and Asr rows stay shut.
    store().setInt("default_settings_on_off", 1);
    processEvents();
    tap("methodRow");
    tap("asrRow");
    EXPECT_EQ(depth(), 1);
}

TEST_F(SettingsScreensQmlTest, AdjustmentSheetSavesAndLeavingRearms)
{
    store().setInt("enable_prayer_times_adjustment", 1);
    store().setString("prayer_time_asr", "15:40");
    show("AdjustPrayerTimes");
    EXPECT_FALSE(store().contains("permission_alert_setting_parameters"));

    tap("adjustRow_3");
    auto *sheet = m_window->findChild<ChangeTimesAdjustmentViewModel *>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->heading(), "Asr 15:40");
    tap("plusButton");
    tap("plusButton");
    const int rearmsBefore = RearmScheduler::instance().runCount();
    tap("saveButton");
    EXPECT_EQ(store().doubleValue("times_adjustment_Asr"), 2.0);
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    // The re-arm waits a moment for more changes (kDebounceMs); a busy machine may reach
    // these lines after it ran.
    EXPECT_TRUE(RearmScheduler::instance().isPending() || RearmScheduler::instance().runCount() > rearmsBefore)
        << "the save asked for no re-arm";
    ASSERT_NE(m_window->findChild<AdjustPrayerTimesViewModel *>(), nullptr) << "the taps closed the screen";
    EXPECT_EQ(m_window->findChild<AdjustPrayerTimesViewModel *>()->sheetPrayer(), "");

    store().setInt("save_alarm_state", 0);
    m_window.reset();  // the settings close with the screen shown
    EXPECT_EQ(store().intValue("save_alarm_state"), 1);
    EXPECT_EQ(center().removeAllCount(), 0);
    EXPECT_EQ(store().intValue("permission_auto_refresh_home_value"), 1);
}

// The automatic time format follows the computer's own setting, and both screens that
// show the choice say so in the words of each language; none speaks of a phone.
TEST_F(SettingsScreensQmlTest, TheAutomaticTimeFormatNamesTheSystemSettings)
{
    const struct { int language; const char *text; } rows[] = {
        {1, "\u062A\u0644\u0642\u0627\u0626\u064A (\u062D\u0633\u0628 \u0625\u0639\u062F\u0627\u062F\u0627\u062A \u0627\u0644\u0646\u0638\u0627\u0645)"},
        {2, "Automatic (based on system settings)"},
        {3, "Automatique (selon les r\u00E9glages du syst\u00E8me)"},
        {4, "Otomatis (sesuai pengaturan sistem)"},
        {5, "Otomatik (sistem ayarlar\u0131na g\u00F6re)"},
    };
    const QStringList phone = {"phone", "t\u00E9l\u00E9phone", "ponsel", "telefon", "\u0627\u0644\u0647\u0627\u062A\u0641"};
    store().setInt("time_format", 0);
    store().setString("time_format_value_msg", "AUTOMATIC_BASED_ON_PHONE_SETTINGS");
    for (const auto &row : rows) {
        LanguageManager::instance()->apply(row.language);
        const QString expected = QString::fromUtf8(row.text);
        EXPECT_EQ(qtTrId("AUTOMATIC_BASED_ON_PHONE_SETTINGS"), expected);
        for (const char *screen : {"TimeFormat", "TimeZoneDstSettings"}) {
            SCOPED_TRACE(testing::Message() << screen << " language " << row.language);
            show(screen);
            processEvents();
            QStringList shown;
            std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
                if (item->inherits("QQuickText") && item->isVisible())
                    shown << item->property("text").toString();
                for (QQuickItem *child : item->childItems())
                    walk(child);
            };
            walk(m_window->contentItem());
            EXPECT_TRUE(shown.contains(expected)) << shown.join(u'|').toStdString();
            for (const QString &text : shown) {
                for (const QString &word : phone)
                    EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive)) << text.toStdString();
            }
            m_window.reset();
        }
    }
    LanguageManager::instance()->apply(2);
}

} // namespace
