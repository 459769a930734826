#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One prayer's row of the athan settings sheet: its mode buttons and, while the mode is
// "ON", the line naming its athan sound. The row shows the mode it is given; a choice
// writes the mode and its icon under the row's keys and asks for the re-arm.
class PrayerSoundModeRowViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prayerName READ prayerName WRITE setPrayerName NOTIFY changed)
    Q_PROPERTY(QString keyMode READ keyMode WRITE setKeyMode NOTIFY changed)
    Q_PROPERTY(QString keyImage READ keyImage WRITE setKeyImage NOTIFY changed)
    Q_PROPERTY(QString modeVolume READ modeVolume WRITE setModeVolume NOTIFY changed)
    Q_PROPERTY(QString valueAthan READ valueAthan WRITE setValueAthan NOTIFY changed)
    Q_PROPERTY(bool hasOnButton READ hasOnButton NOTIFY changed)
    Q_PROPERTY(QString onImage READ onImage NOTIFY changed)
    Q_PROPERTY(QString vibrationImage READ vibrationImage NOTIFY changed)
    Q_PROPERTY(QString offImage READ offImage CONSTANT)
    Q_PROPERTY(double onOpacity READ onOpacity NOTIFY changed)
    Q_PROPERTY(double vibrationOpacity READ vibrationOpacity NOTIFY changed)
    Q_PROPERTY(double offOpacity READ offOpacity NOTIFY changed)
    Q_PROPERTY(bool showsSoundLine READ showsSoundLine NOTIFY changed)
    Q_PROPERTY(QString soundCaption READ soundCaption NOTIFY changed)
public:
    explicit PrayerSoundModeRowViewModel(QObject *parent = nullptr);

    // "ON" -> "volume_up_2", "VIBRATION" -> "vibration_up", "OFF" -> "volume_off_1";
    // the empty text for anything else (compared whole, case-sensitively).
    static QString iconForMode(const QString &mode);
    // "1_Athan Makkah.m4a" -> "Athan Makkah": without the first two characters and the
    // extension; empty when nothing is left.
    static QString soundTitle(const QString &fileName);

    QString prayerName() const { return m_prayerName; }
    void setPrayerName(const QString &v);
    QString keyMode() const { return m_keyMode; }
    void setKeyMode(const QString &v);
    QString keyImage() const { return m_keyImage; }
    void setKeyImage(const QString &v);
    QString modeVolume() const { return m_modeVolume; }
    void setModeVolume(const QString &v);
    QString valueAthan() const { return m_valueAthan; }
    void setValueAthan(const QString &v);

    bool hasOnButton() const { return m_prayerName != QLatin1String("Sunrise"); }
    QString onImage() const;
    QString vibrationImage() const;
    QString offImage() const { return QStringLiteral("volume_off_1"); }
    double onOpacity() const;
    double vibrationOpacity() const;
    double offOpacity() const;
    bool showsSoundLine() const { return m_modeVolume == QLatin1String("ON"); }
    QString soundCaption() const;

    // Stores the mode under keyMode and its icon under keyImage, then removes every
    // pending notification, sets "save_alarm_state" and sends rearmRequested (the view
    // asks the home refresh for the save). Only the three modes and the sheet's own keys
    // are accepted.
    Q_INVOKABLE void selectMode(const QString &mode);

signals:
    void changed();
    void rearmRequested();

private:
    void set(QString &field, const QString &value);

    QString m_prayerName;
    QString m_keyMode;
    QString m_keyImage;
    QString m_modeVolume;
    QString m_valueAthan;
};
