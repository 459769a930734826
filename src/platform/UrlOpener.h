#pragma once

#include <QList>
#include <QMutex>
#include <QUrl>

// Hands an address to the system: the mail application for "mailto:", the browser for
// web pages. Chosen once at start-up; tests and screenshots install the fake.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    // False when the system has nothing that opens this kind of address.
    virtual bool open(const QUrl &url) = 0;

    // The opener chosen at start-up; until one is installed, the desktop's.
    static UrlOpener &current();
    // Takes no ownership; nullptr restores the desktop's opener.
    static void setCurrent(UrlOpener *opener);
};

// Opens through the desktop's URL handlers (xdg-open and the like).
class DesktopUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};

// Records every address instead of opening it; answers as told.
class FakeUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override;

    void setAnswer(bool canOpen);
    QList<QUrl> openedUrls() const;

private:
    mutable QMutex m_mutex;
    bool m_answer = true;
    QList<QUrl> m_opened;
};
