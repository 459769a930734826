#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NotificationCenter;

// Tells the user, once per session each, what keeps athans from ringing as they should
// because of the file that keeps them, as the main view's alert:
//  - the file comes from a newer version of the application and refuses what this one
//    arms (or cannot be used by it at all); this version leaves it as it is;
//  - the file could not be opened, so what is armed lives in the application's memory,
//    where the companion that delivers while it is closed cannot read it: athans ring
//    only while the application is open, until the file opens (it is tried each minute),
//    when the alert goes by itself.
// Either may come later than the main view (the first save that fails): the centre's
// storeStatusChanged() is followed. One alert at a time, the newer file's first.
class NotificationStoreStatusViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    // Localisation keys of the alert's title and message.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY alertChanged)
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY alertChanged)
public:
    explicit NotificationStoreStatusViewModel(QObject *parent = nullptr);
    // The current centre unless one is given.
    explicit NotificationStoreStatusViewModel(NotificationCenter *center, QObject *parent = nullptr);

    bool alertShown() const { return m_alert != Alert::None; }
    QString titleKey() const;
    QString messageKey() const;

    // Closes the alert; one still untold follows.
    Q_INVOKABLE void dismiss();

    // Forgets what was told in this process (tests).
    static void forgetToldForTests();

signals:
    void alertChanged();

private:
    enum class Alert { None, NewerVersion, OnlyWhileOpen };
    void tellWhatIsUntold();

    QPointer<NotificationCenter> m_center;
    Alert m_alert = Alert::None;
};
