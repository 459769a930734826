#include "shell/SettingsSaveStatusViewModel.h"

#include <QSet>
#include <QtGlobal>

#include <atomic>

namespace {

// Causes already told: the alert is not repeated when the main view is shown again.
QSet<int> &told()
{
    static QSet<int> causes;
    return causes;
}

std::atomic<bool> g_damageTold{false};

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
    : SettingsSaveStatusViewModel(SettingsStore::standard(), SettingsStore::shared(), parent)
{
}

SettingsSaveStatusViewModel::SettingsSaveStatusViewModel(SettingsStore *store, SettingsStore *suite, QObject *parent)
    : QObject(parent), m_store(store), m_suite(suite)
{
    for (SettingsStore *s : {store, suite}) {
        if (s)
            connect(s, &SettingsStore::saveStateChanged, this, &SettingsSaveStatusViewModel::update);
    }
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
    else
        told().remove(int(m_causeState));
}

QString SettingsSaveStatusViewModel::titleKey() const
{
    if (!m_cause && alertShown())
        return QStringLiteral(QT_TRID_NOOP("SETTINGS_FILE_DAMAGED_TITLE"));
    return QStringLiteral(QT_TRID_NOOP("SETTINGS_CANNOT_BE_SAVED"));
}

QString SettingsSaveStatusViewModel::message() const
{
    if (!alertShown())
        return QString();
    const QString text = qtTrId(m_messageKey.toLatin1().constData());
    return m_messageKey == QLatin1String(kDamagedKept) || m_messageKey == QLatin1String(kDamagedKeptInPlace)
        ? text.arg(m_kept)
        : text;
}

void SettingsSaveStatusViewModel::show(const char *messageKey)
{
    m_messageKey = QString::fromLatin1(messageKey);
    emit alertChanged();
}

void SettingsSaveStatusViewModel::update()
{
    if (alertShown()) {
        // Saving works again: the alert that it does not has nothing more to say.
        if (!m_cause || m_cause->saveState() == m_causeState)
            return;
        m_messageKey.clear();
        m_cause.clear();
        emit alertChanged();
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
        const SettingsStore::SaveState state = s->saveState();
        const char *key = messageKeyOf(*s);
        if (!key || told().contains(int(state)))
            continue;
        told().insert(int(state));
        m_cause = s;
        m_causeState = state;
        show(key);
        return;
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
    emit alertChanged();
    // The other store may have its own cause still untold.
    update();
}

void SettingsSaveStatusViewModel::forgetToldForTests()
{
    told().clear();
    g_damageTold = false;
}
