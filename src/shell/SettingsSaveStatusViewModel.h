#pragma once

#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <utility>

class NotificationCenter;

// Tells the user what became of the settings file: once per session, that it was found
// damaged at start-up, what of it was kept and whether the damaged file could be set aside
// (the standard store only: the suite shared with the widget holds copies); and, once for
// each stretch of changes that cannot be saved (a read-only settings file or folder, a full
// disk), that the stored settings are in use and what is changed is kept in memory, saved
// once the file can be written, or, where the store cannot try again, lost when the
// application closes. A stretch is told once it lasts (kLastingSecs): a refusal that ends
// by itself before then, the next write or the store's own try taking what waited, opens
// nothing. The two stores share causes: a full disk is told once. An alert that goes by
// itself, saving having come back, has told nothing that lasts: a later stretch is told
// again, as is any stretch after saving has worked. Where the notification file cannot be
// written either, the coming days' athans cannot be armed: once that lasts too, the alert
// says so, or, with nothing of the settings to tell, an alert of its own does; that part
// goes once the days are armed. One alert at a time, in that order: a stretch of the
// settings that comes to last while the days' own alert is up takes its place, the words
// on the days beside it. The damage notice says what the store does while it is up: once
// the store gives the file up it no longer promises that the settings are saved, and it
// says that the coming days cannot be armed.
// Follows the standard store, the suite and the notification centre; the main view shows
// the alert. An alert still up when its main view goes (a language change makes the main
// view anew) is said again by the next one.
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
    // A stretch of refusals lasts once it has gone on this long: past the store's own try,
    // a few seconds after it began, with room for a try that runs late on a busy machine.
    // One that was under way before the main view came (the file refused from the open
    // on) has lasted.
    static constexpr int kLastingSecs = 6;
    static_assert(kLastingSecs * 1000 >= 2 * SettingsStore::kFirstRetryMs);

    // The causes already told in this process are forgotten (tests).
    static void forgetToldForTests();

signals:
    void alertChanged();

private:
    void update();
    void tellWhatHolds(const QDateTime &now, bool daysUnarmed, bool daysLast);
    // The wake-up for the first stretch still short of lasting; none when none waits.
    void waitForWhatMayLast(const QDateTime &now, bool daysUnarmed);
    void show(const char *messageKey);
    // The damage notice, in the words that hold for the store as it stands.
    void showDamageNotice(bool withUnarmedDays);
    // A store whose changes cannot be saved, for long enough to be told and not told yet,
    // with the message that says it; none when there is no such store.
    std::pair<SettingsStore *, const char *> untoldLastingCause(const QDateTime &now) const;
    // Shows the save alert for `store`'s cause, saying also that the coming days cannot be
    // armed when `withUnarmedDays` (whose moment the caller keeps).
    void tellCause(SettingsStore *store, const char *key, bool withUnarmedDays);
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
    // The damage notice also says that changes are lost when the application closes.
    bool m_sessionOnlySaid = false;
    // The shown alert says that the coming days cannot be armed, since this moment.
    bool m_unarmedDaysSaid = false;
    QDateTime m_unarmedDaysSaidSince;
    QTimer m_wait;
};
