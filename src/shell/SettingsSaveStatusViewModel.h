#pragma once

#include "platform/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Tells the user, once per session, what became of the settings file: that it was found
// damaged at start-up, what of it was kept and whether the damaged file could be set aside
// (the standard store only: the suite shared with the widget holds copies), and, once per
// cause, that changes to the settings cannot be saved now (a read-only settings file or
// folder, a full disk): the stored settings are in use, and what is changed is kept in
// memory, saved once the file can be written, or, where the store cannot try again, lost
// when the application closes. The two stores share causes: a full disk is told once. One
// alert at a time, in that order; the alert that changes cannot be saved goes by itself
// once they are saved again. Follows
// the standard store and the suite; the main view shows the alert. An alert still up
// when its main view goes (a language change makes the main view anew) is said again by
// the next one.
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
    SettingsSaveStatusViewModel(SettingsStore *store, SettingsStore *suite, QObject *parent = nullptr);
    ~SettingsSaveStatusViewModel() override;

    bool alertShown() const { return !m_messageKey.isEmpty(); }
    QString titleKey() const;
    QString messageKey() const { return m_messageKey; }
    QString message() const;

    Q_INVOKABLE void dismiss();

    // The causes already told in this process are forgotten (tests).
    static void forgetToldForTests();

signals:
    void alertChanged();

private:
    void update();
    void show(const char *messageKey);

    QPointer<SettingsStore> m_store;
    QPointer<SettingsStore> m_suite;
    QString m_messageKey;
    // The store and state the shown save alert is about (none for the damage notice).
    QPointer<SettingsStore> m_cause;
    SettingsStore::SaveState m_causeState = SettingsStore::SaveState::Saving;
    int m_kept = 0;
};
