#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

// Qt's entry for input coming from the windowing system (QtGui's platform layer, a
// private header). A key given here goes the whole way a key from X goes: the shortcut
// check first, then the window and its focused item, with the time and repeat mark it is
// given. QTest's key functions go the same way but stamp every key with the time it is
// sent.

// One key event to `window` as the windowing system hands it over, then what it caused.
inline void sendWindowSystemKey(QWindow *window, QEvent::Type type, Qt::Key key, ulong timestamp, bool autorepeat)
{
    const QString text = key == Qt::Key_Escape ? QString(QChar(0x1b)) : QString();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, timestamp, type, key, Qt::NoModifier, text, autorepeat, 1);
    QCoreApplication::processEvents();
}
