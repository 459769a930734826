#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>

class AppStorage;

// The adjustments screen: a master switch and one row per daily time (Fajr .. Ishaa,
// Sunrise included) with its stored offset. Turning the switch off zeroes the six
// offsets; a row tap names the prayer for the adjustment sheet and opens it. Leaving the
// screen re-arms, so the offsets reach the notifications without waiting for a home
// screen. Only the user's own actions mark the calculation as changed by hand.
class AdjustPrayerTimesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    // {name, value, adjusted} of the six rows, in order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The prayer whose sheet is shown; empty while none is.
    Q_PROPERTY(QString sheetPrayer READ sheetPrayer NOTIFY sheetPrayerChanged)
public:
    static const std::array<const char *, 6> kPrayers;

    explicit AdjustPrayerTimesViewModel(QObject *parent = nullptr);

    // The row's value in the application's language: the offset truncated toward zero,
    // "12 min", "-7 min" in English, "12 د" in Arabic; a whole part of 0, or a value that
    // is not a finite number, gives "NOT_ADJUSTED".
    static QString offsetText(double minutes);
    static bool isAdjusted(double minutes);

    bool enabled() const { return m_enabled; }
    // The user's flip of the switch.
    void setEnabled(bool on);
    QVariantList rows() const;
    QString sheetPrayer() const { return m_sheetPrayer; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void tapRow(int row);
    Q_INVOKABLE void sheetClosed();
    Q_INVOKABLE void disappear();

signals:
    void enabledChanged();
    void rowsChanged();
    void sheetPrayerChanged();

private:
    void setSheetPrayer(const QString &prayer);

    std::array<AppStorage *, 6> m_offsets{};
    bool m_enabled = false;
    QString m_sheetPrayer;
};

// One prayer's adjustment sheet: the prayer named in "prayer_times_adjustment" with
// today's time in the chosen 12- or 24-hour form, its offset changed by a slider (-120 to 120) and by steps of one minute.
// Save stores the offset and re-arms at once; closing otherwise writes nothing.
class ChangeTimesAdjustmentViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heading READ heading NOTIFY loaded)
    Q_PROPERTY(QString prayerName READ prayerName NOTIFY loaded)
    Q_PROPERTY(QString prayerTime READ prayerTime NOTIFY loaded)
    Q_PROPERTY(double variableMinute READ variableMinute WRITE setVariableMinute NOTIFY variableMinuteChanged)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY variableMinuteChanged)
public:
    // Offsets beyond a day either way are held at a day: they can only come from a
    // damaged store, and the computations take whole minutes.
    static constexpr double kLimit = 1440.0;

    explicit ChangeTimesAdjustmentViewModel(QObject *parent = nullptr);

    QString heading() const { return m_prayerName + QLatin1Char(' ') + m_prayerTime; }
    QString prayerName() const { return m_prayerName; }
    QString prayerTime() const { return m_prayerTime; }
    double variableMinute() const { return m_minutes; }
    void setVariableMinute(double minutes);
    // The whole part with the language's minute unit, as the rows write it.
    QString minuteText() const;

    Q_INVOKABLE void appear();
    Q_INVOKABLE void minus() { setVariableMinute(m_minutes - 1.0); }
    Q_INVOKABLE void plus() { setVariableMinute(m_minutes + 1.0); }
    Q_INVOKABLE void save();

signals:
    void loaded();
    void variableMinuteChanged();
    void dismissRequested();

private:
    QString m_prayerName;
    QString m_prayerTime;
    double m_minutes = 0.0;
};
