#pragma once

#include <QDateTime>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The Hijri correction panel over the prayer list: today's date, the corrected Hijri
// date between a minus and an add button, and an explanatory alert.
//
// A press moves the correction one day within -2 .. +2 and stores the Hijri date of
// the moment the panel was made moved by the new correction; a press that would leave
// the range, or whose date cannot be formed, changes nothing (the range is explained in
// the alert). When the panel leaves the view after any press, the home screens are
// asked to recompute and the prayer times screen to re-arm the notifications.
class HijriCorrectionPanelViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString todayName READ todayName CONSTANT)
    Q_PROPERTY(QString todayDay READ todayDay CONSTANT)
    Q_PROPERTY(QString todayMonth READ todayMonth CONSTANT)
    Q_PROPERTY(QString todayYear READ todayYear CONSTANT)
    Q_PROPERTY(QString dayHijri READ dayHijri NOTIFY hijriDateChanged)
    Q_PROPERTY(QString monthHijriName READ monthHijriName NOTIFY hijriDateChanged)
    Q_PROPERTY(QString yearHijri READ yearHijri NOTIFY hijriDateChanged)
    Q_PROPERTY(bool isAlerted READ isAlerted WRITE setAlerted NOTIFY alertChanged)
    Q_PROPERTY(QString titleAlert READ titleAlert CONSTANT)
    Q_PROPERTY(QString messageAlert READ messageAlert NOTIFY alertChanged)
    Q_PROPERTY(QString messageAlert2 READ messageAlert2 NOTIFY alertChanged)
public:
    explicit HijriCorrectionPanelViewModel(QObject *parent = nullptr);
    ~HijriCorrectionPanelViewModel() override;

    QString todayName() const { return m_todayName; }
    QString todayDay() const { return m_todayDay; }
    QString todayMonth() const { return m_todayMonth; }
    QString todayYear() const { return m_todayYear; }
    QString dayHijri() const;
    QString monthHijriName() const;
    QString yearHijri() const;
    bool isAlerted() const { return m_alerted; }
    void setAlerted(bool on);
    QString titleAlert() const { return QStringLiteral("TITLE_ALERT_HIJIRI_USER"); }
    QString messageAlert() const { return m_messageAlert; }
    QString messageAlert2() const { return m_messageAlert2; }
    bool pressed() const { return m_pressed; }

    Q_INVOKABLE void minusDay();
    Q_INVOKABLE void addDay();
    Q_INVOKABLE void panelAppeared();
    Q_INVOKABLE void panelDisappeared();
    // The user closes the panel: the prayer times screen takes its Hijri header from the
    // corrected date again ("adjust_hijiri_display_prayer_list" = 0).
    Q_INVOKABLE void closePanel();

signals:
    void hijriDateChanged();
    void alertChanged();

private:
    void step(int direction);
    // Today's Hijri date without the correction: day, month name, year.
    QString plainHijriToday() const;

    // The place's day when the panel was made (TodayHijriDate::placeDay): the panel's
    // today, as the header under it shows it.
    QDateTime m_created;
    QString m_todayName;
    QString m_todayDay;
    QString m_todayMonth;
    QString m_todayYear;
    AppStorage *m_day;
    AppStorage *m_month;
    AppStorage *m_year;
    bool m_alerted = false;
    QString m_messageAlert = QStringLiteral("ADJUST_HIJIRI_USER_MSG");
    QString m_messageAlert2;
    bool m_pressed = false;
};
