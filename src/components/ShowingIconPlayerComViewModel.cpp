/*
 * Steps the icon through its equalizer frames, one per timer tick.
 */
#include "components/ShowingIconPlayerComViewModel.h"

namespace {
QString frame(int number)
{
    return QStringLiteral("equalizer_%1_24px").arg(number);
}
} // namespace

ShowingIconPlayerComViewModel::ShowingIconPlayerComViewModel(QObject *parent)
    : QObject(parent), m_image(frame(1))
{
}

void ShowingIconPlayerComViewModel::setRunning(bool running)
{
    if (m_timer.setRunning(running))
        emit runningChanged();
}

void ShowingIconPlayerComViewModel::tick()
{
    ++m_count;
    // Counts 1 to 3 show their own frame. Count 4 shows frame 4 and resets to 0, so the next tick
    // shows frame 1.
    if (m_count >= 1 && m_count <= 3) {
        m_image = frame(m_count);
    } else {
        // The fourth frame closes the cycle; any other count starts it again.
        m_image = frame(m_count == 4 ? 4 : 1);
        m_count = 0;
    }
    emit imagePlayAthanChanged();
}
