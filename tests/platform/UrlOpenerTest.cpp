#include "platform/UrlOpener.h"

#include "EnabledLogs.h"
#include "FakeSchemeRegistry.h"
#include "PrintedLines.h"

#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

// Makes the application become active, as when the user comes back to it from another
// program: `window` is shown and activated. Should the application be active already, the
// windowing system first takes the focus from it (Qt's platform layer, a private header).
// That only works from a window that has the focus: offscreen, the application stays
// active after its focused window has gone (an earlier test's), with none focused. False
// when the application's state does not follow.
bool activateTheApplication(QWindow &window)
{
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) {
        QWindow focused;
        focused.show();
        focused.requestActivate();
        if (!QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == &focused; }))
            return false;
        QWindowSystemInterface::handleWindowActivated(nullptr);
        if (!QTest::qWaitFor([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; }))
            return false;
    }
    window.show();
    window.requestActivate();
    return QTest::qWaitFor([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; });
}

// The mail program removed while the application was in the background: as the
// application becomes active, the registry is asked again (its second question), and the
// answer is no.
void expectRemovalSeenAtActivation(FakeSchemeRegistry &registry, DesktopUrlOpener &opener, const QUrl &mail)
{
    registry.answer("");
    QWindow window;
    ASSERT_TRUE(activateTheApplication(window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opener.canOpen(mail); }));
    EXPECT_EQ(registry.starts(), 2);
}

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

    ASSERT_NO_FATAL_FAILURE(expectRemovalSeenAtActivation(registry, opener, mail));
}

// A scheme asked ahead from another thread than the application's is asked all the same,
// on the application's thread, and again when the application next becomes active. Before,
// no question could be started from another thread until one had been on the
// application's own: the scheme counted as asked, was never asked, and its answer stayed
// no.
TEST(UrlOpener, DesktopAsksWhatIsAskedAheadFromAnotherThread)
{
    FakeSchemeRegistry registry;
    ASSERT_TRUE(registry.ready());
    DesktopUrlOpener opener;
    const QUrl mail(QStringLiteral("mailto:support@example.org"));

    std::thread([&opener] { opener.askAhead(QStringLiteral("mailto")); }).join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return registry.starts() == 1; })) << "the scheme was never asked";
    registry.answer(1, "thunderbird.desktop");
    EXPECT_TRUE(QTest::qWaitFor([&] { return opener.canOpen(mail); }));

    ASSERT_NO_FATAL_FAILURE(expectRemovalSeenAtActivation(registry, opener, mail));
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

// A question the registry does not answer in time is stopped with every program it
// started, and so is one still running when the opener goes with the application: the
// registry is a shell script, whose programs would otherwise run on with no parent. A
// stopped question answers nothing. Before, the stop ended the script alone, and its
// programs ran on: one more each time the window became active while the registry hung,
// and one more at each quit.
TEST(UrlOpener, DesktopEndsAQuestionWithAllItStarted)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *name;
        bool openerGoes;
    } cases[] = {
        {"stopped past its limit", false},
        {"still running when the opener goes", true},
    };
    const QUrl mail(QStringLiteral("mailto:support@example.org"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSchemeRegistry registry;
        ASSERT_TRUE(registry.ready());
        // A limit that leaves the registry's script time to start its program, also on a
        // loaded machine.
        auto opener = std::make_unique<DesktopUrlOpener>(c.openerGoes ? 60s : 3s);
        opener->askAhead(QStringLiteral("mailto"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return registry.programsRunning() == 1; }));
        if (c.openerGoes)
            opener.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return registry.programsRunning() == 0; }, 10000))
            << "the registry's program runs on";
        if (opener) {
            EXPECT_FALSE(opener->canOpen(mail));
        }
    }
}

// A question that gets no answer (stopped past its limit, or ended with an error: status
// 4 too, KDE's way of saying there is no program, when something was printed) leaves the
// answer found before as it was, and without one the answer stays no. Before, a stop or
// an error counted as no: a mail program found at the start was forgotten when the
// registry hung on the next activation, and "Send us an email" showed the address to copy.
TEST(UrlOpener, DesktopKeepsItsLastAnswerWhenAQuestionGetsNone)
{
    using namespace std::chrono_literals;
    enum class Ends { PastItsLimit, WithAnError, WithStatus4AndOutput };
    const struct
    {
        const char *name;
        // What the registry answered first; empty: the question before got none either.
        std::optional<QByteArray> first;
        Ends ends;
        bool expected;
    } cases[] = {
        {"a mail program, then a question stopped", "thunderbird.desktop", Ends::PastItsLimit, true},
        {"a mail program, then a question that fails", "thunderbird.desktop", Ends::WithAnError, true},
        {"no mail program, then a question stopped", "", Ends::PastItsLimit, false},
        {"no answer yet, then a question that fails", std::nullopt, Ends::WithAnError, false},
        {"a mail program, then status 4 with a name printed", "thunderbird.desktop", Ends::WithStatus4AndOutput, true},
        {"no mail program, then status 4 with a name printed", "", Ends::WithStatus4AndOutput, false},
    };
    const EnabledLogs logs("tuvalek.device.info=true");
    const QUrl mail(QStringLiteral("mailto:support@example.org"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSchemeRegistry registry;
        ASSERT_TRUE(registry.ready());
        PrintedLines printed;
        // The lines the opener logs as a question ends, with an answer or without one.
        const auto said = [&](const char *words) {
            return int(printed.lines().filter(QLatin1String(words)).size());
        };
        const char *const answered = "Addresses of \"mailto\"";
        const char *const unanswered = "did not say whether addresses of \"mailto\"";
        // Long enough for the first question's answer on a loaded machine.
        DesktopUrlOpener opener(3s);
        if (c.first)
            registry.answer(1, *c.first);
        else
            registry.fail(1);
        opener.askAhead(QStringLiteral("mailto"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return said(c.first ? answered : unanswered) == 1; }));
        ASSERT_EQ(opener.canOpen(mail), c.first && !c.first->isEmpty());

        // Asked again (the window became active), the registry does not answer.
        if (c.ends == Ends::WithAnError)
            registry.fail(2);
        else if (c.ends == Ends::WithStatus4AndOutput)
            registry.end(2, 4, "kmail.desktop");
        const int before = said(unanswered);
        opener.askAhead(QStringLiteral("mailto"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return said(unanswered) == before + 1; }, 10000))
            << "the question never ended, or ended with an answer";
        EXPECT_EQ(opener.canOpen(mail), c.expected);
        EXPECT_EQ(registry.starts(), 2);
    }
}

// The registry's ways of saying that no program opens a scheme: on most desktops it
// prints nothing and exits with 0; on KDE (through ktraderclient) it prints nothing and
// exits with 4. Either way a mail program found before counts no more, and the log says
// so. Before, KDE's way counted as no answer: a mail program removed while the application
// ran stayed found, "Send us an email" handed the mail to a desktop that could not open
// it, and each activation logged that the desktop had not said.
TEST(UrlOpener, DesktopHearsNoProgramInEachDesktopsWay)
{
    using namespace std::chrono_literals;
    const struct
    {
        const char *name;
        int status;
        QByteArray output;
    } cases[] = {
        {"nothing printed, status 0 (GNOME, Xfce and the rest)", 0, ""},
        {"nothing printed, status 4 (KDE)", 4, ""},
        {"only blanks printed, status 4", 4, " \t"},
    };
    const EnabledLogs logs("tuvalek.device.info=true");
    const QUrl mail(QStringLiteral("mailto:support@example.org"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeSchemeRegistry registry;
        ASSERT_TRUE(registry.ready());
        PrintedLines printed;
        const auto aboutMail = [&] { return printed.lines().filter(QLatin1String("\"mailto\"")); };
        // Long enough for each question's answer on a loaded machine.
        DesktopUrlOpener opener(3s);
        registry.answer(1, "thunderbird.desktop");
        opener.askAhead(QStringLiteral("mailto"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return opener.canOpen(mail); }));

        // Asked again (the window became active) after the mail program was removed.
        registry.end(2, c.status, c.output);
        opener.askAhead(QStringLiteral("mailto"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return aboutMail().size() == 2; }, 10000)) << "the question never ended";
        EXPECT_FALSE(opener.canOpen(mail));
        EXPECT_EQ(aboutMail(), QStringList({QStringLiteral("Addresses of \"mailto\" have a program to open them."),
                                            QStringLiteral("Addresses of \"mailto\" have no program to open them.")}));
        EXPECT_EQ(registry.starts(), 2);
    }
}

// A question that got no answer leaves the next one to the application's next becoming
// active: a mail row that asks meanwhile hears no at once and starts nothing, so a missing
// or failing registry is not started again at every click.
TEST(UrlOpener, DesktopAsksNothingAtAQuestionWhileItsAnswerIsMissing)
{
    using namespace std::chrono_literals;
    FakeSchemeRegistry registry;
    ASSERT_TRUE(registry.ready());
    const EnabledLogs logs("tuvalek.device.info=true");
    PrintedLines printed;
    DesktopUrlOpener opener(3s);
    registry.fail(1);
    opener.askAhead(QStringLiteral("mailto"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return printed.lines().filter(QLatin1String("did not say whether addresses of \"mailto\"")).size() == 1;
    }));

    const QUrl mail(QStringLiteral("mailto:support@example.org"));
    for (int question = 0; question < 3; ++question)
        EXPECT_FALSE(opener.canOpen(mail));
    // Nothing comes to be started: a second of the loop running shows it.
    EXPECT_FALSE(QTest::qWaitFor([&] { return registry.starts() > 1; }, 1000)) << "a question started the registry";
}

} // namespace
