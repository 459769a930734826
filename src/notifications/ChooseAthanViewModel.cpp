#include "notifications/ChooseAthanViewModel.h"
#include "platform/LogCategories.h"

#include "notifications/AthanKeys.h"
#include "notifications/SoundFileLists.h"
#include "notifications/PrayerSoundModeRowViewModel.h"
#include "engine/RearmRequest.h"
#include "platform/AppStorage.h"
#include "platform/AudioPlayer.h"

#include <QDebug>

ChooseAthanViewModel::ChooseAthanViewModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_files(athanSoundFiles())
    , m_selected(new AppStorage(AthanKeys::SelectedAthan, this))
{
    connect(m_selected, &AppStorage::valueChanged, this, [this] {
        emit selectedAthanChanged();
        if (!m_files.isEmpty())
            emit dataChanged(index(0), index(int(m_files.size()) - 1), {SelectedRole});
    });
}

ChooseAthanViewModel::~ChooseAthanViewModel()
{
    // A sheet torn down without its disappearing step still leaves silence behind.
    if (m_showingIconPlayer)
        AudioPlayer::current().stop();
}

QString ChooseAthanViewModel::athanKeyFor(const QString &prayerName)
{
    return athanSettingFor(prayerName).key;
}

Setting<QString> ChooseAthanViewModel::athanSettingFor(const QString &prayerName)
{
    const char *word = "jumuha";
    if (prayerName == QLatin1String("Fajr"))
        word = "fajr";
    else if (prayerName == QLatin1String("Dhuhr"))
        word = "dhuhr";
    else if (prayerName == QLatin1String("Asr"))
        word = "asr";
    else if (prayerName == QLatin1String("Maghrib"))
        word = "maghrib";
    else if (prayerName == QLatin1String("Ishaa"))
        word = "ishaa";
    return AthanKeys::ChooseAthan.at(QString::fromLatin1(word));
}

int ChooseAthanViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_files.size());
}

QVariant ChooseAthanViewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_files.size())
        return {};
    const QString &file = m_files.at(index.row());
    switch (role) {
    case FileNameRole: return file;
    case TitleRole: return PrayerSoundModeRowViewModel::soundTitle(file);
    case SelectedRole: return file == selectedAthan();
    default: return {};
    }
}

QHash<int, QByteArray> ChooseAthanViewModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {TitleRole, "title"}, {SelectedRole, "selected"}};
}

QString ChooseAthanViewModel::selectedAthan() const
{
    return m_selected->toString();
}

void ChooseAthanViewModel::setShowingIconPlayer(bool on)
{
    if (m_showingIconPlayer == on)
        return;
    m_showingIconPlayer = on;
    emit showingIconPlayerChanged();
}

void ChooseAthanViewModel::play(const QString &fileName)
{
    // An empty stored value names no sound; the player would fall back to its default.
    if (fileName.isEmpty())
        return;
    // A choice that names no sound of the application is heard as the athan it is armed with.
    AudioPlayer::current().play(fileName, SoundLibrary::Purpose::Athan);
}

void ChooseAthanViewModel::appear()
{
    const QString current = athanSettingFor(AthanKeys::SavePrayerNameSelected.read()).read();
    setShowingIconPlayer(true);
    play(current);
    m_selected->setValue(current);
}

void ChooseAthanViewModel::tapRow(const QString &fileName)
{
    if (!m_files.contains(fileName))
        return;
    AudioPlayer::current().stop();
    setShowingIconPlayer(true);
    play(fileName);
    m_chosen = fileName;
    qCDebug(lcNotifications).noquote() << "Athan chosen:" << fileName;
    m_selected->setValue(fileName);
}

bool ChooseAthanViewModel::save()
{
    // Nothing tapped in this visit: the prayer keeps its sound and nothing needs re-arming.
    if (m_chosen.isEmpty())
        return false;
    athanSettingFor(AthanKeys::SavePrayerNameSelected.read()).write(m_chosen);
    RearmRequest::markForRearm();
    emit rearmRequested();
    return true;
}

void ChooseAthanViewModel::disappear()
{
    AudioPlayer::current().stop();
    setShowingIconPlayer(false);
}
