#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The icon row at the foot of the list-editing screens, standing in for the tab bar:
// the icon of the list being edited ("state_change_order": "reminders", else world
// cities) is highlighted once, when the row is shown, and stays so while it is shown.
// The row takes no taps, so the other icons are drawn faint: at the tab bar's strength
// they read as tabs that do nothing.
class ToolbarBottomViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString colorInReminders READ colorInReminders NOTIFY highlightChanged)
    Q_PROPERTY(double opacityInReminders READ opacityInReminders NOTIFY highlightChanged)
    Q_PROPERTY(QString colorInWorldCities READ colorInWorldCities NOTIFY highlightChanged)
    Q_PROPERTY(double opacityInWorldCities READ opacityInWorldCities NOTIFY highlightChanged)
    Q_PROPERTY(double idleOpacity READ idleOpacity CONSTANT)
public:
    static constexpr double kIdleOpacity = 0.2;

    explicit ToolbarBottomViewModel(QObject *parent = nullptr) : QObject(parent) {}

    QString colorInReminders() const { return m_colorInReminders; }
    double opacityInReminders() const { return m_opacityInReminders; }
    QString colorInWorldCities() const { return m_colorInWorldCities; }
    double opacityInWorldCities() const { return m_opacityInWorldCities; }
    double idleOpacity() const { return kIdleOpacity; }

    Q_INVOKABLE void highlightCurrentList();

signals:
    void highlightChanged();

private:
    QString m_colorInReminders;
    double m_opacityInReminders = kIdleOpacity;
    QString m_colorInWorldCities;
    double m_opacityInWorldCities = kIdleOpacity;
};
