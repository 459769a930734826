#include "DrawnItems.h"
#include "FaultyFileSystem.h"
#include "QmlWindowTest.h"
#include "Settle.h"
#include "shell/NotificationStoreStatusViewModel.h"
#include "shell/SettingsSaveStatusViewModel.h"
#include "UserSettingsFile.h"

#include <QDir>
#include <QImage>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cmath>

// The main view's notice of a damaged settings file and its alert that the settings cannot
// be saved, drawn in a real window over a data folder that cannot be written, as a user sees them: each has the line over
// "Dismiss" across the alert, and its message stands just above that line, whatever
// the language, the number of lines of the message and the window's height. An alert of
// odd height (the Arabic ones, the English one of three lines) centred in a window of
// even height stood half a pixel off, and its line fell between two rows of pixels.
namespace {

class SettingsSaveAlertDrawingTest : public QmlWindowTest
{
protected:
    void SetUp() override
    {
        QmlWindowTest::SetUp();
        SettingsSaveStatusViewModel::forgetToldForTests();
        NotificationStoreStatusViewModel::forgetToldForTests();
        m_folder = tempPath(QStringLiteral("data"));
        QDir().mkpath(m_folder);
        // A user's settings file found damaged in a folder that cannot be written: the
        // notice that it stays in its place (the longest message), then the alert that
        // changes wait to be saved. The suite shared with the widget was never written: in
        // the read-only folder it cannot even be made, the same cause, not told twice.
        const QString settingsPath = m_folder + QStringLiteral("/settings.sqlite");
        UserSettingsFile::write(settingsPath);
        {
            SettingsStore settings(settingsPath);
            settings.setBool(QStringLiteral("show_important_notice"), false);
        }
        UserSettingsFile::scribble(settingsPath, 0);
        m_files = std::make_unique<FaultyFileSystem>(m_folder);
        m_files->setFault(FaultyFileSystem::Fault::ReadOnlyFolder);
        m_settings = std::make_unique<SettingsStore>(m_folder + QStringLiteral("/settings.sqlite"));
        m_suite = std::make_unique<SettingsStore>(m_folder + QStringLiteral("/group.com.vantoreapp.tuvalek.sqlite"));
        SettingsStore::install(m_settings.get(), m_suite.get());
    }

    void TearDown() override
    {
        m_window.reset();
        SettingsStore::install(&store(), &suite());
        m_suite.reset();
        m_settings.reset();
        m_files.reset();
        SettingsSaveStatusViewModel::forgetToldForTests();
        NotificationStoreStatusViewModel::forgetToldForTests();
        QmlWindowTest::TearDown();
    }

    // The main view in a window of the application's width and `height`, drawn.
    bool showMainView(int height)
    {
        m_window.reset();
        QQmlComponent component(m_engine.get());
        component.setData(QStringLiteral("import QtQuick\nimport QtQuick.Controls\nimport Tuvalek\n"
                                         "ApplicationWindow { width: 390; height: %1\n MainView { anchors.fill: parent }\n}")
                              .arg(height)
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/save-alert-tests/Window.qml")));
        m_window.reset(qobject_cast<QQuickWindow *>(component.create()));
        for (const QQmlError &e : component.errors())
            m_warnings << e.toString();
        return m_window && showAndWaitForFrame(*m_window);
    }

    static QRectF sceneBox(const QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }

    QString m_folder;
    std::unique_ptr<FaultyFileSystem> m_files;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<SettingsStore> m_suite;
};

} // namespace

TEST_F(SettingsSaveAlertDrawingTest, EachAlertHasItsLineOverDismissJustBelowItsMessage)
{
    for (const int language : {2, 1}) {
        for (const int height : {728, 580}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << height << " px");
            SettingsSaveStatusViewModel::forgetToldForTests();
            LanguageManager::instance()->apply(language);
            AppLanguage::setAppLanguageIndex(language);
            ASSERT_TRUE(showMainView(height)) << m_warnings.join('\n').toStdString();
            // The alert has risen before it is measured.
            ASSERT_TRUE(Settle::still(*m_window));
            QStringList told;
            while (QQuickItem *line = drawnItemNamed(*m_window, QStringLiteral("dismissAlertLine"))) {
                ASSERT_LT(told.size(), 3);
                QQuickItem *box = line;
                while (box && !box->inherits("QQuickPopupItem"))
                    box = box->parentItem();
                ASSERT_NE(box, nullptr);
                const QRectF lineBox = sceneBox(line);
                const QRectF alertBox = sceneBox(box);
                QQuickItem *message = nullptr;
                for (QQuickItem *item : drawnItems(*m_window)) {
                    if (item->inherits("QQuickText") && box->isAncestorOf(item) && item->isVisible()
                        && sceneBox(item).bottom() < lineBox.top()
                        && (!message || sceneBox(item).bottom() > sceneBox(message).bottom()))
                        message = item;
                }
                ASSERT_NE(message, nullptr);
                told << message->property("text").toString();
                SCOPED_TRACE(told.last().toStdString());

                // The line lies on whole device pixels, across the alert.
                const qreal ratio = m_window->effectiveDevicePixelRatio();
                EXPECT_DOUBLE_EQ(lineBox.top() * ratio, std::round(lineBox.top() * ratio));
                EXPECT_GE(lineBox.height() * ratio, 1.0 - 1e-6);
                EXPECT_NEAR(lineBox.left(), alertBox.left(), 0.5);
                EXPECT_NEAR(lineBox.right(), alertBox.right(), 0.5);
                // It is drawn: a row of its grey from one side to the other.
                const QImage frame = m_window->grabWindow();
                const int row = int(lineBox.top() * ratio);
                int grey = 0;
                for (int x = int(alertBox.left() * ratio) + 2; x < int(alertBox.right() * ratio) - 2; ++x) {
                    const QColor c = frame.pixelColor(x, row);
                    if (std::abs(c.red() - 0xC6) < 12 && std::abs(c.green() - 0xC6) < 12 && std::abs(c.blue() - 0xC8) < 12)
                        ++grey;
                }
                EXPECT_GT(grey, int((alertBox.width() - 4) * ratio * 0.95));
                // The message ends a padding above it; "Dismiss" sits under it.
                EXPECT_LT(lineBox.top() - sceneBox(message).bottom(), 30);

                // A click on "Dismiss", after the pointer came to rest on it.
                const QPoint dismiss = QPointF(alertBox.center().x(), lineBox.bottom() + 23).toPoint();
                QTest::mouseMove(m_window.get(), dismiss);
                // Past the moment in which the alert before, dismissed with a click, drops them.
                ASSERT_TRUE(Settle::inputTaken());
                QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, dismiss);
                // The alert has gone, and the next one, if any, has risen in its place.
                ASSERT_TRUE(Settle::still(*m_window));
            }
            // The damaged file left in its place, then the read-only folder, once.
            ASSERT_TRUE(m_settings->keptFromDamagedFile().has_value());
            EXPECT_EQ(told, QStringList({qtTrId("SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE").arg(*m_settings->keptFromDamagedFile()),
                                         qtTrId("SETTINGS_READ_ONLY")}));
        }
    }
    EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join('\n').toStdString();
}
