#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

// The countdown text to a prayer. The caller gives the time left as "H:M" (whole hours
// and minutes from the current minute to the prayer's minute); the target is the start
// of the current minute advanced by H hours and M minutes, the prayer's start, so the
// text reaches 0:00 as the athan begins. Past the target the text counts up.
//
// The target is worked out when `dateString` changes or the view becomes active; between
// those the text follows the shared one-second ticker.
class TimerViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString dateString READ dateString WRITE setDateString NOTIFY dateStringChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
public:
    explicit TimerViewModel(QObject *parent = nullptr);
    ~TimerViewModel() override;

    // Seconds to add to `now` for `dateString`: H*3600 + M*60 - second of the minute.
    // No value unless the text is exactly two integers (an optional single sign, then
    // ASCII digits) joined by one ":" and the sum fits in 64 bits.
    static std::optional<qint64> remainingSeconds(const QString &dateString, const QDateTime &now);
    // `now` advanced by remainingSeconds(); `now` itself when that gives no value or the
    // result is not a representable moment.
    static QDateTime endDate(const QDateTime &now, const QString &dateString);
    // The timer text for the interval between `now` and `target`: "H:MM:SS" from one hour
    // on, "M:SS" below; counting down while the target lies ahead (whole seconds rounded
    // up, so it shows 0:00 exactly at the target) and up once it has passed.
    static QString timerText(const QDateTime &target, const QDateTime &now);

    QString dateString() const { return m_dateString; }
    void setDateString(const QString &dateString);
    bool active() const { return m_active; }
    void setActive(bool active);
    QString text() const { return m_text; }
    QDateTime target() const { return m_target; }

    // Works the target out anew from the current moment (a new evaluation of the view).
    Q_INVOKABLE void evaluate();

signals:
    void dateStringChanged();
    void activeChanged();
    void textChanged();

private:
    void refreshText();

    QString m_dateString;
    QDateTime m_target;
    QString m_text;
    bool m_active = true;
    bool m_subscribed = false;
};
