#pragma once

#include <QObject>
#include <QString>
#include "components/ViewTimer.h"

#include <QtQml/qqmlregistration.h>

// The playing-sound icon's animation: four equalizer frames shown in the order
// 1, 2, 3, 4, 1, ... one per 0.6 s tick. Frame 1 is shown before the first tick too,
// so it stays for two ticks after the view appears. The timer runs while `running`
// is true (the view is on screen).
class ShowingIconPlayerComViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString imagePlayAthan READ imagePlayAthan NOTIFY imagePlayAthanChanged)
    Q_PROPERTY(int count READ count NOTIFY imagePlayAthanChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
public:
    static constexpr int kTickMs = 600;

    explicit ShowingIconPlayerComViewModel(QObject *parent = nullptr);

    QString imagePlayAthan() const { return m_image; }
    int count() const { return m_count; }
    bool running() const { return m_timer.isRunning(); }
    void setRunning(bool running);

    Q_INVOKABLE void tick();

signals:
    void imagePlayAthanChanged();
    void runningChanged();

private:
    QString m_image;
    int m_count = 0;
    ViewTimer m_timer{kTickMs, this, &ShowingIconPlayerComViewModel::tick};
};
