#include "RelayedOutput.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The skip pattern ctest applies to every test of the test program, as
// gtest_discover_tests writes it.
const QRegularExpression kCtestSkipPattern(QStringLiteral("\\[  SKIPPED \\]"));

// A parent test that fails while quoting a child's run is judged failed by ctest, whatever
// the child's run says of itself; what the child said stays readable.
TEST(RelayedOutputTest, AChildsVerdictQuotedIsNeverTakenForTheParents)
{
    const struct
    {
        const char *name;
        QByteArray childOutput;
        const char *kept;
    } rows[] = {
        {"the child skipped", "[ RUN      ] EdsEndToEndTest.X\nno calendar\n[  SKIPPED ] EdsEndToEndTest.X (3 ms)\n",
         "[ child skipped ] EdsEndToEndTest.X (3 ms)"},
        {"the child failed", "[  FAILED  ] DialEdgesTest.Y (8 ms)\n", "[  FAILED  ] DialEdgesTest.Y (8 ms)"},
        {"the child passed", "[  PASSED  ] 1 test.\n", "[  PASSED  ] 1 test."},
        {"nothing", "", ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString relayed = QString::fromStdString(relayedOutput(row.childOutput));
        EXPECT_FALSE(kCtestSkipPattern.match(relayed).hasMatch()) << relayed.toStdString();
        EXPECT_TRUE(relayed.contains(QLatin1String(row.kept))) << relayed.toStdString();
    }
}

} // namespace
