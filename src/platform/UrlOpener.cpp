#include "platform/UrlOpener.h"

#include "platform/LogCategories.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <atomic>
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

// The registry's questions under way, one process a scheme, run and answered on the
// application's thread; asked again, for every scheme asked before, each time the
// application becomes active.
class DesktopUrlOpener::Questions : public QObject
{
public:
    Questions(DesktopUrlOpener &opener, QObject *parent) : QObject(parent), m_opener(opener)
    {
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    return;
                for (const QString &scheme : std::as_const(m_asked))
                    ask(scheme);
            });
        }
    }

    ~Questions() override
    {
        // At the quit a question still under way ends with the application, its answer
        // no longer wanted.
        for (QProcess *query : std::as_const(m_running)) {
            query->disconnect(this);
            query->kill();
            query->waitForFinished(1000);
        }
    }

    void ask(const QString &scheme)
    {
        if (!m_asked.contains(scheme))
            m_asked.append(scheme);
        if (m_running.contains(scheme))
            return;
        auto *query = new QProcess(this);
        m_running.insert(scheme, query);
        connect(query, &QProcess::finished, this, [this, scheme, query](int code, QProcess::ExitStatus status) {
            const bool handled = status == QProcess::NormalExit && code == 0
                && !query->readAllStandardOutput().trimmed().isEmpty();
            answer(scheme, query, handled);
        });
        connect(query, &QProcess::errorOccurred, this, [this, scheme, query](QProcess::ProcessError error) {
            // Ended, crashed or killed, it still finishes; never started, it does not.
            if (error == QProcess::FailedToStart)
                answer(scheme, query, false);
        });
        // A registry that hangs answers no.
        QTimer::singleShot(kQuestionMsecs, query, [query] { query->kill(); });
        query->start(QStringLiteral("xdg-mime"),
                     {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/") + scheme});
    }

private:
    static constexpr int kQuestionMsecs = 5000;

    void answer(const QString &scheme, QProcess *query, bool handled)
    {
        if (m_running.value(scheme) != query)
            return;
        m_running.remove(scheme);
        query->deleteLater();
        QMutexLocker lock(&m_opener.m_mutex);
        const auto kept = m_opener.m_answers.constFind(scheme);
        if (kept == m_opener.m_answers.cend() || *kept != handled)
            qCInfo(lcDevice) << "Addresses of" << scheme << (handled ? "have" : "have no") << "program to open them.";
        m_opener.m_answers.insert(scheme, handled);
    }

    DesktopUrlOpener &m_opener;
    QStringList m_asked;
    QHash<QString, QProcess *> m_running;
};

DesktopUrlOpener::DesktopUrlOpener() = default;

DesktopUrlOpener::~DesktopUrlOpener()
{
    delete m_questions.data();
}

DesktopUrlOpener::Questions *DesktopUrlOpener::questions()
{
    QCoreApplication *const app = QCoreApplication::instance();
    if (!m_questions && app && QThread::currentThread() == app->thread())
        m_questions = new Questions(*this, app);
    return m_questions.data();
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
    if (Questions *const asking = questions())
        QMetaObject::invokeMethod(asking, [asking, name] { asking->ask(name); });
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
