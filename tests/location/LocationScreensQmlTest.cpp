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
    // The line stays while the screen it opened comes and goes; a fault that freed it
    // fails the test rather than reading it.
    const QPointer<ButtonLocationManuallyAndAutomaticallyViewModel> line
        = find<ButtonLocationManuallyAndAutomaticallyViewModel>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->note(), u"LOCATION_CHOSEN_MANUALLY"_s);

    line->open();
    ASSERT_TRUE(waitFor([&] { return find<LocationManuallyAndAutomaticallyViewModel>() != nullptr; }));
    find<LocationManuallyAndAutomaticallyViewModel>()->close();
    ASSERT_TRUE(waitFor([&] { return !line || !line->isClicked(); }));
    ASSERT_TRUE(line) << "the place line went with the screen";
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
    const QPointer<QQuickItem> host = m_window->findChild<QQuickItem *>(u"host"_s);
    ASSERT_TRUE(host);
    ASSERT_TRUE(waitFor([&] { return find<TimeZoneDstSettingsViewModel>() != nullptr; }));
    TimeZoneDstSettingsViewModel *vm = find<TimeZoneDstSettingsViewModel>();
    EXPECT_TRUE(vm->isSelectedManualSettings());
    EXPECT_EQ(vm->currentTimeOffset(), u"UTC+3"_s);
    ASSERT_TRUE(host) << "the stack went while the screen was pushed";
    EXPECT_EQ(host->property("depth").toInt(), 2);

    QQuickItem *screen = qvariant_cast<QQuickItem *>(host->property("currentItem"));
    ASSERT_NE(screen, nullptr);
    QMetaObject::invokeMethod(screen, "goBack");
    EXPECT_TRUE(waitFor([&] { return !host || host->property("depth").toInt() == 1; }));
    EXPECT_TRUE(host) << "the stack went with the screen it popped";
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
        const QPointer<AutomaticLocationPanelViewModel> panel = find<AutomaticLocationPanelViewModel>();
        if (!c.position)
            source().fail(u"No position source is available."_s);
        ASSERT_TRUE(waitFor([&] {
            return !panel
                || (c.position ? panel->cityNameLocation() == u"Paris"_s
                               : panel->automaticPanel() == AutomaticLocationPanelViewModel::NoFix);
        }));
        ASSERT_TRUE(panel) << "the automatic panel went before the position's answer";

        // Each followed by a guard across the waits and the click below.
        const QPointer<QQuickItem> screen = m_window->findChild<QQuickItem *>(u"screen"_s);
        QPointer<QQuickItem> button;
        QPointer<QQuickItem> field;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"AutomaticLocationPanel_"_s))
                button = item;
            if (item->inherits("QQuickTextArea"))
                field = item;
        }
        ASSERT_TRUE(screen);
        ASSERT_TRUE(button);
        ASSERT_TRUE(field);
        ASSERT_TRUE(waitFor([&] { return !button || (button->height() > 8 && button->isEnabled()); }));
        ASSERT_TRUE(Settle::clickable(*m_window, button)) << "the panel's button never took clicks, or went";
        ASSERT_TRUE(field) << "the search field went";
        EXPECT_FALSE(field->hasActiveFocus());

        const QPoint centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centre);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centre);
        processEvents();

        if (c.position) {
            EXPECT_TRUE(waitFor([&] { return !screen || screen->property("dismissals").toInt() == 1; }));
            ASSERT_TRUE(screen) << "the screen went before it asked to be dismissed";
            EXPECT_EQ(store().string(u"location_automatically_manually"_s), u"Automatically"_s);
            EXPECT_EQ(store().doubleValue(u"latitude"_s), 48.85341);
        } else {
            EXPECT_TRUE(waitFor([&] { return !field || field->hasActiveFocus(); }));
            ASSERT_TRUE(field && screen) << "the search field or its screen went with the click";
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
        // Each followed by a guard: the waits and clicks below run the event loop, and the
        // question goes once answered.
        QPointer<QQuickItem> question;
        ASSERT_TRUE(waitFor([&] {
            question = m_window->findChild<QQuickItem *>(u"positionQuestion"_s);
            return question && question->isVisible();
        }));
        // The question has come to rest where it is measured.
        ASSERT_TRUE(Settle::still(*m_window));
        ASSERT_TRUE(question) << "the question went before it came to rest";
        QQuickItem *box = question->findChild<QQuickItem *>(u"alertBox"_s);
        ASSERT_NE(box, nullptr);
        const QRectF shown = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        EXPECT_TRUE(QRectF(0, 0, 390, 580).contains(shown)) << "within the window";
        QPointer<QQuickItem> dontAllow;
        QPointer<QQuickItem> field;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (item->property("label").toString() == u"DONT_ALLOW"_s && question->isAncestorOf(item))
                dontAllow = item;
            if (item->inherits("QQuickTextArea"))
                field = item;
        }
        ASSERT_TRUE(dontAllow);
        ASSERT_TRUE(field);
        settle();
        EXPECT_EQ(source().requestCount() + source().startCount(), lookups);
        EXPECT_FALSE(store().contains(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey)));

        // Clicks on the screen beneath reach nothing while it asks.
        ASSERT_TRUE(field) << "the search field went while the screen settled";
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, Settle::centreOf(field));
        processEvents();
        ASSERT_TRUE(field && question) << "the click beneath the question freed the field or the question";
        EXPECT_FALSE(field->hasActiveFocus());
        EXPECT_TRUE(question->isVisible());

        ASSERT_TRUE(Settle::clickable(*m_window, dontAllow)) << "\"Don't allow\" never took clicks, or went";
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, Settle::centreOf(dontAllow));
        EXPECT_TRUE(waitFor([&] { return !field || field->hasActiveFocus(); }));
        EXPECT_TRUE(field) << "the search field went with the answer";
        EXPECT_EQ(store().intValue(QString::fromLatin1(DeviceLocationManager::kAuthorizationKey)),
                  int(DeviceLocationManager::Authorization::Denied));
        EXPECT_EQ(source().requestCount() + source().startCount(), lookups);
        AutomaticLocationPanelViewModel *panel = find<AutomaticLocationPanelViewModel>();
        ASSERT_NE(panel, nullptr) << "the automatic panel went with the answer";
        EXPECT_EQ(panel->automaticPanel(), AutomaticLocationPanelViewModel::AccessDenied);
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
        QPointer<QQuickItem> field;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickTextArea"))
                field = item;
        }
        ASSERT_TRUE(field);
        // What the screen's start queued (the network state it reports) is done before
        // the keys, whose lines alone are read.
        Settle::events();
        ASSERT_TRUE(field) << "the search field went as the screen started";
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
        LocationManuallyAndAutomaticallyViewModel *screen = find<LocationManuallyAndAutomaticallyViewModel>();
        ASSERT_NE(screen, nullptr) << "the screen went with the last key";
        EXPECT_EQ(screen->cities()->count(), found);
        m_window.reset();
        m_engine->setIncubationController(nullptr);
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}
