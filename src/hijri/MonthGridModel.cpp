#include "hijri/MonthGridModel.h"

QVariant MonthGridModel::data(const QModelIndex &index, int role) const
{
    if (!hasRow(index))
        return {};
    const Cell &cell = m_cells.at(index.row());
    switch (role) {
    case DateRole:
        return cell.date;
    case DayTextRole:
        return cell.dayText;
    case ShownRole:
        return cell.shown;
    case DimmedRole:
        return cell.dimmed;
    case SelectedRole:
        return cell.shown && cell.date == m_selected;
    case TodayRole:
        return cell.shown && cell.date == m_today;
    default:
        return {};
    }
}

QHash<int, QByteArray> MonthGridModel::roleNames() const
{
    return {{DateRole, "date"}, {DayTextRole, "dayText"}, {ShownRole, "shown"},
            {DimmedRole, "dimmed"}, {SelectedRole, "selected"}, {TodayRole, "today"}};
}

void MonthGridModel::setCells(QList<Cell> cells)
{
    if (cells == m_cells)
        return;
    replaceRows(m_cells, std::move(cells));
}

void MonthGridModel::setSelectedDate(const QDate &date)
{
    if (date == m_selected)
        return;
    m_selected = date;
    marksChanged();
}

void MonthGridModel::setToday(const QDate &date)
{
    if (date == m_today)
        return;
    m_today = date;
    marksChanged();
}

void MonthGridModel::marksChanged()
{
    if (!m_cells.isEmpty())
        emit dataChanged(index(0), index(int(m_cells.size()) - 1), {SelectedRole, TodayRole});
}
