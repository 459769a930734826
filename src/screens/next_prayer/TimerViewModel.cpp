#include "screens/next_prayer/TimerViewModel.h"

#include "engine/CountdownText.h"

#include "platform/Clock.h"
#include "screens/next_prayer/TimerTicker.h"

#include <limits>

namespace {

// An optional single '+' or '-', then one or more ASCII digits, nothing else.
std::optional<qint64> parseInteger(QStringView piece)
{
    qsizetype i = 0;
    bool negative = false;
    if (!piece.isEmpty() && (piece[0] == u'+' || piece[0] == u'-')) {
        negative = piece[0] == u'-';
        i = 1;
    }
    if (i == piece.size())
        return std::nullopt;
    // Accumulate negatively so that the 64-bit minimum is readable too.
    qint64 value = 0;
    for (; i < piece.size(); ++i) {
        const char16_t c = piece[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (__builtin_mul_overflow(value, qint64(10), &value)
            || __builtin_sub_overflow(value, qint64(c - u'0'), &value))
            return std::nullopt;
    }
    if (negative)
        return value;
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

} // namespace

TimerViewModel::TimerViewModel(QObject *parent) : QObject(parent)
{
    connect(&TimerTicker::instance(), &TimerTicker::tick, this, &TimerViewModel::refreshText);
    TimerTicker::instance().subscribe();
    m_subscribed = true;
    evaluate();
}

TimerViewModel::~TimerViewModel()
{
    if (m_subscribed)
        TimerTicker::instance().unsubscribe();
}

std::optional<qint64> TimerViewModel::remainingSeconds(const QString &dateString, const QDateTime &now)
{
    const QList<QStringView> pieces = QStringView(dateString).split(u':');
    if (pieces.size() != 2)
        return std::nullopt;
    const std::optional<qint64> hours = parseInteger(pieces[0]);
    const std::optional<qint64> minutes = parseInteger(pieces[1]);
    if (!hours || !minutes)
        return std::nullopt;
    const qint64 second = now.time().second();
    qint64 h = 0;
    qint64 m = 0;
    qint64 sum = 0;
    if (__builtin_mul_overflow(*hours, qint64(3600), &h)
        || __builtin_mul_overflow(*minutes, qint64(60), &m)
        || __builtin_add_overflow(h, m, &sum)
        || __builtin_sub_overflow(sum, second, &sum))
        return std::nullopt;
    return sum;
}

QDateTime TimerViewModel::endDate(const QDateTime &now, const QString &dateString)
{
    const std::optional<qint64> seconds = remainingSeconds(dateString, now);
    if (!seconds)
        return now;
    // QDateTime keeps milliseconds in 64 bits; far beyond any day's countdown anyway.
    constexpr qint64 kLimit = std::numeric_limits<qint64>::max() / 1000 / 4;
    if (*seconds > kLimit || *seconds < -kLimit)
        return now;
    const QDateTime target = now.addSecs(*seconds);
    return target.isValid() ? target : now;
}

QString TimerViewModel::timerText(const QDateTime &target, const QDateTime &now)
{
    return countdownTimerText(target, now);
}

void TimerViewModel::setDateString(const QString &dateString)
{
    if (dateString == m_dateString)
        return;
    m_dateString = dateString;
    emit dateStringChanged();
    evaluate();
}

void TimerViewModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active && !m_subscribed) {
        TimerTicker::instance().subscribe();
        m_subscribed = true;
        evaluate();
    } else if (!active && m_subscribed) {
        TimerTicker::instance().unsubscribe();
        m_subscribed = false;
    }
    emit activeChanged();
}

void TimerViewModel::evaluate()
{
    m_target = endDate(Clock::instance().now(), m_dateString);
    refreshText();
}

void TimerViewModel::refreshText()
{
    if (!m_active)
        return;
    const QString text = timerText(m_target, Clock::instance().now());
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}
