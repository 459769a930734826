#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// A flat list model whose number of rows QML can watch as `count`. The rows belong to
// the model that derives from it; it says how many there are.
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
};
