/*
 * Runs the row-editing helpers of CountedListModel through a small model of strings, one table
 * entry at a time. Each entry starts from a fresh model holding a, b, c, performs one action, and
 * then compares the rows, the row count and the number of countChanged signals. Meanwhile Qt's
 * model tester follows the model's signals.
 */
#include "components/CountedListModel.h"

#include "TuvalekTest.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

// The rows live in this subclass, which hands them by reference to the base class helpers; the
// base learns their number through count().
class WordsModel : public CountedListModel
{
public:
    using CountedListModel::CountedListModel;
    int count() const override { return int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // The row check comes first because at() requires an index in range.
        return hasRow(index) && role == Qt::DisplayRole ? QVariant(m_rows.at(index.row())) : QVariant();
    }

    // Public so that the test can fill it directly, without any signals.
    QStringList m_rows;
    void insert(qsizetype at, const QString &w) { insertRow(m_rows, at, w); }
    void append(const QString &w) { appendRow(m_rows, w); }
    bool remove(qsizetype at, qsizetype n) { return removeRowsAt(m_rows, at, n); }
    bool move(qsizetype from, qsizetype to) { return moveRow(m_rows, from, to); }
    bool set(qsizetype at, const QString &w) { return setRow(m_rows, at, w); }
    void replace(QStringList rows) { replaceRows(m_rows, std::move(rows)); }
};

using CountedListModelTest = TuvalekTest;

// Each helper changes the rows as asked, reports it in the model's own signals (checked
// by Qt's model tester) and keeps `count` in step; out-of-range requests change nothing.
TEST_F(CountedListModelTest, HelpersKeepRowsAndCountInStep)
{
    struct Row
    {
        const char *what;
        // Returns true when the call answered as expected, so entries that should be refused
        // negate the result.
        std::function<bool(WordsModel &)> act;
        QStringList expected;
        int countSignals;
    };
    const QStringList abc{"a", "b", "c"};
    // A removal is all or nothing: remove(2, 2) needs rows 2 and 3, and only row 2 exists. The
    // target of a move is the final index, so move(0, 2) gives b, c, a and 3 is out of range.
    // Replacing three rows by three leaves the count alone and sends no countChanged.
    const Row rows[] = {
        {"insert first", [](WordsModel &m) { m.insert(0, "x"); return true; }, {"x", "a", "b", "c"}, 1},
        {"insert past end clamps", [](WordsModel &m) { m.insert(9, "x"); return true; }, {"a", "b", "c", "x"}, 1},
        {"append", [](WordsModel &m) { m.append("x"); return true; }, {"a", "b", "c", "x"}, 1},
        {"remove middle", [](WordsModel &m) { return m.remove(1, 1); }, {"a", "c"}, 1},
        {"remove two", [](WordsModel &m) { return m.remove(1, 2); }, {"a"}, 1},
        {"remove out of range", [](WordsModel &m) { return !m.remove(2, 2); }, {"a", "b", "c"}, 0},
        {"remove none", [](WordsModel &m) { return !m.remove(0, 0); }, {"a", "b", "c"}, 0},
        {"move down", [](WordsModel &m) { return m.move(0, 2); }, {"b", "c", "a"}, 0},
        {"move up", [](WordsModel &m) { return m.move(2, 0); }, {"c", "a", "b"}, 0},
        {"move out of range", [](WordsModel &m) { return !m.move(0, 3); }, {"a", "b", "c"}, 0},
        {"set", [](WordsModel &m) { return m.set(1, "x"); }, {"a", "x", "c"}, 0},
        {"set out of range", [](WordsModel &m) { return !m.set(-1, "x"); }, {"a", "b", "c"}, 0},
        {"replace same size", [](WordsModel &m) { m.replace({"x", "y", "z"}); return true; }, {"x", "y", "z"}, 0},
        {"replace shorter", [](WordsModel &m) { m.replace({"x"}); return true; }, {"x"}, 1},
    };
    for (const Row &row : rows) {
        WordsModel model;
        // Filled before the tester and the spy are attached, as they would otherwise meet a change
        // that no signal announced.
        model.m_rows = abc;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
        QSignalSpy counted(&model, &CountedListModel::countChanged);
        EXPECT_TRUE(row.act(model)) << row.what;
        EXPECT_EQ(model.m_rows, row.expected) << row.what;
        EXPECT_EQ(model.rowCount(), row.expected.size()) << row.what;
        EXPECT_EQ(counted.count(), row.countSignals) << row.what;
    }
}

} // namespace
