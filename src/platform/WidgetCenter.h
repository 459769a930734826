#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

// Asks the home-screen widget to redraw from the shared suite. This desktop has no
// widget program, so the Linux centre only keeps count of what was asked.
class WidgetCenter
{
public:
    virtual ~WidgetCenter() = default;

    virtual void reloadAllTimelines() = 0;
    virtual void reloadTimelines(const QString &kind) = 0;

    // The kind of the application's widget.
    static QString widgetKind() { return QStringLiteral("TuvalekWidgets"); }

    // The centre chosen at start-up; until one is installed, a process-wide
    // LinuxWidgetCenter.
    static WidgetCenter &current();
    // Takes no ownership; nullptr restores the default.
    static void setCurrent(WidgetCenter *center);
};

// Keeps the number of requests and the last few kinds asked for; prints nothing.
// Safe from any thread.
class LinuxWidgetCenter final : public WidgetCenter
{
public:
    static constexpr int KeptKinds = 16;

    void reloadAllTimelines() override;
    void reloadTimelines(const QString &kind) override;

    int reloadAllCount() const;
    int reloadKindCount() const;
    QStringList lastKinds() const;  // oldest first, at most KeptKinds

private:
    mutable QMutex m_mutex;
    int m_all = 0;
    int m_kinds = 0;
    QStringList m_lastKinds;
};

// Records every request, for tests.
class FakeWidgetCenter final : public WidgetCenter
{
public:
    void reloadAllTimelines() override { ++m_reloadAll; }
    void reloadTimelines(const QString &kind) override { m_kinds.append(kind); }

    int reloadAllCount() const { return m_reloadAll; }
    QStringList reloadedKinds() const { return m_kinds; }
    void clear()
    {
        m_reloadAll = 0;
        m_kinds.clear();
    }

private:
    int m_reloadAll = 0;
    QStringList m_kinds;
};
