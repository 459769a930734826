#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Every colour of the interface is written as a hexadecimal text ("#2EB3E2") or read
// from a setting or theme that holds one; this turns such a text into a colour.
//
// C++:  UIColor::initWithHex("#2EB3E2", 1.0)
// QML:  color: UIColor.initWithHex(theme.textColor, 1.0)
//
// The text is read the way a hexadecimal scanner reads it: surrounding whitespace is
// trimmed, one leading "#" is skipped, an optional 0x prefix is accepted, and digits are
// taken up to the first non-hex character. Only the low 24 bits count (no expansion of
// short forms, no length check); no digits read as black; more digits than 64 bits hold
// read as all bits set (white). It never fails.
class UIColor : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit UIColor(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static QColor initWithHex(const QString &hex, double alpha = 1.0);

    // The number the text reads as, before it is cut to 24 bits.
    static quint64 scanHex(const QString &hex);
};
