#pragma once

#include <QLoggingCategory>
#include <QString>

// Turns log categories on while it lives (Qt's rule syntax, e.g.
// "tuvalek.notifications=true" for every level of one category); the default rules are
// back afterwards.
class EnabledLogs
{
public:
    explicit EnabledLogs(const char *rules) { QLoggingCategory::setFilterRules(QString::fromLatin1(rules)); }
    ~EnabledLogs() { QLoggingCategory::setFilterRules(QString()); }
    EnabledLogs(const EnabledLogs &) = delete;
    EnabledLogs &operator=(const EnabledLogs &) = delete;
};
