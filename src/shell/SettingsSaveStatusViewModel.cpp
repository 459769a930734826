#include "shell/SettingsSaveStatusViewModel.h"

#include <QSet>
#include <QtGlobal>

namespace {

// Causes already told: the alert is not repeated when the main view is shown again.
QSet<int> &told()
{
    static QSet<int> causes;
    return causes;
}

const char *messageKeyOf(SettingsStore::SaveState state)
{
    switch (state) {
    case SettingsStore::SaveState::Saving: return nullptr;
    case SettingsStore::SaveState::ReadOnly: return QT_TRID_NOOP("SETTINGS_READ_ONLY");
    case SettingsStore::SaveState::DiskFull: return QT_TRID_NOOP("SETTINGS_DISK_FULL");
    case SettingsStore::SaveState::NotSaving: return QT_TRID_NOOP("SETTINGS_NOT_SAVED");
    }
    return nullptr;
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
    update();
}

QString SettingsSaveStatusViewModel::titleKey() const
{
    return QStringLiteral(QT_TRID_NOOP("SETTINGS_CANNOT_BE_SAVED"));
}

void SettingsSaveStatusViewModel::update()
{
    if (alertShown())
        return;
    for (SettingsStore *s : {m_store.data(), m_suite.data()}) {
        if (!s)
            continue;
        const SettingsStore::SaveState state = s->saveState();
        const char *key = messageKeyOf(state);
        if (!key || told().contains(int(state)))
            continue;
        told().insert(int(state));
        m_messageKey = QString::fromLatin1(key);
        emit alertChanged();
        return;
    }
}

void SettingsSaveStatusViewModel::dismiss()
{
    if (!alertShown())
        return;
    m_messageKey.clear();
    emit alertChanged();
    // The other store may have its own cause still untold.
    update();
}

void SettingsSaveStatusViewModel::forgetToldForTests()
{
    told().clear();
}
