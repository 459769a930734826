#include "screens/next_prayer/TimesCalculationProgressViewModel.h"

#include "screens/next_prayer/NextPrayerKeys.h"
#include "components/DeviceSetting.h"

TimesCalculationProgressViewModel::TimesCalculationProgressViewModel(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &TimesCalculationProgressViewModel::advance);
}

void TimesCalculationProgressViewModel::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    // Every showing starts from an empty bar.
    m_amount = 0;
    emit progressChanged();
    emit shownChanged();
    if (shown)
        m_timer.start();
    else
        m_timer.stop();
}

double TimesCalculationProgressViewModel::spacingValue() const
{
    return DeviceSetting::deviceKind() == QLatin1String("iPhone") ? -0.055 : -0.025;
}

void TimesCalculationProgressViewModel::advance()
{
    m_amount += kStep;
    emit progressChanged();
    if (m_amount >= 100.0) {
        m_timer.stop();
        NextPrayerKeys::TimeCalculationProgress.write(false);
        emit finished();
    }
}
