#pragma once

#include <QMutex>
#include <QString>

// The system clipboard, for texts the user copies out of the application (the support
// address, a store link). Chosen once at start-up; tests and screenshots install the
// fake.
class Clipboard
{
public:
    virtual ~Clipboard() = default;

    virtual void setText(const QString &text) = 0;
    virtual QString text() const = 0;

    // The clipboard chosen at start-up; until one is installed, the desktop's.
    static Clipboard &current();
    // Takes no ownership; nullptr restores the desktop's clipboard.
    static void setCurrent(Clipboard *clipboard);
};

// The desktop's clipboard (the X11 primary selection is left alone). Without a GUI
// application there is none: the text is dropped with a printed line.
class DesktopClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};

// Keeps the last text in memory and counts the copies.
class FakeClipboard final : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
    int copies() const;

private:
    mutable QMutex m_mutex;
    QString m_text;
    int m_copies = 0;
};
