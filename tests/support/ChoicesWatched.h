#pragma once

#include "CommittedStates.h"
#include "platform/SettingsStore.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

// A choice whose keys are read apart: a reader of the settings file at any commit (a start
// after a kill) finds them all as before the choice, or all as made, never a part of each.
struct WatchedChoice
{
    const char *choice;
    QStringList keys;
    // Fills the file the choice is made on.
    std::function<void(SettingsStore &)> before;
    // Makes the choice on that store (installed as the standard store meanwhile).
    std::function<void(SettingsStore &)> make;
    QString from;
    QString to;
};

// Makes each choice on a file of its own, `pathFor(i)`, and checks every state a reader
// found at its commits. `restore` is the standard store put back after each.
inline void expectEachWrittenWhole(const QList<WatchedChoice> &choices, const std::function<QString(int)> &pathFor,
                                   SettingsStore &restore)
{
    const auto deliver = [] {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    };
    int files = 0;
    for (const WatchedChoice &c : choices) {
        SCOPED_TRACE(c.choice);
        const QString path = pathFor(files++);
        CommittedStates file(path, c.keys);
        SettingsStore watched(path);
        SettingsStore::install(&watched, SettingsStore::shared());
        c.before(watched);
        deliver();

        file.record(true);
        c.make(watched);
        file.record(false);
        deliver();
        SettingsStore::install(&restore, SettingsStore::shared());

        const QStringList seen = file.states();
        ASSERT_FALSE(seen.isEmpty()) << "nothing was committed";
        EXPECT_EQ(seen.last(), c.to);
        QStringList strays;
        for (const QString &state : seen) {
            if (state != c.from && state != c.to)
                strays.append(state);
        }
        EXPECT_EQ(strays, QStringList()) << "a reader of the file found: " << seen.join(u", ").toStdString();
    }
}
