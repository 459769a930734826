/*
 * Reads text as a hexadecimal number and splits its low 24 bits into red, green and blue.
 */
#include "components/UIColor.h"

#include <limits>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

quint64 UIColor::scanHex(const QString &hex)
{
    const QString text = hex.trimmed();
    qsizetype pos = 0;
    if (text.startsWith(u'#'))
        pos = 1;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    // The prefix is skipped only when a hex digit follows. For "0xg" the scan takes the 0, stops
    // at the x and returns 0.
    if (text.mid(pos, 2).compare(u"0x", Qt::CaseInsensitive) == 0 && pos + 2 < text.size()
        && hexDigit(text.at(pos + 2)) >= 0) {
        pos += 2;
    }

    constexpr quint64 max = std::numeric_limits<quint64>::max();
    quint64 value = 0;
    bool overflow = false;
    for (; pos < text.size(); ++pos) {
        const int digit = hexDigit(text.at(pos));
        if (digit < 0)
            break;
        // Tested before the shift, which would push the top four bits out. Leading zeros never
        // trigger it.
        if (value > (max >> 4))
            overflow = true;
        if (!overflow)
            value = (value << 4) | quint64(digit);
    }
    return overflow ? max : value;
}

QColor UIColor::initWithHex(const QString &hex, double alpha)
{
    const quint64 value = scanHex(hex);
    // Short forms are not expanded: "#F80" is 0xF80, giving red 0, green 15 and blue 128.
    const int red = int((value >> 16) & 0xFF);
    const int green = int((value >> 8) & 0xFF);
    const int blue = int(value & 0xFF);
    // Alpha is clamped because fromRgbF() rejects values outside its range; 1.5 becomes 1.0.
    return QColor::fromRgbF(red / 255.0f, green / 255.0f, blue / 255.0f, float(qBound(0.0, alpha, 1.0)));
}
