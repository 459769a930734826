/*
 * Holds a toggle mark's state: setters signal only real changes, and after construction the fill
 * colour moves only in tick(), driven by the timer.
 */
#include "components/ButtonToggleViewModel.h"

ButtonToggleViewModel::ButtonToggleViewModel(QObject *parent)
    : QObject(parent), m_fillColor(QString::fromLatin1(kInitialFillColor))
{
}

void ButtonToggleViewModel::setCircleColor(const QString &color)
{
    if (m_circleColor == color)
        return;
    m_circleColor = color;
    emit circleColorChanged();
}

void ButtonToggleViewModel::setIsONorOFF(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    emit isONorOFFChanged();
}

void ButtonToggleViewModel::setRunning(bool running)
{
    if (m_timer.setRunning(running))
        emit runningChanged();
}

void ButtonToggleViewModel::tick()
{
    // While the mark stays on, a later circleColor change also reaches the ring here, at the next
    // tick.
    if (!m_on || m_fillColor == m_circleColor)
        return;
    m_fillColor = m_circleColor;
    emit fillColorChanged();
}
