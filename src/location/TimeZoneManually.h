#pragma once

#include <QObject>
#include <QString>

#include <optional>

class SettingsStore;

// The hand-set UTC offset of the time-zone settings: its first value and its label.
class TimeZoneManually : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString msgTimeZoneManually READ msgTimeZoneManually NOTIFY msgTimeZoneManuallyChanged)
public:
    explicit TimeZoneManually(QObject *parent = nullptr, SettingsStore *store = nullptr);

    QString msgTimeZoneManually() const { return m_msgTimeZoneManually; }

    // The offset a switch to manual mode starts from, in hours, with daylightSaving()
    // the state of the daylight-saving switch it goes with: together (the switch adds an
    // hour) they make the offset in force at the place at this moment, so that leaving
    // the automatic offset moves no prayer time. When the system knows the place's zone
    // ("time_zone") that is the zone's offset and summer time now, whatever the stored
    // "utc_offset" was when the place was saved; before any place, with no "utc_offset"
    // stored, the device zone's, which is the one in force then. Without a known zone, an
    // automatic offset ("utc_Offset_auto" "ON") is the stored "utc_offset" as it is, with
    // the switch off; any other is the stored "utc_offset" less the hour of
    // "is_dst_offset", which stays. 0 when that is not a number or beyond a day either
    // way. Sets msgTimeZoneManually to its label.
    Q_INVOKABLE double updateMsgTimeZoneManually();
    bool daylightSaving() const { return m_daylightSaving; }

    // The offset held, to the minute: "UTC+05:30", "UTC-03:30", "UTC+15:00", "UTC±00:00"
    // for 0. No label (empty) for a value that is not a number or beyond a day either
    // way.
    static QString label(double hours);
    // The offset a label names, in hours; none for a text label() does not write.
    static std::optional<double> hoursOfLabel(const QString &label);

    // What updateMsgTimeZoneManually starts from, for the given place: its zone
    // ("time_zone"), its stored offset, daylight-saving switch and offset mode.
    struct Start
    {
        double offset = 0.0;
        bool daylightSaving = false;
    };
    static Start startFor(const QString &zoneId, double storedOffset, bool storedDaylightSaving,
                          const QString &offsetMode);
    // The same from the store, where the zone in force may also be the device's
    // (EffectiveOffset::followedZone) while no place has been stored.
    static Start startFor(const SettingsStore &store);

signals:
    void msgTimeZoneManuallyChanged();

private:
    SettingsStore *store() const;

    QString m_msgTimeZoneManually;
    bool m_daylightSaving = false;
    SettingsStore *m_explicitStore = nullptr;
};
