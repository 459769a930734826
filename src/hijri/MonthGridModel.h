#pragma once

#include "components/CountedListModel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The cells of a month grid, one a day in the order of the grid's seven columns.
// Cells that are not `shown` keep their column and draw nothing; `dimmed` days are
// drawn grey. `selected` and `today` follow setSelectedDate() and setToday().
class MonthGridModel : public CountedListModel
{
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role { DateRole = Qt::UserRole + 1, DayTextRole, ShownRole, DimmedRole, SelectedRole, TodayRole };

    struct Cell
    {
        QDate date;
        QString dayText;
        bool shown = true;
        bool dimmed = false;
        friend bool operator==(const Cell &, const Cell &) = default;
    };

    using CountedListModel::CountedListModel;

    int count() const override { return int(m_cells.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Cell> &cells() const { return m_cells; }
    void setCells(QList<Cell> cells);
    QDate selectedDate() const { return m_selected; }
    void setSelectedDate(const QDate &date);
    QDate today() const { return m_today; }
    void setToday(const QDate &date);

private:
    void marksChanged();

    QList<Cell> m_cells;
    QDate m_selected;
    QDate m_today;
};
