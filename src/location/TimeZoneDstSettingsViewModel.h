#pragma once

#include "components/Theme.h"
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class SettingsStore;

// The time zone and daylight-saving settings: whether the UTC offset of the place is
// detected automatically or set by hand from the time-zone list with a daylight-saving
// switch, with the place's country, city, zone and current offset shown read-only.
//
// Offsets are hours east of UTC. In automatic mode the offset in force is the place
// zone's at each moment ("utc_offset" is only what it was when the place was saved);
// in manual mode "utc_offset" is the standard offset, and the daylight-saving switch
// adds its hour on top (EffectiveOffset). Manual mode starts from the zone's state at
// that moment, both values, so that moving from one mode to the other leaves every
// prayer time where it was. Before any place is chosen the zone in force is the device's
// (no "utc_offset" is stored): manual mode starts from it, and automatic mode follows it
// again.
class TimeZoneDstSettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString valueUTCOffsetAuto READ valueUTCOffsetAuto NOTIFY shownValuesChanged)
    Q_PROPERTY(bool isSelectedAutomaticSettings READ isSelectedAutomaticSettings WRITE setSelectedAutomaticSettings NOTIFY switchesChanged)
    Q_PROPERTY(bool isSelectedManualSettings READ isSelectedManualSettings WRITE setSelectedManualSettings NOTIFY switchesChanged)
    Q_PROPERTY(bool daylightSavingTimeOnOff READ daylightSavingTimeOnOff WRITE setDaylightSavingTimeOnOff NOTIFY switchesChanged)
    Q_PROPERTY(QString messageTimeZoneDetected READ messageTimeZoneDetected NOTIFY shownValuesChanged)
    Q_PROPERTY(QString messageTime READ messageTime NOTIFY shownValuesChanged)
    Q_PROPERTY(QString countryName READ countryName NOTIFY shownValuesChanged)
    Q_PROPERTY(QString city READ city NOTIFY shownValuesChanged)
    Q_PROPERTY(QString timeZone READ timeZone NOTIFY shownValuesChanged)
    Q_PROPERTY(QString currentTimeOffset READ currentTimeOffset NOTIFY shownValuesChanged)
    Q_PROPERTY(QString daylightSavingTime READ daylightSavingTime NOTIFY shownValuesChanged)
    Q_PROPERTY(int hijri_calendar_value READ hijriCalendarValue NOTIFY shownValuesChanged)
    Q_PROPERTY(QString backgroundColor READ backgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QString backgroundColorCard READ backgroundColorCard NOTIFY colorsChanged)
    Q_PROPERTY(QString textColor READ textColor NOTIFY colorsChanged)
    Q_PROPERTY(QString subTitleColor READ subTitleColor NOTIFY colorsChanged)
    // The neighbouring screens this one opens, as QML addresses; empty while they are
    // not part of the application.
    Q_PROPERTY(QString hijriCalendarPage READ hijriCalendarPage CONSTANT)
    Q_PROPERTY(QString footerHijriView READ footerHijriView CONSTANT)
    Q_PROPERTY(QString timeFormatPage READ timeFormatPage CONSTANT)
public:
    explicit TimeZoneDstSettingsViewModel(QObject *parent = nullptr);
    ~TimeZoneDstSettingsViewModel() override;

    // "UTC+3", "UTC+0", "UTC+5.5", "UTC-3.5", "UTC+5.8", "UTC-12".
    static QString currentOffsetText(double hours);

    QString valueUTCOffsetAuto() const { return m_valueUTCOffsetAuto; }
    bool isSelectedAutomaticSettings() const { return m_isSelectedAutomaticSettings; }
    void setSelectedAutomaticSettings(bool on);
    bool isSelectedManualSettings() const { return m_isSelectedManualSettings; }
    void setSelectedManualSettings(bool on);
    bool daylightSavingTimeOnOff() const { return m_daylightSavingTimeOnOff; }
    void setDaylightSavingTimeOnOff(bool on);
    QString messageTimeZoneDetected() const { return m_messageTimeZoneDetected; }
    QString messageTime() const { return m_messageTime; }
    QString countryName() const { return m_countryName; }
    QString city() const { return m_city; }
    QString timeZone() const { return m_timeZone; }
    QString currentTimeOffset() const { return m_currentTimeOffset; }
    QString daylightSavingTime() const { return m_daylightSavingTime; }
    int hijriCalendarValue() const { return m_hijriCalendarValue; }
    QString backgroundColor() const { return m_backgroundColor; }
    QString backgroundColorCard() const { return m_backgroundColorCard; }
    QString textColor() const { return m_textColor; }
    QString subTitleColor() const { return m_subTitleColor; }
    QString hijriCalendarPage() const;
    QString footerHijriView() const;
    QString timeFormatPage() const;

    // Each time the screen is shown, also when coming back to it.
    Q_INVOKABLE void appear();

signals:
    void switchesChanged();
    void shownValuesChanged();
    void colorsChanged();

private:
    SettingsStore *store() const;
    void automaticChanged(bool on);
    void manualChanged(bool on);
    void daylightSavingChanged(bool on);
    void detectOffset();
    void refreshFromStore();
    void readDaylightSaving();
    void setSwitchesFromMode(const QString &mode);

    AppStorage *m_utcDouble;
    AppStorage *m_utcOffsetAutoValue;
    AppStorage *m_isDstOffset;

    QString m_valueUTCOffsetAuto = QStringLiteral("ON");
    bool m_isSelectedAutomaticSettings = false;
    bool m_isSelectedManualSettings = false;
    bool m_daylightSavingTimeOnOff = false;
    QString m_messageTimeZoneDetected = QStringLiteral(QT_TRID_NOOP("TIMEZONE_IS_DETECTED_AUTOMATICALLY"));
    QString m_messageTime;
    QString m_countryName;
    QString m_city;
    QString m_timeZone;
    QString m_currentTimeOffset;
    QString m_daylightSavingTime;
    int m_hijriCalendarValue = 0;
    QString m_backgroundColor = Theme::palette(0, 1).backgroundColor;
    QString m_backgroundColorCard = Theme::palette(0, 1).cardColor;
    QString m_textColor = Theme::palette(0, 1).textColor;
    QString m_subTitleColor = Theme::palette(0, 1).subTitleColor;
};
