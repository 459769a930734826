#pragma once

#include <QEvent>
#include <QString>
#include <QWindow>

// Qt's entry for input coming from the windowing system (QtGui's platform layer, whose
// headers are not installed with the development package; QtGui exports the function).
// A key given here goes the whole way a key from X goes: the shortcut check first, then
// the window and its focused item, with the time and repeat mark it is given. QTest's key
// functions go the same way but stamp every key with the time it is sent.
class QWindowSystemInterface
{
public:
    struct SynchronousDelivery;
    template<typename Delivery>
    static bool handleKeyEvent(QWindow *window, ulong timestamp, QEvent::Type type, int key,
                               Qt::KeyboardModifiers modifiers, const QString &text, bool autorepeat,
                               ushort count);
};

// One key event to `window` as the windowing system hands it over, then what it caused.
inline void sendWindowSystemKey(QWindow *window, QEvent::Type type, Qt::Key key, ulong timestamp, bool autorepeat)
{
    const QString text = key == Qt::Key_Escape ? QString(QChar(0x1b)) : QString();
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
        window, timestamp, type, key, Qt::NoModifier, text, autorepeat, 1);
    QCoreApplication::processEvents();
}
