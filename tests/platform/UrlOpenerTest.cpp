#include "platform/UrlOpener.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

// The desktop's own registry, xdg-mime, put first on PATH: each start is written to a log,
// and each query waits until the test lets the registry answer, then prints the handler
// the test set (nothing: no program for the scheme).
class FakeSchemeRegistry
{
public:
    FakeSchemeRegistry()
    {
        const QString script = m_dir.filePath(QStringLiteral("xdg-mime"));
        QFile file(script);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\n"
                       "echo \"$*\" >> \"$TUVALEK_TEST_REGISTRY/log\"\n"
                       "while [ ! -e \"$TUVALEK_TEST_REGISTRY/answer\" ]; do sleep 0.02; done\n"
                       "cat \"$TUVALEK_TEST_REGISTRY/answer\"\n");
            file.close();
        }
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("TUVALEK_TEST_REGISTRY", m_dir.path().toLocal8Bit());
        qputenv("PATH", m_dir.path().toLocal8Bit() + ':' + m_path);
    }
    ~FakeSchemeRegistry()
    {
        qputenv("PATH", m_path);
        qunsetenv("TUVALEK_TEST_REGISTRY");
    }
    FakeSchemeRegistry(const FakeSchemeRegistry &) = delete;
    FakeSchemeRegistry &operator=(const FakeSchemeRegistry &) = delete;

    bool ready() const { return m_dir.isValid(); }

    // From now on every query answers at once with `handler`.
    void answer(const QByteArray &handler)
    {
        QFile file(m_dir.filePath(QStringLiteral("answer")));
        if (file.open(QIODevice::WriteOnly))
            file.write(handler + '\n');
    }

    // The queries started so far.
    int starts() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log")));
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return int(log.readAll().count('\n'));
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_path = qgetenv("PATH");
};

// A mail row asks whether a mail program is there and hears at once: the desktop's
// registry is asked ahead, in the background, and its answer kept. While that question
// hangs the answer is no, and no program is started or waited for by the asking; once the
// registry answers, that answer is given; each time the application becomes active the
// registry is asked again, so that a mail program set up or removed meanwhile counts.
// Before, every question started the registry and waited for it on the window's thread
// (0.4 s on a desktop, up to 6 s when it hung).
TEST(UrlOpener, DesktopAnswersMailAtOnceFromWhatItAskedAhead)
{
    FakeSchemeRegistry registry;
    ASSERT_TRUE(registry.ready());
    DesktopUrlOpener opener;
    const QUrl mail(QStringLiteral("mailto:support@example.org?subject=Hello"));

    opener.askAhead(QStringLiteral("mailto"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return registry.starts() == 1; }));
    for (int question = 0; question < 3; ++question)
        EXPECT_FALSE(opener.canOpen(mail));
    EXPECT_EQ(registry.starts(), 1) << "a question started the registry itself";

    registry.answer("thunderbird.desktop");
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.canOpen(mail); }));
    EXPECT_EQ(registry.starts(), 1);

    // The mail program removed while the application was in the background.
    registry.answer("");
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        // Nothing is active before the test's window; should something be, it goes first.
        for (QWindow *window : QGuiApplication::topLevelWindows())
            window->hide();
        ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }));
    }
    QWindow window;
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.canOpen(mail); }));
    EXPECT_EQ(registry.starts(), 2);
}

// A scheme never asked ahead is asked about in the background at its first question,
// which answers no until the registry has answered.
TEST(UrlOpener, DesktopAsksAboutANewSchemeInTheBackground)
{
    FakeSchemeRegistry registry;
    ASSERT_TRUE(registry.ready());
    DesktopUrlOpener opener;
    const QUrl page(QStringLiteral("https://example.org/"));
    EXPECT_FALSE(opener.canOpen(page));
    ASSERT_TRUE(QTest::qWaitFor([&] { return registry.starts() == 1; }));
    registry.answer("firefox.desktop");
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.canOpen(page); }));
    EXPECT_EQ(registry.starts(), 1);
}

} // namespace
