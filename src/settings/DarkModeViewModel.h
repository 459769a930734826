#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class AppStorage;
class SettingsChanges;

// The dark-mode sheet: three modes that exclude one another (dark now, following the
// desktop, scheduled between two of today's prayer times) and the scheduled window.
//
// Each user action writes the keys of the mode it enters and switches the two others
// off, once; "dark_light" is then decided by the scheduled evaluation
// (DarkModeManager), except in the automatic mode, which takes the desktop's appearance.
// Leaving the automatic mode keeps the current look until the next evaluation. Nothing
// here moves prayer times: no re-arm.
class DarkModeViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool turnOnNow READ turnOnNow WRITE setTurnOnNow NOTIFY modeChanged)
    Q_PROPERTY(bool autoMode READ autoMode WRITE setAutoMode NOTIFY modeChanged)
    Q_PROPERTY(bool scheduled READ scheduled WRITE setScheduled NOTIFY modeChanged)
    // The window row shown as chosen: 0 Maghrib-Fajr, 1 Ishaa-Fajr, 2 Maghrib-sunrise.
    Q_PROPERTY(int window READ window NOTIFY modeChanged)
public:
    enum Window { MaghribToFajr = 0, IshaaToFajr = 1, MaghribToShurooq = 2 };
    Q_ENUM(Window)

    explicit DarkModeViewModel(QObject *parent = nullptr);

    bool turnOnNow() const;
    bool autoMode() const;
    bool scheduled() const;
    // The first true window key; Maghrib-sunrise when none is (the evaluation's rule).
    int window() const;

    void setTurnOnNow(bool on);
    void setAutoMode(bool on);
    void setScheduled(bool on);
    Q_INVOKABLE void chooseWindow(int window);
    // Brings "dark_light" up to date when the sheet is shown.
    Q_INVOKABLE void appear();
    // The address of a picture of the application's images, empty when there is no such
    // picture (the background colour then shows alone).
    Q_INVOKABLE static QString imageSource(const QString &name);

signals:
    void modeChanged();

private:
    void evaluate();
    void clearWindows(SettingsChanges &choice);

    AppStorage *m_now;
    AppStorage *m_auto;
    AppStorage *m_scheduled;
    AppStorage *m_maghribToFajr;
    AppStorage *m_ishaaToFajr;
    AppStorage *m_maghribToShurooq;
};
