#include "CapturedLog.h"
#include "LocationScreensFixture.h"
#include "Settle.h"

#include "location/AutomaticLocationPanelViewModel.h"
#include "location/ButtonLocationManuallyAndAutomaticallyViewModel.h"
#include "location/ChooseYourTimezoneViewModel.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "location/TimeZoneDstSettingsViewModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <atomic>
#include <functional>
#include <tuple>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The screens drawn for real (offscreen), the way the shell presents them.
class LocationScreensQmlTest : public LocationScreensTest
{
protected:
    void SetUp() override
    {
        LocationScreensTest::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        LanguageManager::instance()->apply(2);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        QObject::connect(m_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                m_warnings << e.toString();
        });
    }

    void TearDown() override
    {
        m_window.reset();
        m_engine.reset();
        LocationScreensTest::TearDown();
    }

    QQuickWindow *show(const QByteArray &body)
    {
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Tuvalek\n"
                          "ApplicationWindow { width: 390; height: 844; visible: true\n" + body + "\n}",
                          QUrl(u"qrc:/location-screens-tests/Window.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        return m_window.get();
    }

    // Runs the event loop (screens that closed are deleted later, as it goes) until
    // `condition` holds, within the bound a loaded machine meets.
    static bool waitFor(const std::function<bool()> &condition) { return Settle::until(condition); }

    template <typename T>
    T *find() const
    {
        return m_window ? m_window->findChild<T *>() : nullptr;
    }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

} // namespace

// The place line opens the location screen over the whole window; the screen closes
// itself and the line is ready to open it again.
TEST_F(LocationScreensQmlTest, ThePlaceLinePresentsTheLocationScreen)
{
    store().setString(u"image_position"_s, u"baseline_push_pin"_s);
    ASSERT_NE(show(R"(ButtonLocationManuallyAndAutomatically {
        anchors.centerIn: parent
        imagePostion: "baseline_push_pin"; yourPositionCity: "Paris"; checkMsgLocation: "not"
        foregroundColor: "#000000"
    })"), nullptr);
    auto *line = find<ButtonLocationManuallyAndAutomaticallyViewModel>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->note(), u"LOCATION_CHOSEN_MANUALLY"_s);

    line->open();
    ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
    find<LocationManuallyAndAutomaticallyViewModel>()->close();
    ASSERT_TRUE(waitFor([&] { return !line->isClicked(); }));
    EXPECT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() == nullptr; }));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// Pushed onto a navigation stack, the time-zone screen shows the stored mode and goes
// back by popping itself; the list chooser stands on its own as well.
TEST_F(LocationScreensQmlTest, TheTimeZoneScreensLoadAndGoBack)
{
    store().setString(u"utc_Offset_auto"_s, u"OFF"_s);
    store().setInt(u"frist_click_manual_time_zone"_s, 1);
    store().setDouble(u"utc_offset"_s, 3.0);
    ASSERT_NE(show(R"(StackView {
        objectName: "host"
        anchors.fill: parent
        initialItem: Item {}
        Component { id: timeZone; TimeZoneDstSettings {} }
        Component.onCompleted: push(timeZone)
    })"), nullptr);
    processEvents();
    auto *host = m_window->findChild<QQuickItem *>(u"host"_s);
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(waitFor([&] { return find<TimeZoneDstSettingsViewModel>() != nullptr; }));
    TimeZoneDstSettingsViewModel *vm = find<TimeZoneDstSettingsViewModel>();
    EXPECT_TRUE(vm->isSelectedManualSettings());
    EXPECT_EQ(vm->currentTimeOffset(), u"UTC+3"_s);
    EXPECT_EQ(host->property("depth").toInt(), 2);

    QQuickItem *screen = qvariant_cast<QQuickItem *>(host->property("currentItem"));
    ASSERT_NE(screen, nullptr);
    QMetaObject::invokeMethod(screen, "goBack");
    EXPECT_TRUE(waitFor([&] { return host->property("depth").toInt() == 1; }));
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

TEST_F(LocationScreensQmlTest, TheListChooserTicksTheStoredOffset)
{
    store().setString(u"manual_time_zone_string"_s, u"UTC+05:30"_s);
    ASSERT_NE(show("ChooseYourTimezone { anchors.fill: parent }"), nullptr);
    ASSERT_TRUE(waitFor([&] { return find<ChooseYourTimezoneViewModel>() != nullptr; }));
    ChooseYourTimezoneViewModel *vm = find<ChooseYourTimezoneViewModel>();
    EXPECT_EQ(vm->isSelected(), u"UTC+05:30"_s);
    EXPECT_EQ(vm->linesTimezone()->rowCount(), 38);
    processEvents();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// A real click on the automatic panel, in English and in Arabic: without a position it
// puts the cursor in the search field and writes nothing; with one it saves the device's
// place and the screen closes.
TEST_F(LocationScreensQmlTest, TheAutomaticPanelTakesAClick)
{
    const struct { const char *name; int language; bool position; } cases[] = {
        {"no position, English", 2, false},
        {"no position, Arabic", 1, false},
        {"position, English", 2, true},
        {"position, Arabic", 1, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        store().setBool(u"network_device"_s, true);
        store().remove(u"location_automatically_manually"_s);
        LanguageManager::instance()->apply(c.language);
        grantWithFix(48.85341, 2.3488);
        if (!c.position)
            source().setLastKnownPosition(std::nullopt);
        answer({placemarkOf(u"Paris"_s, u"France"_s)});
        ASSERT_NE(show(R"(LocationManuallyAndAutomaticallyView {
            objectName: "screen"
            anchors.fill: parent
            property int dismissals: 0
            onDismissRequested: dismissals++
        })"), nullptr);
        ASSERT_TRUE(waitFor([&] { return find<AutomaticLocationPanelViewModel>() != nullptr; }));
        AutomaticLocationPanelViewModel *panel = find<AutomaticLocationPanelViewModel>();
        if (!c.position)
            source().fail(u"No position source is available."_s);
        ASSERT_TRUE(waitFor([&] {
            return c.position ? panel->cityNameLocation() == u"Paris"_s
                              : panel->automaticPanel() == AutomaticLocationPanelViewModel::NoFix;
        }));

        QQuickItem *screen = m_window->findChild<QQuickItem *>(u"screen"_s);
        QQuickItem *button = nullptr;
        QQuickItem *field = nullptr;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"AutomaticLocationPanel_"_s))
                button = item;
            if (item->inherits("QQuickTextArea"))
                field = item;
        }
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(waitFor([&] { return button->height() > 8 && button->isEnabled(); }));
        ASSERT_TRUE(Settle::clickable(*m_window, button));
        EXPECT_FALSE(field->hasActiveFocus());

        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre);
        processEvents();

        if (c.position) {
            EXPECT_TRUE(waitFor([&] { return screen->property("dismissals").toInt() == 1; }));
            EXPECT_EQ(store().string(u"location_automatically_manually"_s), u"Automatically"_s);
            EXPECT_EQ(store().doubleValue(u"latitude"_s), 48.85341);
        } else {
            EXPECT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
            EXPECT_EQ(screen->property("dismissals").toInt(), 0);
            EXPECT_FALSE(store().contains(u"location_automatically_manually"_s));
        }
        m_window.reset();
        source().setLastKnownPosition(std::nullopt);
    }
    LanguageManager::instance()->apply(2);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// While nobody has answered for location access, the screen asks first, over everything
// it shows, in a window 580 px tall and in either direction; nothing is looked up before
// the answer, and "Don't allow", clicked, puts the cursor in the search field.
TEST_F(LocationScreensQmlTest, ThePositionQuestionComesOverTheScreenBeforeAnyLookup)
{
    for (const int language : {2, 1}) {
        SCOPED_TRACE(language);
        store().setBool(u"network_device"_s, true);
        store().remove(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey));
        LanguageManager::instance()->apply(language);
        const int lookups = source().requestCount() + source().startCount();
        ASSERT_NE(show(R"(LocationManuallyAndAutomaticallyView { anchors.fill: parent })"), nullptr);
        m_window->resize(390, 580);
        QQuickItem *question = nullptr;
        ASSERT_TRUE(waitFor([&] {
            question = m_window->findChild<QQuickItem *>(u"positionQuestion"_s);
            return question && question->isVisible();
        }));
        // The question has come to rest where it is measured.
        ASSERT_TRUE(Settle::still(*m_window));
        QQuickItem *box = question->findChild<QQuickItem *>(u"alertBox"_s);
        ASSERT_NE(box, nullptr);
        const QRectF shown = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        EXPECT_TRUE(QRectF(0, 0, 390, 580).contains(shown)) << "within the window";
        QQuickItem *dontAllow = nullptr;
        QQuickItem *field = nullptr;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (item->property("label").toString() == u"DONT_ALLOW"_s && question->isAncestorOf(item))
                dontAllow = item;
            if (item->inherits("QQuickTextArea"))
                field = item;
        }
        ASSERT_NE(dontAllow, nullptr);
        ASSERT_NE(field, nullptr);
        settle();
        EXPECT_EQ(source().requestCount() + source().startCount(), lookups);
        EXPECT_FALSE(store().contains(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey)));

        // Clicks on the screen beneath reach nothing while it asks.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                          field->mapToScene(QPointF(field->width() / 2, field->height() / 2)).toPoint());
        processEvents();
        EXPECT_FALSE(field->hasActiveFocus());
        EXPECT_TRUE(question->isVisible());

        ASSERT_TRUE(Settle::clickable(*m_window, dontAllow));
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                          dontAllow->mapToScene(QPointF(dontAllow->width() / 2, dontAllow->height() / 2)).toPoint());
        EXPECT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
        EXPECT_EQ(store().intValue(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey)),
                  int(DeviceLocationManager::Authorization::Denied));
        EXPECT_EQ(source().requestCount() + source().startCount(), lookups);
        EXPECT_EQ(find<AutomaticLocationPanelViewModel>()->automaticPanel(), AutomaticLocationPanelViewModel::AccessDenied);
        m_window.reset();
    }
    LanguageManager::instance()->apply(2);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// Makes what the engine makes over several frames (the rows of a list below its screen)
// only when let on, and stops as soon as `stopWhen` holds while something is being made.
namespace {

class IncubationHeldBack : public QQmlIncubationController
{
public:
    std::function<bool()> stopWhen;

    void letOn()
    {
        m_going = true;
        incubateWhile(&m_going);
    }
    bool stopped() { return incubatingObjectCount() > 0 && stopWhen && stopWhen(); }

protected:
    void incubatingObjectCountChanged(int) override
    {
        if (stopped())
            m_going = false;
    }

private:
    std::atomic<bool> m_going{false};
};

} // namespace

// The first search typed in the location screen, key by key: the list follows each key
// and nothing is printed on the console. Each key replaces the list. A key that came
// while the list was still making a row below the screen (the application's engine makes
// such rows over several frames) had Qt's list view cancel that row by its old place and
// print "DelegateModel::cancel: index out range 15 15" when the new list was shorter:
// "Kara" finds hundreds of cities, "Karac" fifteen. Here the last key comes while the
// row past the fifteenth is being made, if the list makes rows ahead at all.
TEST_F(LocationScreensQmlTest, TheFirstSearchPrintsNothing)
{
    for (const auto &[word, lastKey, found] : {std::tuple{"Kara", 'c', 15}, std::tuple{"Shang", 'h', 15}}) {
        SCOPED_TRACE(word);
        ASSERT_NE(show(R"(LocationManuallyAndAutomaticallyView { anchors.fill: parent })"), nullptr);
        IncubationHeldBack incubation;
        m_engine->setIncubationController(&incubation);
        ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
        QQuickItem *field = nullptr;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickTextArea"))
                field = item;
        }
        ASSERT_NE(field, nullptr);
        // What the screen's start queued (the network state it reports) is done before
        // the keys, whose lines alone are read.
        Settle::events();
        field->forceActiveFocus();
        captureLog();
        for (const char *key = word; *key; ++key)
            QTest::keyClick(m_window.get(), *key);
        incubation.stopWhen = [this, rows = found] {
            for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
                if (item->inherits("QQuickListView") && item->property("count").toInt() > rows)
                    return qvariant_cast<QQuickItem *>(item->property("contentItem"))->childItems().size() > rows;
            }
            return false;
        };
        // The list asks for its rows ahead a frame after it was filled, one at a time: thirty
        // drawn frames, however long a loaded machine takes to draw them.
        for (int frame = 0; frame < 30 && !incubation.stopped(); ++frame) {
            incubation.letOn();
            if (!incubation.stopped())
                Settle::nextFrame(*m_window);
        }
        QTest::keyClick(m_window.get(), lastKey);
        incubation.stopWhen = nullptr;
        incubation.letOn();
        processEvents();
        EXPECT_EQ(capturedLog(), "");
        EXPECT_EQ(find<LocationManuallyAndAutomaticallyViewModel>()->cities()->count(), found);
        m_window.reset();
        m_engine->setIncubationController(nullptr);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}
