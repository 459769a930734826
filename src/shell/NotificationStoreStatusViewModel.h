#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NotificationCenter;

// Tells the user, once per session, that athans and reminders ring only while the
// application is open: the notification file could not be opened, so what is armed lives
// in the application's memory, where the companion that delivers while it is closed
// cannot read it. The main view shows the alert.
class NotificationStoreStatusViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    // Localisation keys of the alert's title and message.
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString messageKey READ messageKey CONSTANT)
public:
    explicit NotificationStoreStatusViewModel(QObject *parent = nullptr);
    // The current centre unless one is given.
    explicit NotificationStoreStatusViewModel(NotificationCenter *center, QObject *parent = nullptr);

    bool alertShown() const { return m_shown; }
    QString titleKey() const;
    QString messageKey() const;

    Q_INVOKABLE void dismiss();

    // Forgets that it was told in this process (tests).
    static void forgetToldForTests();

signals:
    void alertChanged();

private:
    bool m_shown = false;
};
