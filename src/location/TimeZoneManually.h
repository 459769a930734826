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
    // "is_dst_offset" is true. Sets msgTimeZoneManually to its label.
    Q_INVOKABLE double updateMsgTimeZoneManually();

    // "UTC+05:30", "UTC-03:30", "UTC+05:45" for the offsets of the time-zone list;
    // "UTC±00:00" for 0 and for any offset the list does not hold.
    static QString label(double hours);

signals:
    void msgTimeZoneManuallyChanged();

private:
    SettingsStore *store() const;

    QString m_msgTimeZoneManually;
    SettingsStore *m_explicitStore = nullptr;
};
