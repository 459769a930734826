#pragma once

#include "hijri/MonthGridModel.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the two month grids of the calendar sheet share: the cells of the shown month,
// the weekday headings in the device calendar's week order, the arrows, the way back
// to the current month, and the selected day. A tapped day is announced with
// daySelected(); the sheet decides what to show for it.
class MonthGridViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the two month grids")
    Q_PROPERTY(MonthGridModel *days READ days CONSTANT)
    Q_PROPERTY(QStringList weekdayKeys READ weekdayKeys CONSTANT)
    Q_PROPERTY(QString previousMonthTitle READ previousMonthTitle NOTIFY monthChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(QString yearTitle READ yearTitle NOTIFY monthChanged)
    Q_PROPERTY(bool showReset READ showReset NOTIFY monthChanged)
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
public:
    explicit MonthGridViewModel(QObject *parent = nullptr);

    MonthGridModel *days() { return &m_days; }
    QStringList weekdayKeys() const { return m_weekdayKeys; }
    QString previousMonthTitle() const { return m_previousMonthTitle; }
    QString monthTitle() const { return m_monthTitle; }
    QString yearTitle() const { return m_yearTitle; }
    bool showReset() const { return m_showReset; }
    QDate selectedDate() const { return m_days.selectedDate(); }
    void setSelectedDate(const QDate &date);
    QDateTime shownMonth() const { return m_shown; }

    Q_INVOKABLE virtual void showPreviousMonth() {}
    Q_INVOKABLE virtual void showNextMonth() {}
    Q_INVOKABLE virtual void resetToToday();
    // A tap on the cell in `row`; hidden cells take no taps.
    Q_INVOKABLE void selectDay(int row);
    // Each time the grid comes on screen.
    Q_INVOKABLE virtual void appear();

signals:
    void monthChanged();
    void selectedDateChanged();
    void daySelected(const QDate &date);

protected:
    // Rebuilds the cells and titles of the month of m_shown.
    virtual void rebuild() {}
    virtual void dayTapped(const QDate &date);
    void setTitles(const QString &previous, const QString &month, const QString &year, bool showReset);
    static QDate today();

    MonthGridModel m_days;
    QDateTime m_shown;

private:
    QStringList m_weekdayKeys;
    QString m_previousMonthTitle;
    QString m_monthTitle;
    QString m_yearTitle;
    bool m_showReset = false;
};

// The grid of the Hijri tab: the days of one month of the device calendar, each
// labelled with its Hijri day after the user's correction, under the names of the
// Hijri month before the shown one and the shown one with its Hijri year. The arrows
// step one device month, never before the current one (a step of one Hijri month would
// show some device months twice and never show others); away from the current month
// the shown Hijri month is that of the month's last day. Days of a Hijri month before
// the shown one are grey.
class SelectableCalendarHijriViewModel : public MonthGridViewModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY monthChanged)
public:
    explicit SelectableCalendarHijriViewModel(QObject *parent = nullptr);

    bool canGoBack() const { return m_monthsAhead > 0; }
    int monthsAhead() const { return m_monthsAhead; }

    void showPreviousMonth() override;
    void showNextMonth() override;
    void resetToToday() override;
    void appear() override;

protected:
    void rebuild() override;
    void dayTapped(const QDate &date) override;

private:
    // The shown date when the grid is `monthsAhead` device months after today's; an
    // invalid date when the calendar cannot form it.
    static QDateTime shownDateFor(int monthsAhead);

    int m_monthsAhead = 0;  // device months the shown month lies after today's
};

// The grid of the Gregorian tab: the weeks of one month of the device calendar, the
// days of neighbouring months kept hidden, under the month's name and year.
class SelectableCalendarGregorianViewModel : public MonthGridViewModel
{
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SelectableCalendarGregorianViewModel(QObject *parent = nullptr);

    void showPreviousMonth() override;
    void showNextMonth() override;
    void appear() override;

protected:
    void rebuild() override;
    void dayTapped(const QDate &date) override;
};
