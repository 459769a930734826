#pragma once

#include "platform/SettingsStore.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Tells the user, once per session and per cause, that changes to the settings cannot
// be saved (a read-only settings file, a full disk): the stored settings are in use, and
// what is changed lasts until the application closes. Follows the standard store and
// the suite shared with the widget; the main view shows the alert.
class SettingsSaveStatusViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool alertShown READ alertShown NOTIFY alertChanged)
    // Localisation keys of the alert's title and message.
    Q_PROPERTY(QString titleKey READ titleKey CONSTANT)
    Q_PROPERTY(QString messageKey READ messageKey NOTIFY alertChanged)
public:
    explicit SettingsSaveStatusViewModel(QObject *parent = nullptr);
    SettingsSaveStatusViewModel(SettingsStore *store, SettingsStore *suite, QObject *parent = nullptr);

    bool alertShown() const { return !m_messageKey.isEmpty(); }
    QString titleKey() const;
    QString messageKey() const { return m_messageKey; }

    Q_INVOKABLE void dismiss();

    // The causes already told in this process are forgotten (tests).
    static void forgetToldForTests();

signals:
    void alertChanged();

private:
    void update();

    QPointer<SettingsStore> m_store;
    QPointer<SettingsStore> m_suite;
    QString m_messageKey;
};
