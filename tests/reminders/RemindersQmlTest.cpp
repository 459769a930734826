#include "reminders/ChangeOrderRemindersViewModel.h"
#include "reminders/DeleteRemindersViewModel.h"
#include "reminders/editor/ChooseSoundViewModel.h"
#include "platform/FakeAudioPlayer.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "shell/MainViewViewModel.h"
#include "RemindersFixture.h"
#include "Settle.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <functional>

using namespace Qt::StringLiterals;

// The reminder screens drawn for real (offscreen) inside the main view, the way a user
// reaches them: the covers open from the tab, close themselves, and leave no warning.
namespace {

class RemindersQmlTest : public RemindersFixture
{
protected:
    void SetUp() override
    {
        RemindersFixture::SetUp();
        ASSERT_TRUE(registerApplicationFonts());
        LanguageManager::instance()->apply(2);
        AudioPlayer::setCurrent(&m_player);
        store().setBool(u"first_open_app"_s, true);
        store().setInt(u"first_open"_s, 1);
        store().setBool(u"show_important_notice"_s, false);
        store().setInt(u"tag_view"_s, 2);
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(u"qrc:/qt/qml"_s);
        QObject::connect(m_engine.get(), &QQmlEngine::warnings, [this](const QList<QQmlError> &list) {
            for (const QQmlError &e : list)
                m_warnings << e.toString();
        });
        QQmlComponent component(m_engine.get());
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport Tuvalek\n"
                          "ApplicationWindow { width: 390; height: 844; visible: true\n MainView { anchors.fill: parent }\n}",
                          QUrl(u"qrc:/reminders-tests/Window.qml"_s));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        ASSERT_NE(m_window, nullptr);
        ASSERT_TRUE(waitFor([&] { return find<RemindersViewModel>() != nullptr; }));
    }

    void TearDown() override
    {
        // A cover or a menu still sliding out when its window goes would be animated again
        // after it is gone, on an object that no longer is.
        if (m_window)
            Settle::still(*m_window);
        m_window.reset();
        m_engine.reset();
        AudioPlayer::setCurrent(nullptr);
        RemindersFixture::TearDown();
    }

    // Runs the event loop (closed covers are deleted as it goes) until `condition` holds,
    // within the bound a loaded machine meets.
    static bool waitFor(const std::function<bool()> &condition) { return Settle::until(condition); }

    // QML objects hang under the items that declare them, and covers under the overlay:
    // the walk follows the item tree.
    template <typename T>
    T *find() const
    {
        if (!m_window)
            return nullptr;
        T *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
            if (found)
                return;
            if (T *object = item->findChild<T *>(QString(), Qt::FindDirectChildrenOnly)) {
                found = object;
                return;
            }
            for (QQuickItem *child : item->childItems())
                walk(child);
        };
        walk(m_window->contentItem());
        return found;
    }

    FakeAudioPlayer m_player;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QStringList m_warnings;
};

} // namespace

TEST_F(RemindersQmlTest, ReorderFromTheMenuThenSaveShowsTheRemindersTab)
{
    // The tab and the main view stay while the reorder screen comes and goes: each is
    // followed by a guard across the waits.
    const QPointer<RemindersViewModel> list = find<RemindersViewModel>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->rowsModel().numbers(), (QList<int>{3, 1, 2}));
    list->changeOrderReminders();
    ASSERT_TRUE(waitFor([&] { return find<ChangeOrderRemindersViewModel>() != nullptr; }));
    ChangeOrderRemindersViewModel *screen = find<ChangeOrderRemindersViewModel>();
    EXPECT_EQ(screen->order(), (QList<int>{3, 1, 2}));
    screen->dragEnded(2, -200, 105);
    store().setInt(u"tag_view"_s, 0);
    const QPointer<MainViewViewModel> main = find<MainViewViewModel>();
    ASSERT_TRUE(main);
    main->setSelectedTab(0);
    const int appearances = main->appearances();
    screen->saveOrder();
    ASSERT_TRUE(waitFor([&] { return find<ChangeOrderRemindersViewModel>() == nullptr; }));
    ASSERT_TRUE(main && list) << "the main view or the tab went with the reorder screen";
    EXPECT_EQ(main->appearances(), appearances + 1);
    EXPECT_EQ(main->selectedTab(), 2);
    EXPECT_FALSE(list->reorderShown());
    EXPECT_EQ(storedOrder(), (QList<int>{2, 3, 1}));
    EXPECT_TRUE(waitFor([&] { return !list || list->rowsModel().numbers() == QList<int>({2, 3, 1}); }));
    ASSERT_TRUE(list) << "the tab went";
    expectPermutation();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// A real mouse drag of a row by whole rows' drawn height moves it by as many places, up
// as down (the screen used to count 50 points a row, so one row up jumped two).
TEST_F(RemindersQmlTest, DraggingARowByItsHeightMovesItOnePlace)
{
    struct Row { int number; int rowsMoved; QList<int> order; };
    const Row rows[] = {
        {3, 1, {1, 3, 2}},   // the first row one down
        {2, -1, {3, 2, 1}},  // the last row one up
        {2, -2, {2, 3, 1}},  // the last row to the top
        {3, 2, {1, 2, 3}},   // the first row to the bottom
        {1, 1, {3, 2, 1}},   // the middle row onto the last place
        {2, 1, {3, 1, 2}},   // the last row cannot go lower
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.number);
        RemindersViewModel *list = find<RemindersViewModel>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->rowsModel().numbers(), (QList<int>{3, 1, 2}));
        list->changeOrderReminders();
        ASSERT_TRUE(waitFor([&] { return find<ChangeOrderRemindersViewModel>() != nullptr; }));
        // The screen goes when it closes; followed by a guard across the waits and the drag.
        const QPointer<ChangeOrderRemindersViewModel> screen = find<ChangeOrderRemindersViewModel>();
        QQuickItem *dragged = nullptr;
        ASSERT_TRUE(waitFor([&] {
            if (!screen)
                return true;
            std::function<QQuickItem *(QQuickItem *)> walk = [&](QQuickItem *item) -> QQuickItem * {
                const QVariant number = item->property("number");
                if (number.isValid() && number.toInt() == row.number && item->property("timeText").isValid()
                    && item->height() > 0)
                    return item;
                for (QQuickItem *child : item->childItems()) {
                    if (QQuickItem *found = walk(child))
                        return found;
                }
                return nullptr;
            };
            // The reorder screen's own rows, not the tab's list under it.
            auto *screenItem = qobject_cast<QQuickItem *>(screen->parent());
            dragged = screenItem ? walk(screenItem) : nullptr;
            return dragged != nullptr;
        }));
        ASSERT_TRUE(screen) << "the reorder screen went before its rows were drawn";
        // The previous row's screen has just closed: the pointer rests first, as the
        // presses that follow a closing screen are dropped for a double-click's time; and
        // the new screen has slid in, so that the row is where the press aims.
        ASSERT_TRUE(Settle::clickable(*m_window, dragged));
        const double height = dragged->height();
        EXPECT_GT(height, 80);  // the rows are far taller than 50 points
        const QPoint start = dragged->mapToScene(QPointF(dragged->width() / 2, height / 2)).toPoint();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
        const int steps = 20;
        for (int i = 1; i <= steps; ++i) {
            QTest::mouseMove(m_window.get(), start + QPoint(0, int(row.rowsMoved * height * i / steps)));
            processEvents();
        }
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, start + QPoint(0, int(row.rowsMoved * height)));
        processEvents();
        ASSERT_TRUE(screen) << "the drag closed the reorder screen";
        EXPECT_EQ(screen->order(), row.order);
        screen->closeAction();
        ASSERT_TRUE(waitFor([&] { return find<ChangeOrderRemindersViewModel>() == nullptr; }));
        EXPECT_EQ(storedOrder(), (QList<int>{3, 1, 2}));
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

TEST_F(RemindersQmlTest, AddFormSavesAndCloses)
{
    const QPointer<RemindersViewModel> list = find<RemindersViewModel>();
    ASSERT_TRUE(list);
    int requests = 0;
    QObject::connect(list, &RemindersViewModel::weekSaveRequested, [&] { ++requests; });
    list->addReminder();
    ASSERT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() != nullptr; }));
    ReminderFormViewModel *form = find<ReminderFormViewModel>();
    EXPECT_EQ(form->soundDisplayName(), u"Alarm clock"_s);
    form->setName(u"Tea"_s);
    form->toggleApplyTo(2);
    form->toggleRepeatOn(0);
    form->setEnterTime(u"5"_s);
    ASSERT_TRUE(form->saveReminder());
    ASSERT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() == nullptr; }));
    ASSERT_TRUE(list) << "the tab went with the form";
    EXPECT_FALSE(list->addShown());
    EXPECT_TRUE(waitFor([&] { return !list || list->rowsModel().numbers() == QList<int>({3, 1, 2, 4}); }));
    ASSERT_TRUE(list) << "the tab went";
    // The tab hands the request to the home refresh, which saves the week 3 s later.
    EXPECT_TRUE(waitFor([&] { return requests == 1; }));
    expectPermutation();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

// The unit menu is a drop-down: a real click anywhere on its box opens it under the box,
// from the box's leading edge (the right in Arabic), and a click on "hours" there
// chooses hours.
TEST_F(RemindersQmlTest, TheUnitMenuOpensUnderItsBox)
{
    const auto item = [&](const QString &name) -> QQuickItem * {
        std::function<QQuickItem *(QQuickItem *)> walk = [&](QQuickItem *i) -> QQuickItem * {
            if (i->objectName() == name && i->isVisible())
                return i;
            for (QQuickItem *child : i->childItems()) {
                if (QQuickItem *found = walk(child))
                    return found;
            }
            return nullptr;
        };
        return walk(m_window->contentItem());
    };
    for (int language : {2, 1}) {
        SCOPED_TRACE(language);
        LanguageManager::instance()->apply(language);
        RemindersViewModel *list = find<RemindersViewModel>();
        ASSERT_NE(list, nullptr);
        list->addReminder();
        ASSERT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() != nullptr; }));
        // The form, its box and the box's menu are followed by guards across the waits and
        // the clicks below.
        const QPointer<ReminderFormViewModel> form = find<ReminderFormViewModel>();
        QPointer<QQuickItem> box;
        ASSERT_TRUE(waitFor([&] { return (box = item(u"unitMenu"_s)) && box->width() > 0; }));
        // The cover has slid in.
        ASSERT_TRUE(Settle::clickable(*m_window, box)) << "the unit box never took clicks, or went";
        const QRectF boxArea = box->mapRectToScene(QRectF(0, 0, box->width(), box->height()));
        // Near the arrow at the box's trailing end, where a pointer most often is.
        const double trailing = language == 1 ? boxArea.left() + 12 : boxArea.right() - 12;
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPointF(trailing, boxArea.center().y()).toPoint());
        ASSERT_TRUE(box) << "the click on the unit box freed it";
        QPointer<QObject> menu;
        for (QObject *child : box->findChildren<QObject *>()) {
            if (child->inherits("QQuickMenu"))
                menu = child;
        }
        ASSERT_TRUE(menu);
        ASSERT_TRUE(waitFor([&] { return !menu || menu->property("opened").toBool(); }));
        ASSERT_TRUE(menu) << "the unit menu went as it opened";
        auto *background = qvariant_cast<QQuickItem *>(menu->property("background"));
        ASSERT_NE(background, nullptr);
        const QRectF menuArea = background->mapRectToScene(QRectF(0, 0, background->width(), background->height()));
        EXPECT_NEAR(menuArea.top(), boxArea.bottom(), 2.0) << "the box stays in sight";
        if (language == 1)
            EXPECT_NEAR(menuArea.right(), boxArea.right(), 2.0);
        else
            EXPECT_NEAR(menuArea.left(), boxArea.left(), 2.0);

        QQuickItem *hours = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            if (i->inherits("QQuickMenuItem") && i->property("text").toString() == qtTrId("hours"))
                hours = i;
            for (QQuickItem *child : i->childItems())
                walk(child);
        };
        walk(qvariant_cast<QQuickItem *>(menu->property("contentItem")));
        ASSERT_NE(hours, nullptr);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {},
                          hours->mapToScene(QPointF(hours->width() / 2, hours->height() / 2)).toPoint());
        EXPECT_TRUE(waitFor([&] { return !form || form->minutesOrHours() == u"hours"_s; }));
        ASSERT_TRUE(form) << "the click on \"hours\" closed the form";
        form->closeWithoutSaving();
        ASSERT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() == nullptr; }));
    }
    LanguageManager::instance()->apply(2);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

TEST_F(RemindersQmlTest, EditFormWithItsSoundPickerStopsThePreviewWhenItCloses)
{
    RemindersViewModel *list = find<RemindersViewModel>();
    list->openEditor(3);
    ASSERT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() != nullptr; }));
    // The form stays under its sound picker; followed by a guard across the waits.
    const QPointer<ReminderFormViewModel> form = find<ReminderFormViewModel>();
    EXPECT_EQ(form->addReminderName(), u"Asr dhikr"_s);
    form->openSoundPicker();
    ASSERT_TRUE(waitFor([&] { return find<ChooseSoundViewModel>() != nullptr; }));
    EXPECT_EQ(m_player.played(), QStringList{u"10Alarm clock.m4a"_s});
    find<ChooseSoundViewModel>()->selectSound(u"12Birds.m4a"_s);
    find<ChooseSoundViewModel>()->saveAction();
    ASSERT_TRUE(waitFor([&] { return find<ChooseSoundViewModel>() == nullptr; }));
    EXPECT_FALSE(m_player.isPlaying());
    ASSERT_TRUE(form) << "the form went with its sound picker";
    EXPECT_EQ(form->soundDisplayName(), u"Birds"_s);
    // The picker closing does not load the reminder again.
    EXPECT_EQ(store().string(u"chose_sound_reminders"_s), u"12Birds.m4a"_s);
    ASSERT_TRUE(form->saveReminder());
    ASSERT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() == nullptr; }));
    EXPECT_EQ(store().string(u"value_sound_3"_s), u"12Birds.m4a"_s);
    EXPECT_EQ(store().string(u"reminder_on_off_3"_s), u"ON"_s);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

TEST_F(RemindersQmlTest, DeleteScreenDeletesAndCloses)
{
    const QPointer<RemindersViewModel> list = find<RemindersViewModel>();
    ASSERT_TRUE(list);
    list->deleteReminders();
    ASSERT_TRUE(waitFor([&] { return find<DeleteRemindersViewModel>() != nullptr; }));
    find<DeleteRemindersViewModel>()->iconTapped(1);
    find<DeleteRemindersViewModel>()->deleteChosenReminders();
    ASSERT_TRUE(waitFor([&] { return find<DeleteRemindersViewModel>() == nullptr; }));
    EXPECT_TRUE(waitFor([&] { return !list || list->rowsModel().numbers() == QList<int>({3, 2}); }));
    ASSERT_TRUE(list) << "the tab went with the delete screen";
    expectPermutation();
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}

TEST_F(RemindersQmlTest, ATapOnTheSwitchSwitchesAndATapOnTheRowEdits)
{
    const QPointer<RemindersViewModel> list = find<RemindersViewModel>();
    ASSERT_TRUE(list);
    // The first row is reminder 3, on.
    QQuickItem *toggle = nullptr;
    ASSERT_TRUE(waitFor([&] {
        std::function<QQuickItem *(QQuickItem *)> first = [&](QQuickItem *item) -> QQuickItem * {
            if (item->objectName() == u"reminderSwitch"_s && item->isVisible())
                return item;
            for (QQuickItem *child : item->childItems()) {
                if (QQuickItem *found = first(child))
                    return found;
            }
            return nullptr;
        };
        toggle = first(m_window->contentItem());
        return toggle != nullptr && toggle->width() > 0;
    }));
    ASSERT_TRUE(Settle::clickable(*m_window, toggle));
    const QPointF centre = toggle->mapToScene(QPointF(toggle->width() / 2, toggle->height() / 2));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centre.toPoint());
    EXPECT_TRUE(waitFor([&] { return store().string(u"reminder_on_off_3"_s) == u"OFF"_s; }));
    EXPECT_FALSE(store().boolValue(u"reminders_toggle_turn_off_on_3"_s));
    processEvents();
    ASSERT_TRUE(list) << "the tap on the switch freed the tab";
    EXPECT_FALSE(list->editShown());

    // The row's name, left of the switch, once the switch has come to rest.
    ASSERT_TRUE(Settle::still(*m_window));
    QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, QPoint(60, int(centre.y()) + 10));
    EXPECT_TRUE(waitFor([&] { return find<ReminderFormViewModel>() != nullptr; }));
    EXPECT_EQ(store().intValue(u"edit_reminders"_s), 3);
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
}
