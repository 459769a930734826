#pragma once

#include <QLoggingCategory>
#include <QString>

// Turns log categories on while it lives (Qt's rule syntax, e.g.
// "tuvalek.notifications=true" for every level of one category); the rules in force
// before are back afterwards, so an inner one does not quiet an outer one.
class EnabledLogs
{
public:
    explicit EnabledLogs(const char *rules)
        : m_previous(current())
    {
        current() = QString::fromLatin1(rules);
        QLoggingCategory::setFilterRules(current());
    }
    ~EnabledLogs()
    {
        current() = m_previous;
        QLoggingCategory::setFilterRules(current());
    }
    EnabledLogs(const EnabledLogs &) = delete;
    EnabledLogs &operator=(const EnabledLogs &) = delete;

private:
    static QString &current()
    {
        static QString rules;
        return rules;
    }

    const QString m_previous;
};
