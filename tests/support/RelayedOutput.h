#pragma once

#include <QByteArray>

#include <string>

// What a test program started as a child (a drawing at one scale, a run on a private bus)
// printed, as its parent test prints it on a failure. ctest takes any test whose output
// holds GoogleTest's "[  SKIPPED ]" for a skipped one, however it ended (the pattern that
// gtest_discover_tests gives every test of the program): a parent that failed while
// quoting a child that skipped would be counted a skip, not a failure. The child's
// verdicts are quoted with another mark.
inline std::string relayedOutput(const QByteArray &childOutput)
{
    QByteArray relayed = childOutput;
    relayed.replace("[  SKIPPED ]", "[ child skipped ]");
    return relayed.toStdString();
}
