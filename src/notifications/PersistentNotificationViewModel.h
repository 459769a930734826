#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class AppStorage;

// The persistent-notification screen: a switch and, while it is on, three timings
// (always, 30 or 45 minutes before and after each prayer). Both are only stored.
class PersistentNotificationViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool turnedOn READ turnedOn WRITE setTurnedOn NOTIFY turnedOnChanged)
    Q_PROPERTY(QStringList rows READ rows CONSTANT)
    // 0 always, 1 thirty minutes, 2 forty-five minutes.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    static const int kMinutes[3];

    explicit PersistentNotificationViewModel(QObject *parent = nullptr);

    bool turnedOn() const { return m_on; }
    void setTurnedOn(bool on);
    QStringList rows() const;
    int selectedIndex() const { return m_selected; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void choose(int index);

signals:
    void turnedOnChanged();
    void selectedIndexChanged();

private:
    void refreshSelection();
    void setSelectedIndex(int index);

    AppStorage *m_enabled;
    AppStorage *m_withTime;
    bool m_on = true;
    int m_selected = 0;
};
