#include "platform/UrlOpener.h"

#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <atomic>
#include <csignal>
#include <optional>
#include <sys/types.h>
#include <unistd.h>
#include <utility>

namespace {
std::atomic<UrlOpener *> g_currentOpener{nullptr};
// Set once by the window's input guard, before any click can hand an address over.
std::function<void()> g_handedOverListener;
}

UrlOpener &UrlOpener::current()
{
    if (UrlOpener *opener = g_currentOpener.load())
        return *opener;
    static DesktopUrlOpener desktop;
    return desktop;
}

void UrlOpener::setCurrent(UrlOpener *opener)
{
    g_currentOpener.store(opener);
}

bool UrlOpener::open(const QUrl &url)
{
    const bool opened = handOver(url);
    if (g_handedOverListener)
        g_handedOverListener();
    return opened;
}

void UrlOpener::setHandedOverListener(std::function<void()> listener)
{
    g_handedOverListener = std::move(listener);
}

bool DesktopUrlOpener::handOver(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

// The registry's questions under way, one process group a scheme, run and answered on
// the application's thread whichever thread asks them. As they come they ask every scheme
// asked so far, some perhaps before there was an application to ask them on, and they ask
// them all again each time the application becomes active. They go with the application
// object, or with the opener should it go first.
class DesktopUrlOpener::Questions : public QObject
{
public:
    Questions(DesktopUrlOpener &opener, QCoreApplication &app) : m_opener(opener)
    {
        moveToThread(app.thread());
        // Not a child of the application, which cannot take one from another thread.
        connect(&app, &QObject::destroyed, this, [this] { delete this; });
        if (auto *gui = qobject_cast<QGuiApplication *>(&app)) {
            connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    askAll();
            });
        }
        // At the quit a question still under way ends with the application, its answer
        // no longer wanted. Should the application object go without its loop, the
        // questions go with it and end theirs then.
        connect(&app, &QCoreApplication::aboutToQuit, this, &Questions::endAll);
        QMetaObject::invokeMethod(this, &Questions::askAll, Qt::QueuedConnection);
    }

    ~Questions() override
    {
        {
            QMutexLocker lock(&m_opener.m_mutex);
            m_opener.m_questions = nullptr;
        }
        endAll();
    }

    // Called with the opener's mutex held: the questions cannot go before the call is
    // posted, and a call posted to them goes with them.
    void post(const QString &scheme)
    {
        QMetaObject::invokeMethod(this, [this, scheme] { ask(scheme); }, Qt::QueuedConnection);
    }

private:
    void askAll()
    {
        QList<QString> asked;
        {
            QMutexLocker lock(&m_opener.m_mutex);
            asked = m_opener.m_asked.values();
        }
        for (const QString &scheme : std::as_const(asked))
            ask(scheme);
    }

    void ask(const QString &scheme)
    {
        if (m_running.contains(scheme))
            return;
        auto *query = new QProcess(this);
        // The group takes the leader's number: ending it reaches everything the script
        // started that stayed in it, whatever became of the script itself.
        query->setChildProcessModifier([] { ::setpgid(0, 0); });
        m_running.insert(scheme, query);
        connect(query, &QProcess::finished, this, [this, scheme, query](int code, QProcess::ExitStatus status) {
            const QByteArray printed = query->readAllStandardOutput().trimmed();
            std::optional<bool> handled;
            // Most desktops' ways of asking print nothing and exit with 0 when there is no
            // program; KDE's (ktraderclient) prints nothing and exits with 4, the status
            // xdg-mime also fails with. Status 4 with something printed is such a failure.
            if (status == QProcess::NormalExit && (code == 0 || (code == failedStatus && printed.isEmpty())))
                handled = !printed.isEmpty();
            ended(scheme, query, handled);
        });
        connect(query, &QProcess::errorOccurred, this, [this, scheme, query](QProcess::ProcessError error) {
            // Ended, crashed or stopped, it still finishes; never started, it does not.
            if (error == QProcess::FailedToStart)
                ended(scheme, query, std::nullopt);
        });
        QTimer::singleShot(m_opener.m_questionLimit, query, [scheme, query] {
            qCInfo(lcDevice) << "The desktop took too long to say whether addresses of" << scheme
                             << "have a program to open them; the question was stopped.";
            endWhole(query);
        });
        query->start(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    }

    // xdg-mime's "the operation failed".
    static constexpr int failedStatus = 4;

    // Ends the question's process group, the registry and all it started that stayed in it.
    static void endWhole(QProcess *query)
    {
        const auto group = pid_t(query->processId());
        if (group <= 0 || ::kill(-group, SIGKILL) != 0)
            query->kill();
    }

    void endAll()
    {
        const QList<QProcess *> running = m_running.values();
        m_running.clear();
        for (QProcess *query : running) {
            query->disconnect(this);
            endWhole(query);
            query->waitForFinished(1000);
            delete query;
        }
    }

    // `handled` empty: the registry gave no answer (stopped, failed or never started),
    // and the one found before stands.
    void ended(const QString &scheme, QProcess *query, std::optional<bool> handled)
    {
        if (m_running.value(scheme) != query)
            return;
        m_running.remove(scheme);
        query->deleteLater();
        QMutexLocker lock(&m_opener.m_mutex);
        const auto kept = m_opener.m_answers.constFind(scheme);
        if (!handled) {
            qCInfo(lcDevice) << "The desktop did not say whether addresses of" << scheme
                             << "have a program to open them;"
                             << (kept == m_opener.m_answers.cend() ? "none is counted on until it does."
                                                                    : "its last answer stands.");
            return;
        }
        if (kept == m_opener.m_answers.cend() || *kept != *handled)
            qCInfo(lcDevice) << "Addresses of" << scheme << (*handled ? "have a" : "have no") << "program to open them.";
        m_opener.m_answers.insert(scheme, *handled);
    }

    DesktopUrlOpener &m_opener;
    QHash<QString, QProcess *> m_running;
};

DesktopUrlOpener::DesktopUrlOpener(std::chrono::milliseconds questionLimit) : m_questionLimit(questionLimit) {}

DesktopUrlOpener::~DesktopUrlOpener()
{
    delete m_questions;
}

DesktopUrlOpener::Questions *DesktopUrlOpener::questions()
{
    if (!m_questions) {
        if (QCoreApplication *const app = QCoreApplication::instance())
            m_questions = new Questions(*this, *app);
    }
    return m_questions;
}

namespace {

// Only a plain scheme name goes into the registry's query.
bool plainScheme(const QString &scheme)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z][a-z0-9+.-]*$"));
    return plain.match(scheme).hasMatch();
}

} // namespace

void DesktopUrlOpener::askAhead(const QString &scheme)
{
    const QString name = scheme.toLower();
    if (!plainScheme(name))
        return;
    QMutexLocker lock(&m_mutex);
    m_asked.insert(name);
    if (Questions *const asking = questions())
        asking->post(name);
}

bool DesktopUrlOpener::canOpen(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (!plainScheme(scheme))
        return false;
    {
        QMutexLocker lock(&m_mutex);
        const auto kept = m_answers.constFind(scheme);
        if (kept != m_answers.cend())
            return *kept;
        // Asked before and still without an answer (under way, stopped or failed): asked
        // again when the application next becomes active, not at each click. Asked before
        // there was an application, it is asked when the questions come, which may be now.
        if (m_asked.contains(scheme)) {
            questions();
            return false;
        }
    }
    // Never asked: no until the registry answers.
    askAhead(scheme);
    return false;
}

bool FakeUrlOpener::canOpen(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    return m_handled.value(url.scheme().toLower(), true);
}

void FakeUrlOpener::setHandled(const QString &scheme, bool handled)
{
    QMutexLocker lock(&m_mutex);
    m_handled.insert(scheme.toLower(), handled);
}

bool FakeUrlOpener::handOver(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    m_opened.append(url);
    return m_answer;
}

void FakeUrlOpener::setAnswer(bool canOpen)
{
    QMutexLocker lock(&m_mutex);
    m_answer = canOpen;
}

QList<QUrl> FakeUrlOpener::openedUrls() const
{
    QMutexLocker lock(&m_mutex);
    return m_opened;
}
