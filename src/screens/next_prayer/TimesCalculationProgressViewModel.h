#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// The recomputation cover: a bar that fills in three one-second steps of 33.5, after
// which "is_time_calculation_progress" goes back to false and the cover closes. The
// timer runs only while the cover is shown.
class TimesCalculationProgressViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // 0 to 100, for the bar.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // Fraction of the cover's height between the picture and the bar (negative: they
    // overlap a little): -0.055 on a phone, -0.025 on a tablet.
    Q_PROPERTY(double spacingValue READ spacingValue NOTIFY shownChanged)
public:
    static constexpr double kStep = 33.5;

    explicit TimesCalculationProgressViewModel(QObject *parent = nullptr);

    bool shown() const { return m_shown; }
    void setShown(bool shown);
    double progress() const { return qMin(m_amount, 100.0); }
    double amount() const { return m_amount; }
    double spacingValue() const;
    bool timerActive() const { return m_timer.isActive(); }

    // One step of the bar (the timer's work).
    void advance();

signals:
    void shownChanged();
    void progressChanged();
    void finished();

private:
    bool m_shown = false;
    double m_amount = 0;
    QTimer m_timer;
};
