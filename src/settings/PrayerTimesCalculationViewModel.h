#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The prayer-times calculation screen: the default-settings switch and the four rows
// (method, Asr method, high-latitude rule, adjustments) with their stored values.
//
// Default settings on ("default_settings_on_off" 1): the method follows the stored place
// (its name and index are kept at the place's default here) and the Asr method is
// Shafii; the method and Asr rows cannot be opened. Each flip of the switch re-arms.
class PrayerTimesCalculationViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool defaultSettings READ defaultSettings WRITE setDefaultSettings NOTIFY defaultSettingsChanged)
    // Whether the method and Asr rows can be opened ("default_settings_on_off" 0).
    Q_PROPERTY(bool methodRowsOpen READ methodRowsOpen NOTIFY storedChanged)
    Q_PROPERTY(QString methodLine READ methodLine NOTIFY storedChanged)
    // The method's name alone, for a translated second line.
    Q_PROPERTY(QString methodName READ methodName NOTIFY storedChanged)
    Q_PROPERTY(QString asrLine READ asrLine NOTIFY storedChanged)
    // The stored Asr display key alone, for a translated second line.
    Q_PROPERTY(QString asrKey READ asrKey NOTIFY storedChanged)
    Q_PROPERTY(QString highLatitudeLine READ highLatitudeLine NOTIFY storedChanged)
public:
    // The name shown while no method was ever stored.
    static constexpr const char *kDefaultMethodName = "Morocco, Ministry of Endowments and islamic Affairs";

    explicit PrayerTimesCalculationViewModel(QObject *parent = nullptr);

    bool defaultSettings() const { return m_defaultSettings; }
    // The user's flip of the switch.
    void setDefaultSettings(bool on);
    bool methodRowsOpen() const;
    // "Method:" + name, "Madhhab : " + Asr key, the high-latitude key.
    QString methodLine() const;
    QString methodName() const;
    QString asrLine() const;
    QString asrKey() const;
    QString highLatitudeLine() const;

    Q_INVOKABLE void appear();

signals:
    void defaultSettingsChanged();
    void storedChanged();

private:
    void saveDefaultMethod();

    AppStorage *m_onOff;
    AppStorage *m_method;
    AppStorage *m_asr;
    AppStorage *m_highLatitude;
    bool m_defaultSettings = false;
};
