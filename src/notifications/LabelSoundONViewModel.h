#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The line naming a prayer's athan sound: a tap stores the prayer's name for the sound
// picker, which the line then opens.
class LabelSoundONViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString prayerNameSelected MEMBER m_prayerName NOTIFY prayerNameSelectedChanged)
public:
    explicit LabelSoundONViewModel(QObject *parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void select();

signals:
    void prayerNameSelectedChanged();

private:
    QString m_prayerName;
};
