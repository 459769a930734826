#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QMutex>
#include <QUrl>
#include <functional>

// Hands an address to the system: the mail application for "mailto:", the browser for
// web pages. Chosen once at start-up; tests and screenshots install the fake.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // False when the system has nothing that opens this kind of address. Every address
    // handed over, opened or not, is then told to the listener.
    bool open(const QUrl &url);
    // Whether something is set up to open this kind of address (a mail program for
    // "mailto:"), asked before opening where the caller has another way to offer.
    virtual bool canOpen(const QUrl &url) = 0;

    // The opener chosen at start-up; until one is installed, the desktop's.
    static UrlOpener &current();
    // Takes no ownership; nullptr restores the desktop's opener.
    static void setCurrent(UrlOpener *opener);

    // Called after each address that any opener hands over, on the thread that handed
    // it (the window's input guard takes it as the work of the click that asked for it).
    // One listener for the process; an empty one removes it.
    static void setHandedOverListener(std::function<void()> listener);

protected:
    virtual bool handOver(const QUrl &url) = 0;
};

// Opens through the desktop's URL handlers (xdg-open and the like).
class DesktopUrlOpener final : public UrlOpener
{
public:
    // Asks the desktop's own registry (`xdg-mime query default x-scheme-handler/<scheme>`).
    // When it cannot be asked (xdg-utils, which xdg-open comes with too, is missing or
    // hangs) the answer is no: the caller's other way is the safe one.
    bool canOpen(const QUrl &url) override;

protected:
    bool handOver(const QUrl &url) override;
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
