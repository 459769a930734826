#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QMutex>
#include <QSet>
#include <QUrl>
#include <chrono>
#include <functional>

// Hands an address to the system: the mail application for "mailto:", the browser for
// web pages. Chosen once at start-up; tests and screenshots install the fake.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // False when the address could not be handed over (for the desktop's opener: its
    // launcher, xdg-open or the like, could not be started). True does not say it was
    // opened: a desktop takes an address it has nothing to open with just the same, hence
    // canOpen(). Each address it is given, handed over or not, is then told to the
    // listener.
    bool open(const QUrl &url);
    // Whether something is set up to open this kind of address (a mail program for
    // "mailto:"), asked before opening where the caller has another way to offer. It
    // answers at once from what it knows: a click that asks never waits on another
    // program.
    virtual bool canOpen(const QUrl &url) = 0;
    // Finds out ahead, without waiting, what canOpen() is to answer for addresses of
    // `scheme` ("mailto"), and keeps that answer up to date. Nothing to do for an opener
    // that knows at once.
    virtual void askAhead(const QString &scheme) { Q_UNUSED(scheme); }

    // The opener chosen at start-up; until one is installed, the desktop's.
    static UrlOpener &current();
    // Takes no ownership; nullptr restores the desktop's opener.
    static void setCurrent(UrlOpener *opener);

    // Called after each address that any opener is asked to open, handed over or not, on
    // the thread that asked (the window's input guard takes it as the work of the click
    // that asked for it).
    // One listener for the process; an empty one removes it.
    static void setHandedOverListener(std::function<void()> listener);

protected:
    virtual bool handOver(const QUrl &url) = 0;
};

// Opens through the desktop's URL handlers (xdg-open and the like).
class DesktopUrlOpener final : public UrlOpener
{
public:
    // `questionLimit`: how long the desktop's registry may take to answer a question
    // before it is stopped.
    explicit DesktopUrlOpener(std::chrono::milliseconds questionLimit = std::chrono::seconds(5));
    // Ends the questions under way. An opener that goes before the application goes on
    // the application's thread.
    ~DesktopUrlOpener() override;

    // What the desktop's own registry last answered (`xdg-mime query default
    // x-scheme-handler/<scheme>`), asked in the background on the application's thread,
    // from whichever thread the asking comes: first when a scheme is asked ahead (or
    // about, for one never asked; before there is an application, at the first such call
    // once there is one), and again each time the application becomes active, so that a
    // mail program set up or removed meanwhile counts. The registry says there is none by
    // printing nothing, and exiting with 0, or with 4 on KDE. A question the registry does
    // not answer (it hangs past the limit and is stopped, fails otherwise, or cannot be
    // started: xdg-utils, which xdg-open comes with too, is missing) changes nothing: the
    // answer found before stands, and until a first answer the answer is no, the caller's
    // other way being the safe one.
    //
    // The registry is a shell script that starts programs of its own (dozens for one
    // question on a desktop): each question runs in a process group of its own, and a
    // question stopped, or still running when the application quits or the opener goes,
    // ends with all of them that stayed in the group. A program that leaves it runs on:
    // one started into a session of its own (setsid, or a daemon that forks twice into a
    // new session) outlives the question.
    bool canOpen(const QUrl &url) override;
    void askAhead(const QString &scheme) override;

protected:
    bool handOver(const QUrl &url) override;

private:
    class Questions;
    // Under m_mutex. The questions, made at the first call once there is an application
    // (null before); they go with the application object, or with the opener if it goes
    // first.
    Questions *questions();

    const std::chrono::milliseconds m_questionLimit;
    // Guards what follows; Questions takes it too.
    QMutex m_mutex;
    QHash<QString, bool> m_answers;
    // The schemes asked about, answered or not: the ones asked again at each activation.
    QSet<QString> m_asked;
    Questions *m_questions = nullptr;
};

// Records every address instead of opening it; answers as told.
class FakeUrlOpener final : public UrlOpener
{
public:
    bool canOpen(const QUrl &url) override;

    // What open() answers.
    void setAnswer(bool canOpen);
    // What canOpen() answers for addresses of this scheme ("mailto"); true for the
    // schemes never set.
    void setHandled(const QString &scheme, bool handled);
    QList<QUrl> openedUrls() const;

protected:
    bool handOver(const QUrl &url) override;

private:
    mutable QMutex m_mutex;
    bool m_answer = true;
    QHash<QString, bool> m_handled;
    QList<QUrl> m_opened;
};
