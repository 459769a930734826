#pragma once

#include <QObject>
#include <QString>

class SettingsStore;

// The hand-set UTC offset of the time-zone settings: its first value and its label.
class TimeZoneManually : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString msgTimeZoneManually READ msgTimeZoneManually NOTIFY msgTimeZoneManuallyChanged)
public:
    explicit TimeZoneManually(QObject *parent = nullptr, SettingsStore *store = nullptr);

    QString msgTimeZoneManually() const { return m_msgTimeZoneManually; }

    // The offset a switch to manual mode starts from, in hours: the place's standard
    // offset, that is the stored "utc_offset" less the hour of daylight saving while
    // "is_dst_offset" is true; 0 when that is not a number or beyond a day either way.
    // Sets msgTimeZoneManually to its label.
    Q_INVOKABLE double updateMsgTimeZoneManually();

    // The offset held, to the minute: "UTC+05:30", "UTC-03:30", "UTC+15:00", "UTC±00:00"
    // for 0. No label (empty) for a value that is not a number or beyond a day either
    // way.
    static QString label(double hours);

signals:
    void msgTimeZoneManuallyChanged();

private:
    SettingsStore *store() const;

    QString m_msgTimeZoneManually;
    SettingsStore *m_explicitStore = nullptr;
};
