#include "shell/SettingsSaveStatusViewModel.h"

#include "coordinators/StartupSettings.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"

#include <QHash>
#include <QSet>
#include <QtGlobal>

#include <atomic>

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

// What the alert promises follows the store: changes kept and saved once the file can be
// written, or kept only until the application closes.
const char *messageKeyOf(const SettingsStore &store)
{
    const SettingsStore::SaveState state = store.saveState();
    if (state == SettingsStore::SaveState::Saving)
        return nullptr;
    if (!store.savesChangesLater())
        return QT_TRID_NOOP("SETTINGS_NOT_SAVED_THIS_SESSION");
    switch (state) {
    case SettingsStore::SaveState::Saving: return nullptr;
    case SettingsStore::SaveState::ReadOnly: return QT_TRID_NOOP("SETTINGS_READ_ONLY");
    case SettingsStore::SaveState::DiskFull: return QT_TRID_NOOP("SETTINGS_DISK_FULL");
    case SettingsStore::SaveState::NotSaving: return QT_TRID_NOOP("SETTINGS_NOT_SAVED");
    case SettingsStore::SaveState::SessionOnly: return QT_TRID_NOOP("SETTINGS_NOT_SAVED_THIS_SESSION");
    }
    return nullptr;
}

const char *const kDamagedKept = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_KEPT");
const char *const kDamagedNothingRead = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_NOTHING_READ");
// The damaged file could not be set aside: it is still in its place.
const char *const kDamagedKeptInPlace = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_KEPT_IN_PLACE");
const char *const kDamagedNothingReadInPlace = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_NOTHING_READ_IN_PLACE");
// Added to a damage notice whose salvage lost the place: the location screen follows it.
const char *const kDamagedPlaceLost = QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_PLACE_LOST");
// The coming days cannot be armed: alone, and as the words added to a save alert.
const char *const kUnarmedDays = QT_TRID_NOOP("NOTIFICATIONS_NOT_ARMED");
const char *const kUnarmedDaysEither = QT_TRID_NOOP("NOTIFICATIONS_NOT_ARMED_EITHER");

bool isDamageNotice(const QString &messageKey)
{
    for (const char *key : {kDamagedKept, kDamagedNothingRead, kDamagedKeptInPlace, kDamagedNothingReadInPlace}) {
        if (messageKey == QLatin1String(key))
            return true;
    }
    return false;
}

} // namespace

SettingsSaveStatusViewModel::SettingsSaveStatusViewModel(QObject *parent)
    : SettingsSaveStatusViewModel(SettingsStore::standard(), SettingsStore::shared(), &NotificationCenter::current(),
                                  parent)
{
}

SettingsSaveStatusViewModel::SettingsSaveStatusViewModel(SettingsStore *store, SettingsStore *suite,
                                                         NotificationCenter *center, QObject *parent)
    : QObject(parent), m_store(store), m_suite(suite), m_center(center)
{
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
}

SettingsSaveStatusViewModel::~SettingsSaveStatusViewModel()
{
    // Not read: a language chosen in the moment a change could not be saved replaces the
    // main view before it draws the alert.
    if (!alertShown())
        return;
    if (isDamageNotice(m_messageKey))
        g_damageTold = false;
    else if (m_cause) {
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
    const QString text = qtTrId(m_messageKey.toLatin1().constData());
    if (m_messageKey == QLatin1String(kDamagedKept) || m_messageKey == QLatin1String(kDamagedKeptInPlace)) {
        if (m_store && StartupSettings::placeLostInDamage(*m_store))
            return text.arg(m_kept) + QLatin1Char(' ') + qtTrId(kDamagedPlaceLost);
        return text.arg(m_kept);
    }
    if (m_cause && m_unarmedDaysSaid)
        return text + QLatin1Char(' ') + qtTrId(kUnarmedDaysEither);
    return text;
}

void SettingsSaveStatusViewModel::show(const char *messageKey)
{
    m_messageKey = QString::fromLatin1(messageKey);
    emit alertChanged();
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
    emit alertChanged();
}

void SettingsSaveStatusViewModel::update()
{
    const bool daysUnarmed = m_center && m_center->cannotArm();
    // A stretch of changes that cannot be saved ends once its store saves: the next one is
    // told anew. So with the days that could not be armed, once they are.
    for (SettingsStore *s : {m_store.data(), m_suite.data()}) {
        if (s && s->saveState() == SettingsStore::SaveState::Saving)
            told().remove(s->filePath());
    }
    if (!daysUnarmed)
        g_unarmedDaysTold = false;

    if (alertShown()) {
        if (isDamageNotice(m_messageKey))
            return;
        const bool unarmedDaysAlone = m_messageKey == QLatin1String(kUnarmedDays);
        const char *causeKey = m_cause ? messageKeyOf(*m_cause) : nullptr;
        // Saving works again, or its promise has changed; the days are armed.
        const bool gone = unarmedDaysAlone ? !daysUnarmed : !causeKey || m_messageKey != QLatin1String(causeKey);
        if (!gone) {
            if (!unarmedDaysAlone)
                sayUnarmedDays(daysUnarmed && (m_unarmedDaysSaid || !g_unarmedDaysTold));
            return;
        }
        closeByItself();
    }

    if (m_store) {
        if (const std::optional<int> kept = m_store->keptFromDamagedFile(); kept && !g_damageTold.exchange(true)) {
            m_kept = *kept;
            if (m_store->damagedFileSetAside())
                show(*kept > 0 ? kDamagedKept : kDamagedNothingRead);
            else
                show(*kept > 0 ? kDamagedKeptInPlace : kDamagedNothingReadInPlace);
            return;
        }
    }
    for (SettingsStore *s : {m_store.data(), m_suite.data()}) {
        if (!s)
            continue;
        const char *key = messageKeyOf(*s);
        if (!key || told().value(s->filePath()).contains(QLatin1String(key)))
            continue;
        // The two stores share causes: said once for each store it holds for now.
        for (SettingsStore *other : {m_store.data(), m_suite.data()}) {
            const char *otherKey = other ? messageKeyOf(*other) : nullptr;
            if (otherKey && qstrcmp(otherKey, key) == 0)
                told()[other->filePath()].insert(QLatin1String(key));
        }
        m_cause = s;
        m_unarmedDaysSaid = daysUnarmed && !g_unarmedDaysTold.exchange(true);
        if (m_unarmedDaysSaid)
            m_unarmedDaysSaidSince = Clock::instance().now();
        show(key);
        return;
    }
    if (daysUnarmed && !g_unarmedDaysTold.exchange(true)) {
        m_unarmedDaysSaid = true;
        m_unarmedDaysSaidSince = Clock::instance().now();
        show(kUnarmedDays);
    }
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
    emit alertChanged();
    // The other store may have its own cause still untold.
    update();
}

void SettingsSaveStatusViewModel::forgetToldForTests()
{
    told().clear();
    g_damageTold = false;
    g_unarmedDaysTold = false;
}
