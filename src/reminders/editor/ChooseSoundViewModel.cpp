#include "reminders/editor/ChooseSoundViewModel.h"
#include "platform/LogCategories.h"

#include "notifications/SoundFileLists.h"
#include "platform/AudioPlayer.h"
#include "platform/SettingsStore.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderRecord.h"
#include "reminders/RemindersKeys.h"

#include <QDebug>

namespace RK = RemindersKeys;

ReminderSoundsModel::ReminderSoundsModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_files(reminderSoundFiles())
{
}

int ReminderSoundsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_files.size());
}

QVariant ReminderSoundsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_files.size())
        return {};
    const QString &file = m_files[index.row()];
    if (role == FileNameRole)
        return file;
    if (role == DisplayNameRole)
        return ReminderList::soundDisplayName(file);
    return {};
}

QHash<int, QByteArray> ReminderSoundsModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {DisplayNameRole, "displayName"}};
}

ChooseSoundViewModel::ChooseSoundViewModel(QObject *parent)
    : ChooseSoundViewModel(nullptr, nullptr, parent)
{
}

ChooseSoundViewModel::ChooseSoundViewModel(SettingsStore *store, AudioPlayer *player, QObject *parent)
    : QObject(parent)
    , m_store(store ? store : SettingsStore::standard())
    , m_player(player ? player : &AudioPlayer::current())
{
    connect(m_store, &SettingsStore::valueChanged, this, [this](const QString &key) {
        if (key == RK::SelectedSoundReminders.key)
            emit selectedSoundChanged();
    });
}

ChooseSoundViewModel::~ChooseSoundViewModel()
{
    // A sheet torn down without its disappear step still leaves in silence.
    if (m_playing)
        m_player->stop();
}

QString ChooseSoundViewModel::selectedSound() const
{
    return RK::SelectedSoundReminders.read(m_store);
}

bool ChooseSoundViewModel::isShipped(const QString &fileName) const
{
    return !fileName.isEmpty() && m_sounds.files().contains(fileName);
}

void ChooseSoundViewModel::play(const QString &fileName)
{
    if (!isShipped(fileName))
        return;
    m_player->stop();
    m_playing = m_player->play(fileName, SoundLibrary::Purpose::Reminder);
}

void ChooseSoundViewModel::appear()
{
    m_showingIcon = true;
    emit showingIconPlayerChanged();
    const QString start = RK::ByAddOrEditReminders.read(m_store) == QLatin1String("add")
        ? RK::SelectedSoundReminders.read(m_store)
        : m_store->string(ReminderKeys::key(ReminderKeys::sound, RK::EditReminders.read(m_store)));
    play(start);
    RK::SelectedSoundReminders.write(RK::ChoseSoundReminders.read(m_store), m_store);
    emit selectedSoundChanged();
}

void ChooseSoundViewModel::selectSound(const QString &fileName)
{
    if (!isShipped(fileName))
        return;
    play(fileName);
    m_chosedSoundName = fileName;
    qCDebug(lcReminders).noquote() << "Sound chosen:" << fileName;
    RK::SelectedSoundReminders.write(fileName, m_store);
    emit selectedSoundChanged();
}

void ChooseSoundViewModel::saveAction()
{
    // Without a tap in this opening the form keeps the sound it had.
    const QString sound = m_chosedSoundName.isEmpty() ? RK::ChoseSoundReminders.read(m_store) : m_chosedSoundName;
    if (isShipped(sound)) {
        RK::ChoseSoundReminders.write(sound, m_store);
        RK::SelectedSoundReminders.write(sound, m_store);
    } else {
        RK::SelectedSoundReminders.write(RK::ChoseSoundReminders.read(m_store), m_store);
    }
    emit dismissRequested();
}

void ChooseSoundViewModel::closeAction()
{
    RK::SelectedSoundReminders.write(RK::ChoseSoundReminders.read(m_store), m_store);
    emit dismissRequested();
}

void ChooseSoundViewModel::disappearAction()
{
    if (m_playing || m_player->isPlaying())
        m_player->stop();
    m_playing = false;
    if (m_showingIcon) {
        m_showingIcon = false;
        emit showingIconPlayerChanged();
    }
}
