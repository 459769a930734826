#pragma once

#include "screens/prayer_times/PrayerRowsModel.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The prayer times tab: the six times of the shown day (today, or a later day reached
// with the day arrows), today's current or next prayer marked with the time left or
// since, and the Hijri and Gregorian date of the shown day.
//
// The shown day is recomputed at every change of the home refresh counter (which the home
// refresh service follows too, for today's times and the seven-day save), when the tab
// is shown, and at each new minute of the place's clock while it is shown (so the marked
// prayer moves on even when no other screen raises the counter). "Today" and "now" are
// the wall clock of the stored place, whose clock the prayer times are in.
class PrayerTimesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(PrayerRowsModel *rows READ rows CONSTANT)
    // Header texts; weekday and month names in the application language (the Hijri
    // month's as every screen writes it, LocalizedDateNames::hijriMonth), numbers in
    // Latin digits.
    Q_PROPERTY(QString todayDate READ todayDate NOTIFY headerChanged)
    Q_PROPERTY(QString dayHijri READ dayHijri NOTIFY headerChanged)
    Q_PROPERTY(QString monthHijri READ monthHijri NOTIFY headerChanged)
    Q_PROPERTY(QString hijriMonthName READ hijriMonthName NOTIFY headerChanged)
    Q_PROPERTY(QString yearHijri READ yearHijri NOTIFY headerChanged)
    Q_PROPERTY(QString dayG READ dayG NOTIFY headerChanged)
    Q_PROPERTY(QString monthG READ monthG NOTIFY headerChanged)
    Q_PROPERTY(QString monthGName READ monthGName NOTIFY headerChanged)
    Q_PROPERTY(QString yearG READ yearG NOTIFY headerChanged)
    Q_PROPERTY(QString placeText READ placeText NOTIFY stateChanged)
    Q_PROPERTY(QString checkMsgLocation READ checkMsgLocation NOTIFY stateChanged)
    Q_PROPERTY(QString imagePosition READ imagePosition NOTIFY stateChanged)
    Q_PROPERTY(bool isClickedInArrow READ isClickedInArrow NOTIFY stateChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY stateChanged)
    Q_PROPERTY(bool isClickedInPrayerTimes READ isClickedInPrayerTimes NOTIFY stateChanged)
    Q_PROPERTY(QString sign READ sign NOTIFY stateChanged)
    Q_PROPERTY(QString remainingPrayerString READ remainingPrayerString NOTIFY stateChanged)
    Q_PROPERTY(QString remainingTimeText READ remainingTimeText NOTIFY elapsedChanged)
    Q_PROPERTY(bool countdownUrgent READ countdownUrgent NOTIFY stateChanged)
    Q_PROPERTY(QString urgentColor READ urgentColor CONSTANT)
    Q_PROPERTY(double opacityIcon READ opacityIcon NOTIFY stateChanged)
    Q_PROPERTY(bool contentEnabled READ contentEnabled NOTIFY contentChanged)
    Q_PROPERTY(double contentOpacity READ contentOpacity NOTIFY contentChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    static constexpr int kTickMs = 1000;

    explicit PrayerTimesViewModel(QObject *parent = nullptr);
    ~PrayerTimesViewModel() override;

    PrayerRowsModel *rows() { return &m_rows; }

    QString todayDate() const { return m_todayDate; }
    QString dayHijri() const { return m_dayHijri; }
    QString monthHijri() const { return m_monthHijri; }
    QString hijriMonthName() const;
    QString yearHijri() const { return m_yearHijri; }
    QString dayG() const { return m_dayG; }
    QString monthG() const { return m_monthG; }
    QString monthGName() const { return m_monthGName; }
    QString yearG() const { return m_yearG; }
    QString placeText() const { return m_placeText; }
    QString checkMsgLocation() const { return m_checkMsgLocation; }
    QString imagePosition() const { return m_imagePosition; }
    bool isClickedInArrow() const { return m_isClickedInArrow; }
    int selectedTab() const { return m_selectedTab; }
    bool isClickedInPrayerTimes() const { return m_isClickedInPrayerTimes; }
    QString sign() const { return m_sign; }
    QString remainingPrayerString() const { return m_remainingPrayerString; }
    QString remainingTimeText() const;
    bool countdownUrgent() const { return m_countdownUrgent; }
    static QString urgentColor() { return QStringLiteral("#DC143C"); }
    double opacityIcon() const;
    bool contentEnabled() const;
    double contentOpacity() const;
    bool shown() const { return m_shown; }

    QDate shownDate() const { return m_shownDate; }
    bool isRamadan() const { return m_isRamadan; }
    QString dhuhrOrJumuah() const { return m_rows.row(2).name; }
    int minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    bool isTicking() const { return m_tick.isActive(); }
    int computations() const { return m_computations; }

    // The place's wall-clock date.
    static QDate placeToday();
    // Red when the prayer is near: no hours and at most 30 minutes ahead ("-") or at most
    // 39 minutes since ("+"). `text` is "H:M" or minutes alone.
    static bool isCountdownUrgent(const QString &text, const QString &sign);
    // "%02d:%02d:%02d" of minutes * 60 + seconds.
    static QString elapsedText(int minutes, int seconds);

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    Q_INVOKABLE void showNextDay();
    Q_INVOKABLE void showPreviousDay();
    Q_INVOKABLE void showToday();
    // The header's calendar icon and date text; the Hijri calendar sheet and correction
    // panel connect to the two request signals.
    Q_INVOKABLE void openCalendarSheet();
    Q_INVOKABLE void openHijriAdjustPanel();
    Q_INVOKABLE void closeHijriAdjustPanel();
    Q_INVOKABLE void openAthanSettings();
    Q_INVOKABLE void athanSettingsClosed();

    // The shown day's computation (see the class comment); `full` also reloads the
    // widgets and carries out a pending re-arm request.
    void calculateDayPrayerTimes(bool full = true);
    // The seven-day save asked for by weekSaveRequested has run: once more with what it
    // stored (the re-arm request is then cleared, so no second save follows).
    Q_INVOKABLE void weekSaved();
    // One beat of the screen's timer: the elapsed seconds, and a new computation when
    // the place's minute has changed since the last one.
    void tick();

signals:
    void headerChanged();
    void stateChanged();
    void elapsedChanged();
    void contentChanged();
    void shownChanged();
    // Hooks for the Hijri calendar sheet and the Hijri correction panel.
    void calendarSheetRequested();
    void hijriAdjustPanelRequested();
    void hijriAdjustPanelClosed();
    // A re-arm request was found: the pending notifications are gone and
    // "save_alarm_state" is 1; the seven-day save should run soon.
    void weekSaveRequested();

private:
    void raiseRefreshCounter();
    // The shown day for the place's `today`, with the header, pager and back arrow that
    // describe it (see calculateDayPrayerTimes).
    void settleShownDay(const QDate &today);
    void setTodayHeader(const QDate &today);
    void setShownDayHeader();
    void loadStoredHijriTexts();
    void setHijriTextsOf(const QDate &date);
    void menuChanged();
    void hijriCorrectionChanged();

    PrayerRowsModel m_rows;
    QTimer m_tick;
    QDate m_shownDate;
    // The place's day the today header was last made for.
    QDate m_headerDay;
    QString m_todayDate, m_dayHijri, m_monthHijri, m_yearHijri, m_dayG, m_monthG, m_monthGName, m_yearG;
    QString m_placeText, m_checkMsgLocation, m_imagePosition;
    bool m_isClickedInArrow = false;
    int m_selectedTab = 0;
    bool m_isClickedInPrayerTimes = false;
    bool m_isClickedTodayDate = false;
    QString m_sign;
    QString m_remainingPrayerString;
    bool m_countdownUrgent = false;
    bool m_isRamadan = false;
    int m_minutes = 0;
    int m_seconds = 0;
    qint64 m_lastMinute = -1;  // place's minute of the last computation, since the epoch
    bool m_shown = false;
    int m_computations = 0;

    AppStorage *m_refreshCounter;
    AppStorage *m_menu;
    AppStorage *m_timeFormat;
    AppStorage *m_hijriCorrection;
    AppStorage *m_darkLight;
    AppStorage *m_adjustAppear;
    AppStorage *m_adjustOpacity;
};
