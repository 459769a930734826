#pragma once

#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class NotificationCenter;

// Tells the user what became of the settings file: once per session, that it was found
// damaged at start-up, what of it was kept and whether the damaged file could be set aside
// (the standard store only: the suite shared with the widget holds copies); and, once for
// each stretch of changes that cannot be saved (a read-only settings file or folder, a full
// disk), that the stored settings are in use and what is changed is kept in memory, saved
// once the file can be written, or, where the store cannot try again, lost when the
// application closes. The two stores share causes: a full disk is told once. An alert that
// goes by itself, saving having come back, has told nothing that lasts: a later stretch is
// told again, as is any stretch after saving has worked. Where the notification file cannot
// be written either, the coming days' athans cannot be armed: the alert says so too, or,
// with nothing of the settings to tell, an alert of its own does; that part goes once the
// days are armed. One alert at a time, in that order. Follows the standard store, the
// suite and the notification centre; the main view shows the alert. An alert still up when
// its main view goes (a language change makes the main view anew) is said again by the
// next one.
class SettingsSaveStatusViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    // Localisation keys of the alert's title and message.
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY alertChanged)
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY alertChanged)
    // The message in the application's language, with its number.
    Q_PROPERTY(QString message READ message NOTIFY alertChanged)
public:
    explicit SettingsSaveStatusViewModel(QObject *parent = nullptr);
    // Follows the notification centre when one is given.
    SettingsSaveStatusViewModel(SettingsStore *store, SettingsStore *suite, NotificationCenter *center = nullptr,
                                QObject *parent = nullptr);
    ~SettingsSaveStatusViewModel() override;

    bool alertShown() const { return !m_messageKey.isEmpty(); }
    QString titleKey() const;
    QString messageKey() const { return m_messageKey; }
    QString message() const;

    Q_INVOKABLE void dismiss();

    // An alert that has been up this long has told what it says, even when it goes by
    // itself.
    static constexpr int kSeenLongEnoughSecs = 10;

    // The causes already told in this process are forgotten (tests).
    static void forgetToldForTests();

signals:
    void alertChanged();

private:
    void update();
    void show(const char *messageKey);
    // Closes the alert whose cause has gone.
    void closeByItself();
    // Whether the shown settings alert also says that the coming days cannot be armed.
    void sayUnarmedDays(bool say);

    QPointer<SettingsStore> m_store;
    QPointer<SettingsStore> m_suite;
    QPointer<NotificationCenter> m_center;
    QString m_messageKey;
    // The store the shown save alert is about (none for the damage notice).
    QPointer<SettingsStore> m_cause;
    int m_kept = 0;
    // The shown alert says that the coming days cannot be armed, since this moment.
    bool m_unarmedDaysSaid = false;
    QDateTime m_unarmedDaysSaidSince;
};
