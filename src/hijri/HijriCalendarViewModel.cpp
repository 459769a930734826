/*
 * Backs the correction screen and the footer that shows the correction. A tap is clamped, applied
 * to the day held since construction, and only then ticked and followed by the removal of old
 * alarms. The footer class stores nothing itself; it holds and formats the value it is given.
 */
#include "hijri/HijriCalendarViewModel.h"

#include "engine/hijri/HijriCorrection.h"
#include "hijri/TodayHijriDate.h"
#include "location/HomeFunctions.h"
#include "platform/Clock.h"
#include "platform/SettingsStore.h"

#include <QVariantMap>

HijriCalendarViewModel::HijriCalendarViewModel(QObject *parent)
    : QObject(parent)
    , m_opened(TodayHijriDate::placeDay(Clock::instance().now()))
{
    m_selected = HijriCorrection::stored();
}

QVariantList HijriCalendarViewModel::rows() const
{
    QVariantList list;
    // Counts down so that the largest correction is the top row. The plus sign is added by hand
    // because QString::number writes a sign only for negative numbers.
    for (int value = HijriCorrection::kMax; value >= HijriCorrection::kMin; --value) {
        const QString text = value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
        list.append(QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("value"), value}});
    }
    return list;
}

void HijriCalendarViewModel::setSelected(int value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    emit selectedValueChanged();
}

void HijriCalendarViewModel::applyStoredCorrection()
{
    setSelected(HijriCorrection::stored());
}

bool HijriCalendarViewModel::selectCorrection(int value)
{
    const int correction = HijriCorrection::clamp(value);
    // Successive taps do not add up: each one starts from the moment of opening.
    if (!HijriCorrection::apply(m_opened, correction))
        return false;
    // Reached only once the correction has been stored, so a failed tap moves no tick and leaves
    // the alarms alone.
    setSelected(correction);
    HomeFunctions(SettingsStore::standard()).deleteAllOldAlarms();
    return true;
}

void FooterHijriViewModel::setValueH(int value)
{
    // The correction in force, as every reader holds it.
    value = HijriCorrection::clamp(value);
    // Compared after clamping: a 5 that arrives while 2 is held becomes 2 and sends no signal.
    if (value == m_value)
        return;
    m_value = value;
    emit valueHChanged();
}

QString FooterHijriViewModel::valueText() const
{
    return (m_value >= 1 ? QStringLiteral("+") : QString()) + QString::number(m_value);
}
