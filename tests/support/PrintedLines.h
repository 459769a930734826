#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <mutex>
#include <optional>
#include <utility>

// Collects the lines the code under test prints through Qt's message handler, from any
// thread, while it lives; the handler that was there before is put back at the end.
// Given a message type, only lines of that type are kept (QtInfoMsg: what qInfo() prints).
class PrintedLines
{
public:
    // One line with its level and its logging category.
    struct Entry
    {
        QtMsgType type;
        QString category;
        QString message;
    };

    explicit PrintedLines(std::optional<QtMsgType> only = std::nullopt)
        : m_only(only)
    {
        std::lock_guard lock(mutex());
        m_outer = s_current;
        s_current = this;
        m_previousHandler = qInstallMessageHandler(&PrintedLines::handle);
    }

    ~PrintedLines()
    {
        qInstallMessageHandler(m_previousHandler);
        std::lock_guard lock(mutex());
        s_current = m_outer;
    }

    PrintedLines(const PrintedLines &) = delete;
    PrintedLines &operator=(const PrintedLines &) = delete;

    QStringList lines() const
    {
        std::lock_guard lock(mutex());
        return m_lines;
    }

    QList<Entry> entries() const
    {
        std::lock_guard lock(mutex());
        return m_entries;
    }

    // The lines so far, which are then forgotten.
    QStringList take()
    {
        std::lock_guard lock(mutex());
        m_entries.clear();
        return std::exchange(m_lines, {});
    }

    void clear() { take(); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        std::lock_guard lock(mutex());
        if (s_current && (!s_current->m_only || *s_current->m_only == type)) {
            s_current->m_lines.append(message);
            s_current->m_entries.append({type, QString::fromLatin1(context.category), message});
        }
    }

    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }

    static inline PrintedLines *s_current = nullptr;
    const std::optional<QtMsgType> m_only;
    PrintedLines *m_outer = nullptr;
    QtMessageHandler m_previousHandler = nullptr;
    QStringList m_lines;
    QList<Entry> m_entries;
};
