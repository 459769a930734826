#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>
#include <algorithm>
#include <utility>

// A flat list model whose number of rows QML can watch as `count`. The rows belong to
// the model that derives from it (a QList<Row> it passes to the helpers below); it says
// how many there are. The helpers tell views exactly what changed, so a list keeps its
// scroll position and delegates when one row is added, removed, moved or edited.
class CountedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    virtual int count() const = 0;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : count(); }

signals:
    void countChanged();

protected:
    bool hasRow(const QModelIndex &index) const
    {
        return index.isValid() && index.row() >= 0 && index.row() < count();
    }

    // Puts `replacement` in place of all of `rows`; views start again from the new rows.
    template <typename Row>
    void replaceRows(QList<Row> &rows, QList<Row> replacement)
    {
        const bool countChanges = replacement.size() != rows.size();
        beginResetModel();
        rows = std::move(replacement);
        endResetModel();
        if (countChanges)
            emit countChanged();
    }

    // Inserts `row` before position `at` (clamped to 0..size).
    template <typename Row>
    void insertRow(QList<Row> &rows, qsizetype at, Row row)
    {
        at = std::clamp<qsizetype>(at, 0, rows.size());
        beginInsertRows(QModelIndex(), int(at), int(at));
        rows.insert(at, std::move(row));
        endInsertRows();
        emit countChanged();
    }

    template <typename Row>
    void appendRow(QList<Row> &rows, Row row)
    {
        insertRow(rows, rows.size(), std::move(row));
    }

    // Removes `n` rows from `at`; false (and nothing changed) when they are not all there.
    template <typename Row>
    bool removeRowsAt(QList<Row> &rows, qsizetype at, qsizetype n = 1)
    {
        if (n <= 0 || at < 0 || at + n > rows.size())
            return false;
        beginRemoveRows(QModelIndex(), int(at), int(at + n - 1));
        rows.remove(at, n);
        endRemoveRows();
        emit countChanged();
        return true;
    }

    // Moves the row at `from` so that it ends at position `to`; false when either is out
    // of range.
    template <typename Row>
    bool moveRow(QList<Row> &rows, qsizetype from, qsizetype to)
    {
        if (from < 0 || to < 0 || from >= rows.size() || to >= rows.size())
            return false;
        if (from == to)
            return true;
        // beginMoveRows names the row before which the moved one lands, in the old order.
        const int destination = int(to > from ? to + 1 : to);
        beginMoveRows(QModelIndex(), int(from), int(from), QModelIndex(), destination);
        rows.move(from, to);
        endMoveRows();
        return true;
    }

    // Replaces the row at `at` and tells views its data changed; false when out of range.
    template <typename Row>
    bool setRow(QList<Row> &rows, qsizetype at, Row row)
    {
        if (at < 0 || at >= rows.size())
            return false;
        rows[at] = std::move(row);
        const QModelIndex changed = index(int(at));
        emit dataChanged(changed, changed);
        return true;
    }
};
