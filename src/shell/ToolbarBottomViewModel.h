#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The icon row at the foot of the list-editing screens, standing in for the tab bar:
// the icon of the list being edited ("state_change_order": "reminders", else world
// cities) is highlighted once, when the row is shown, and stays so while it is shown.
class ToolbarBottomViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString colorInReminders READ colorInReminders NOTIFY highlightChanged)
    Q_PROPERTY(double opacityInReminders READ opacityInReminders NOTIFY highlightChanged)
    Q_PROPERTY(QString colorInWorldCities READ colorInWorldCities NOTIFY highlightChanged)
    Q_PROPERTY(double opacityInWorldCities READ opacityInWorldCities NOTIFY highlightChanged)
public:
    explicit ToolbarBottomViewModel(QObject *parent = nullptr) : QObject(parent) {}

    QString colorInReminders() const { return m_colorInReminders; }
    double opacityInReminders() const { return m_opacityInReminders; }
    QString colorInWorldCities() const { return m_colorInWorldCities; }
    double opacityInWorldCities() const { return m_opacityInWorldCities; }

    Q_INVOKABLE void highlightCurrentList();

signals:
    void highlightChanged();

private:
    QString m_colorInReminders;
    double m_opacityInReminders = 0.6;
    QString m_colorInWorldCities;
    double m_opacityInWorldCities = 0.6;
};
