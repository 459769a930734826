#include "shell/SettingsSaveStatusViewModel.h"

#include "coordinators/StartupSettings.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"

#include <QHash>
#include <QSet>
#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <optional>

namespace {

// What the save alerts have told of each store's stretch under way, by store file and
// message: not said again while that store's changes still cannot be saved (each time the
// main view is shown, or when the other store follows with the same cause), and forgotten
// once it saves. Each store has its own stretch: the suite shared with the widget, with
// nothing of its own to save, may stay refused long after the settings are saved again.
QHash<QString, QSet<QString>> &told()
{
    static QHash<QString, QSet<QString>> messages;
    return messages;
}

std::atomic<bool> g_damageTold{false};
// The coming days that cannot be armed have been told; forgotten once they are armed.
std::atomic<bool> g_unarmedDaysTold{false};

// When the coming days were first seen unarmed by a main view: none while they are armed,
// an invalid moment when they were unarmed already as the process's first one looked.
std::optional<QDateTime> &daysUnarmedSince()
{
    static std::optional<QDateTime> since;
    return since;
}

// A main view has followed the centre in this process: days first seen unarmed now were
// armed a moment ago (the main view made anew by a language change saw them last).
std::atomic<bool> g_followedBefore{false};

// A stretch that began at `since` (invalid: before anyone looked) has lasted by `now`.
bool lasts(const QDateTime &since, const QDateTime &now)
{
    return !since.isValid() || since.msecsTo(now) >= SettingsSaveStatusViewModel::kLastingSecs * 1000;
}

const char *const kSessionOnly = QT_TRID_NOOP("SETTINGS_NOT_SAVED_THIS_SESSION");

// What the alert promises follows the store: changes kept and saved once the file can be
// written, or kept only until the application closes.
const char *messageKeyOf(const SettingsStore &store)
{
    const SettingsStore::SaveState state = store.saveState();
    if (state == SettingsStore::SaveState::Saving)
        return nullptr;
    if (!store.savesChangesLater())
        return kSessionOnly;
    switch (state) {
    case SettingsStore::SaveState::Saving: return nullptr;
    case SettingsStore::SaveState::ReadOnly: return QT_TRID_NOOP("SETTINGS_READ_ONLY");
    case SettingsStore::SaveState::DiskFull: return QT_TRID_NOOP("SETTINGS_DISK_FULL");
    case SettingsStore::SaveState::NotSaving: return QT_TRID_NOOP("SETTINGS_NOT_SAVED");
    case SettingsStore::SaveState::SessionOnly: return kSessionOnly;
    }
    return nullptr;
}

const char *const kDamagedKept = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_KEPT");
const char *const kDamagedNothingRead = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_NOTHING_READ");
// The damaged file could not be set aside: it is still in its place.
const char *const kDamagedKeptInPlace = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE");
const char *const kDamagedNothingReadInPlace = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE");
// Not set aside, and the store has given the file up: no promise, and the notice adds
// that changes are lost when the application closes.
const char *const kDamagedKeptGivenUp = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_KEPT_IN_USE");
const char *const kDamagedNothingReadGivenUp = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_NOTHING_READ_AFRESH");
// Added to a damage notice whose salvage lost the place: the location screen follows it.
const char *const kDamagedPlaceLost = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_PLACE_LOST");
// The coming days cannot be armed: alone, and as the words added to a save alert.
const char *const kUnarmedDays = QT_TRID_NOOP("NOTIFICATIONS_NOT_ARMED");
const char *const kUnarmedDaysEither = QT_TRID_NOOP("NOTIFICATIONS_NOT_ARMED_EITHER");

bool isDamageNotice(const QString &messageKey)
{
    for (const char *key : {kDamagedKept, kDamagedNothingRead, kDamagedKeptInPlace, kDamagedNothingReadInPlace,
                            kDamagedKeptGivenUp, kDamagedNothingReadGivenUp}) {
        if (messageKey == QLatin1String(key))
            return true;
    }
    return false;
}

// The notices that give the number of settings kept.
bool saysHowManyKept(const QString &messageKey)
{
    for (const char *key : {kDamagedKept, kDamagedKeptInPlace, kDamagedKeptGivenUp}) {
        if (messageKey == QLatin1String(key))
            return true;
    }
    return false;
}

// The damage notice's text, as the store stands: the damaged file set aside; still in its
// place, set aside and the settings saved once the folder can be written; or still there
// with the store no longer trying it.
const char *damageNoticeKey(const SettingsStore &store, int kept)
{
    if (store.damagedFileSetAside())
        return kept > 0 ? kDamagedKept : kDamagedNothingRead;
    if (store.savesChangesLater())
        return kept > 0 ? kDamagedKeptInPlace : kDamagedNothingReadInPlace;
    return kept > 0 ? kDamagedKeptGivenUp : kDamagedNothingReadGivenUp;
}

} // namespace

SettingsSaveStatusViewModel::SettingsSaveStatusViewModel(QObject *parent)
    : SettingsSaveStatusViewModel(SettingsStore::standard(), SettingsStore::shared(), &NotificationCenter::current(),
                                  parent)
{
}

SettingsSaveStatusViewModel::SettingsSaveStatusViewModel(SettingsStore *store, SettingsStore *suite,
                                                         NotificationCenter *center, QObject *parent)
    : QObject(parent), m_store(store), m_suite(suite), m_center(center), m_wait(this)
{
    m_wait.setObjectName(QStringLiteral("settings-save-alert-wait"));
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, &SettingsSaveStatusViewModel::update);
    for (SettingsStore *s : {store, suite}) {
        if (s)
            connect(s, &SettingsStore::saveStateChanged, this, &SettingsSaveStatusViewModel::update);
    }
    if (center)
        connect(center, &NotificationCenter::storeStatusChanged, this, &SettingsSaveStatusViewModel::update);
    // The suite holds copies that the next computation writes again: its damage is mended
    // without a word, and nothing of it waits to be told.
    if (suite && suite->keptFromDamagedFile())
        suite->damageNoticeTold();
    update();
    g_followedBefore = true;
}

SettingsSaveStatusViewModel::~SettingsSaveStatusViewModel()
{
    // Not read: a language chosen in the moment a change could not be saved replaces the
    // main view before it draws the alert.
    if (!alertShown())
        return;
    if (isDamageNotice(m_messageKey)) {
        g_damageTold = false;
        if (m_sessionOnlySaid && m_store)
            told()[m_store->filePath()].remove(QLatin1String(kSessionOnly));
    } else if (m_cause) {
        for (QSet<QString> &messages : told())
            messages.remove(m_messageKey);
    }
    if (m_unarmedDaysSaid)
        g_unarmedDaysTold = false;
}

QString SettingsSaveStatusViewModel::titleKey() const
{
    if (m_messageKey == QLatin1String(kUnarmedDays))
        return QStringLiteral(QT_TRID_NOOP("NOTIFICATIONS_NOT_ARMED_TITLE"));
    if (!m_cause && alertShown())
        return QStringLiteral(QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_TITLE"));
    return QStringLiteral(QT_TRID_NOOP("SETTINGS_CANNOT_BE_SAVED"));
}

QString SettingsSaveStatusViewModel::message() const
{
    if (!alertShown())
        return QString();
    QString text = qtTrId(m_messageKey.toLatin1().constData());
    if (saysHowManyKept(m_messageKey))
        text = text.arg(m_kept);
    if (m_sessionOnlySaid)
        text += QLatin1Char(' ') + qtTrId(kSessionOnly);
    // Beside the settings' cause the days "cannot be set either"; beside the damage notice
    // they are said as on their own.
    if (m_unarmedDaysSaid && m_messageKey != QLatin1String(kUnarmedDays))
        text += QLatin1Char(' ') + qtTrId(m_cause ? kUnarmedDaysEither : kUnarmedDays);
    // Last, as it says what follows the notice: the location screen.
    if (saysHowManyKept(m_messageKey) && m_store && StartupSettings::placeLostInDamage(*m_store))
        text += QLatin1Char(' ') + qtTrId(kDamagedPlaceLost);
    return text;
}

void SettingsSaveStatusViewModel::show(const char *messageKey)
{
    m_messageKey = QString::fromLatin1(messageKey);
    emit alertChanged();
}

void SettingsSaveStatusViewModel::showDamageNotice(bool withUnarmedDays)
{
    const QString key = QString::fromLatin1(damageNoticeKey(*m_store, m_kept));
    const bool sessionOnly = !m_store->savesChangesLater();
    // Said here: not again by an alert of its own once the notice is closed.
    if (sessionOnly)
        told()[m_store->filePath()].insert(QLatin1String(kSessionOnly));
    if (key != m_messageKey || sessionOnly != m_sessionOnlySaid) {
        m_messageKey = key;
        m_sessionOnlySaid = sessionOnly;
        emit alertChanged();
    }
    sayUnarmedDays(withUnarmedDays);
}

void SettingsSaveStatusViewModel::sayUnarmedDays(bool say)
{
    if (say == m_unarmedDaysSaid)
        return;
    m_unarmedDaysSaid = say;
    if (say) {
        g_unarmedDaysTold = true;
        m_unarmedDaysSaidSince = Clock::instance().now();
    }
    emit alertChanged();
}

void SettingsSaveStatusViewModel::closeByItself()
{
    // Up for a moment only, under the user's clicks: what it said is still untold.
    const bool seen = m_unarmedDaysSaidSince.isValid()
        && m_unarmedDaysSaidSince.secsTo(Clock::instance().now()) >= kSeenLongEnoughSecs;
    if (m_unarmedDaysSaid && !seen)
        g_unarmedDaysTold = false;
    m_messageKey.clear();
    m_cause.clear();
    m_unarmedDaysSaid = false;
    m_sessionOnlySaid = false;
    emit alertChanged();
}

void SettingsSaveStatusViewModel::update()
{
    const QDateTime now = Clock::instance().now();
    const bool daysUnarmed = m_center && m_center->cannotArm();
    // A stretch of changes that cannot be saved ends once its store saves: the next one is
    // told anew. So with the days that could not be armed, once they are.
    for (SettingsStore *s : {m_store.data(), m_suite.data()}) {
        if (s && s->saveState() == SettingsStore::SaveState::Saving)
            told().remove(s->filePath());
    }
    std::optional<QDateTime> &daysSince = daysUnarmedSince();
    if (!daysUnarmed) {
        g_unarmedDaysTold = false;
        daysSince.reset();
    } else if (!daysSince) {
        daysSince = g_followedBefore ? now : QDateTime();
    }
    tellWhatHolds(now, daysUnarmed, daysUnarmed && lasts(*daysSince, now));
    waitForWhatMayLast(now, daysUnarmed);
}

void SettingsSaveStatusViewModel::tellWhatHolds(const QDateTime &now, bool daysUnarmed, bool daysLast)
{
    // Words on the days already said stay while they hold; new ones wait until it lasts.
    const bool sayDays = daysUnarmed && (m_unarmedDaysSaid || (daysLast && !g_unarmedDaysTold));
    if (alertShown()) {
        if (isDamageNotice(m_messageKey)) {
            if (m_store)
                showDamageNotice(sayDays);
            return;
        }
        const bool unarmedDaysAlone = m_messageKey == QLatin1String(kUnarmedDays);
        const char *causeKey = m_cause ? messageKeyOf(*m_cause) : nullptr;
        // Saving works again, or its promise has changed; the days are armed.
        const bool gone = unarmedDaysAlone ? !daysUnarmed : !causeKey || m_messageKey != QLatin1String(causeKey);
        if (!gone && !unarmedDaysAlone) {
            sayUnarmedDays(sayDays);
            return;
        }
        if (!gone) {
            // The settings come first: a stretch of theirs that comes to last takes the
            // place of the days' own alert, whose words then stand beside it.
            if (const auto [store, key] = untoldLastingCause(now); store)
                tellCause(store, key, true);
            return;
        }
        closeByItself();
    }

    if (m_store) {
        if (const std::optional<int> kept = m_store->keptFromDamagedFile(); kept && !g_damageTold.exchange(true)) {
            m_kept = *kept;
            showDamageNotice(daysLast && !g_unarmedDaysTold);
            return;
        }
    }
    if (const auto [store, key] = untoldLastingCause(now); store) {
        const bool withDays = daysLast && !g_unarmedDaysTold.exchange(true);
        if (withDays)
            m_unarmedDaysSaidSince = now;
        tellCause(store, key, withDays);
        return;
    }
    if (daysLast && !g_unarmedDaysTold.exchange(true)) {
        m_unarmedDaysSaid = true;
        m_unarmedDaysSaidSince = now;
        show(kUnarmedDays);
    }
}

std::pair<SettingsStore *, const char *> SettingsSaveStatusViewModel::untoldLastingCause(const QDateTime &now) const
{
    for (SettingsStore *s : {m_store.data(), m_suite.data()}) {
        if (!s)
            continue;
        const char *key = messageKeyOf(*s);
        if (!key || told().value(s->filePath()).contains(QLatin1String(key)))
            continue;
        // Not yet: a refusal that ends by itself before it lasts has nothing to tell.
        if (!lasts(s->refusedSince(), now))
            continue;
        return {s, key};
    }
    return {nullptr, nullptr};
}

void SettingsSaveStatusViewModel::tellCause(SettingsStore *store, const char *key, bool withUnarmedDays)
{
    // The two stores share causes: said once for each store it holds for now.
    for (SettingsStore *other : {m_store.data(), m_suite.data()}) {
        const char *otherKey = other ? messageKeyOf(*other) : nullptr;
        if (otherKey && qstrcmp(otherKey, key) == 0)
            told()[other->filePath()].insert(QLatin1String(key));
    }
    m_cause = store;
    m_unarmedDaysSaid = withUnarmedDays;
    show(key);
}

void SettingsSaveStatusViewModel::waitForWhatMayLast(const QDateTime &now, bool daysUnarmed)
{
    QDateTime due;
    const auto wakeFor = [&](const QDateTime &since) {
        const QDateTime lastsAt = since.isValid() ? since.addSecs(kLastingSecs) : QDateTime();
        if (lastsAt > now && (!due.isValid() || lastsAt < due))
            due = lastsAt;
    };
    for (SettingsStore *s : {m_store.data(), m_suite.data()}) {
        const char *key = s ? messageKeyOf(*s) : nullptr;
        if (key && !told().value(s->filePath()).contains(QLatin1String(key)))
            wakeFor(s->refusedSince());
    }
    if (daysUnarmed && !g_unarmedDaysTold && daysUnarmedSince())
        wakeFor(*daysUnarmedSince());
    if (!due.isValid()) {
        m_wait.stop();
        return;
    }
    m_wait.start(int(std::clamp<qint64>(now.msecsTo(due), 0, kLastingSecs * 1000)));
}

void SettingsSaveStatusViewModel::dismiss()
{
    if (!alertShown())
        return;
    // Closed by the user: told, also for the starts to come.
    if (isDamageNotice(m_messageKey) && m_store)
        m_store->damageNoticeTold();
    m_messageKey.clear();
    m_cause.clear();
    m_unarmedDaysSaid = false;
    m_sessionOnlySaid = false;
    emit alertChanged();
    // The other store may have its own cause still untold.
    update();
}

void SettingsSaveStatusViewModel::forgetToldForTests()
{
    told().clear();
    g_damageTold = false;
    g_unarmedDaysTold = false;
    daysUnarmedSince().reset();
    g_followedBefore = false;
}
