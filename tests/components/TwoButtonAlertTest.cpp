/*
 * Draws TwoButtonAlert in a real window and measures where its parts end up. Each of the two
 * languages runs as its own parameterized test, which loads three pairs of title and message one
 * after the other from a small QML document made on the spot. The parts are found by object name,
 * so renaming alertBox, alertMessage or alertDivider in the QML breaks these tests.
 */
#include "QmlWindowTest.h"
#include "components/AppLanguage.h"
#include "components/FontMap.h"
#include "components/LanguageManager.h"
#include "TuvalekTest.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

// The two-button questions and alerts (home tab, location screen) as drawn: the message
// keeps its margin above the line over the buttons, in either language and whatever the
// length of its text.
namespace {

class TwoButtonAlertTest : public QmlWindowTest, public ::testing::WithParamInterface<int>
{
protected:
    // The parts may have different parents, so their own x and y cannot be compared; scene
    // coordinates give them one common origin.
    static QRectF sceneRect(QQuickItem *item)
    {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    }
};

TEST_P(TwoButtonAlertTest, MessageKeepsItsMarginAboveTheButtons)
{
    const struct
    {
        const char *title;
        const char *message;
    } alerts[] = {
        {"NOTIFICATION_PROMPT_TITLE", "NOTIFICATION_PROMPT_MSG"},
        {"LOCATION_PROMPT_TITLE", "LOCATION_PROMPT_MSG"},
        {"NOTIFICATION_PERMISSION", "NOTIFICATION_DENIED"},
    };
    // The language is applied before the document is loaded, so the alert is laid out with the
    // texts it is to be measured with.
    LanguageManager::instance()->apply(GetParam());
    for (const auto &alert : alerts) {
        SCOPED_TRACE(alert.message);
        // Title and message are text keys, not the words shown. Both go in with one arg() call,
        // which does not search the inserted text for further place markers.
        const QByteArray qml = QStringLiteral("import QtQuick\nimport Tuvalek\n"
                                              "TwoButtonAlert { width: 390; height: 580; title: \"%1\"; message: \"%2\";"
                                              " button0: \"DONT_ALLOW\"; button1: \"ALLOW\" }")
                                   .arg(QLatin1String(alert.title), QLatin1String(alert.message))
                                   .toUtf8();
        QQuickItem *root = showDocument(qml, QStringLiteral("qrc:/two-button-alert-tests/Alert.qml"), QSize(390, 580));
        // Stops the test here, since root is dereferenced next; the collected QML warnings say why
        // loading failed.
        ASSERT_NE(root, nullptr) << m_warnings.join(u'\n').toStdString();
        auto *box = root->findChild<QQuickItem *>(QStringLiteral("alertBox"));
        auto *message = root->findChild<QQuickItem *>(QStringLiteral("alertMessage"));
        auto *divider = root->findChild<QQuickItem *>(QStringLiteral("alertDivider"));
        ASSERT_TRUE(box && message && divider);
        const QRectF text = sceneRect(message);
        // y grows downwards, so the gap is the line's top minus the text's bottom: a text ending
        // at 300 needs the line at 312 or lower.
        EXPECT_GE(sceneRect(divider).top() - text.bottom(), 12.0)
            << "message bottom " << text.bottom() << ", line " << sceneRect(divider).top();
        // A long message must not grow out of the top of the box either.
        EXPECT_GE(text.top(), sceneRect(box).top());
        EXPECT_TRUE(m_warnings.isEmpty()) << m_warnings.join(u'\n').toStdString();
    }
}

// The parameter is the language index, 1 for Arabic and 2 for English; the lambda turns it into a
// readable test name.
INSTANTIATE_TEST_SUITE_P(Languages, TwoButtonAlertTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return info.param == 1 ? std::string("Arabic") : std::string("English");
                         });

} // namespace
