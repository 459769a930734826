#pragma once

#include <QObject>
#include <QString>
#include "components/ViewTimer.h"

#include <QtQml/qqmlregistration.h>

// The state behind one round on/off mark: the ring's outline starts grey and turns
// to the mark's colour at the first one-second tick that finds the mark on. It never
// turns back, so a mark once seen on keeps its coloured ring when switched off.
// The timer runs while `running` is true (the view is on screen).
class ButtonToggleViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString circleColor READ circleColor WRITE setCircleColor NOTIFY circleColorChanged)
    Q_PROPERTY(bool isONorOFF READ isONorOFF WRITE setIsONorOFF NOTIFY isONorOFFChanged)
    Q_PROPERTY(QString fillColor READ fillColor NOTIFY fillColorChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
public:
    static constexpr int kTickMs = 1000;
    static constexpr const char *kInitialFillColor = "#808080";

    explicit ButtonToggleViewModel(QObject *parent = nullptr);

    QString circleColor() const { return m_circleColor; }
    void setCircleColor(const QString &color);
    bool isONorOFF() const { return m_on; }
    void setIsONorOFF(bool on);
    QString fillColor() const { return m_fillColor; }
    bool running() const { return m_timer.isRunning(); }
    void setRunning(bool running);

    Q_INVOKABLE void tick();

signals:
    void circleColorChanged();
    void isONorOFFChanged();
    void fillColorChanged();
    void runningChanged();

private:
    QString m_circleColor;
    bool m_on = false;
    QString m_fillColor;
    ViewTimer m_timer{kTickMs, this, &ButtonToggleViewModel::tick};
};
