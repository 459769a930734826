#pragma once

#include "engine/PrayerCalculation.h"
#include "hijri/ChosenDayComputation.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "hijri/MonthGridViewModel.h"
#include <QtQml/qqmlregistration.h>

// The calendar sheet: the Hijri and Gregorian tabs with their month grids, the chosen
// day's date line and Islamic day title, and its six prayer times.
//
// The sheet opens on the Hijri tab with today chosen and computes today's times at
// once; a tapped day (chooseDay) is computed at once too. Every 130 s while shown the
// times of the chosen day are computed again with the current settings. A day that is
// not a date falls back to today with empty times.
class CalendarHijriAndGregorianViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isClickedInHijri READ isClickedInHijri NOTIFY tabChanged)
    Q_PROPERTY(bool isClickedInGregorian READ isClickedInGregorian NOTIFY tabChanged)
    Q_PROPERTY(QDate chosenDate READ chosenDate NOTIFY chosenDayChanged)
    Q_PROPERTY(QString dateName READ dateName NOTIFY chosenDayChanged)
    Q_PROPERTY(QString dayHijri READ dayHijri NOTIFY chosenDayChanged)
    Q_PROPERTY(QString monthHijri READ monthHijri NOTIFY chosenDayChanged)
    Q_PROPERTY(QString yearHijri READ yearHijri NOTIFY chosenDayChanged)
    Q_PROPERTY(QString dayNumG READ dayNumG NOTIFY chosenDayChanged)
    Q_PROPERTY(QString monthG READ monthG NOTIFY chosenDayChanged)
    Q_PROPERTY(QString yearG READ yearG NOTIFY chosenDayChanged)
    Q_PROPERTY(QString message READ message NOTIFY chosenDayChanged)
    Q_PROPERTY(bool isRamadan READ isRamadan NOTIFY chosenDayChanged)
    Q_PROPERTY(QString fajrTime READ fajrTime NOTIFY timesChanged)
    Q_PROPERTY(QString sunriseTime READ sunriseTime NOTIFY timesChanged)
    Q_PROPERTY(QString dhuhrTime READ dhuhrTime NOTIFY timesChanged)
    Q_PROPERTY(QString asrTime READ asrTime NOTIFY timesChanged)
    Q_PROPERTY(QString maghribTime READ maghribTime NOTIFY timesChanged)
    Q_PROPERTY(QString ishaaTime READ ishaaTime NOTIFY timesChanged)
    // "،" after the weekday in Arabic, "," otherwise.
    Q_PROPERTY(QString comma READ comma NOTIFY chosenDayChanged)
public:
    // Shown for a time that could not be computed.
    static inline const QString kNoTime = QStringLiteral("--:--");
    static constexpr int kRefreshMs = 130 * 1000;

    explicit CalendarHijriAndGregorianViewModel(QObject *parent = nullptr);
    ~CalendarHijriAndGregorianViewModel() override;

    bool isClickedInHijri() const { return m_hijriTab; }
    bool isClickedInGregorian() const { return !m_hijriTab; }
    QDate chosenDate() const { return m_chosen; }
    QString dateName() const { return m_texts.dateName; }
    QString dayHijri() const { return m_texts.dayHijri; }
    QString monthHijri() const { return m_texts.monthHijri; }
    QString yearHijri() const { return m_texts.yearHijri; }
    QString dayNumG() const { return m_texts.dayG; }
    QString monthG() const { return m_texts.monthG; }
    QString yearG() const { return m_texts.yearG; }
    QString message() const { return m_texts.message; }
    bool isRamadan() const { return m_texts.hijriMonth == 9; }
    QString fajrTime() const { return shown(m_shownTimes.fajr); }
    QString sunriseTime() const { return shown(m_shownTimes.sunrise); }
    QString dhuhrTime() const { return shown(m_shownTimes.dhuhr); }
    QString asrTime() const { return shown(m_shownTimes.asr); }
    QString maghribTime() const { return shown(m_shownTimes.maghrib); }
    QString ishaaTime() const { return shown(m_shownTimes.ishaa); }
    PrayerDayTimes times() const { return m_times; }
    QString comma() const;
    bool refreshing() const { return m_timer.isActive(); }

    // Each time the sheet comes on screen: today is chosen and computed.
    Q_INVOKABLE void appear();
    // When it leaves the screen: the refresh stops.
    Q_INVOKABLE void disappear();
    // The tab buttons: the date line returns to today.
    Q_INVOKABLE void selectTab(bool hijri);
    // A day tapped in either grid.
    Q_INVOKABLE void chooseDay(const QDate &day);
    // Days tapped in `grid` become the chosen day, and the chosen day is marked in it.
    Q_INVOKABLE void followGrid(MonthGridViewModel *grid);
    // The times of the chosen day again, with the current settings.
    Q_INVOKABLE void requestRefresh();

signals:
    void tabChanged();
    void chosenDayChanged();
    void timesChanged();

private:
    static QString shown(const QString &time) { return time.isEmpty() ? kNoTime : time; }
    static QDate today();
    void compute(const QDate &day);

    QPointer<MonthGridViewModel> m_grid;  // the grid of the active tab
    bool m_hijriTab = true;
    QDate m_chosen;
    ChosenDayTexts m_texts;
    PrayerDayTimes m_times;       // 24-hour
    PrayerDayTimes m_shownTimes;  // in the stored time format
    QTimer m_timer;
};
