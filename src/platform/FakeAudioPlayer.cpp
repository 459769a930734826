#include "platform/FakeAudioPlayer.h"

FakeAudioPlayer::FakeAudioPlayer(QObject *parent)
    : FakeAudioPlayer(SoundLibrary(), parent)
{
}

FakeAudioPlayer::FakeAudioPlayer(const SoundLibrary &library, QObject *parent)
    : AudioPlayer(parent)
    , m_library(library)
{
}

bool FakeAudioPlayer::play(const QString &soundName, SoundLibrary::Purpose purpose)
{
    m_requested.append(soundName);
    const SoundLibrary::Resolved sound = m_library.resolve(soundName, purpose);
    if (sound.path.isEmpty()) {
        setPlaying(false);
        return false;
    }
    m_played.append(sound.fileName);
    setPlaying(true);
    return true;
}

void FakeAudioPlayer::stop()
{
    ++m_stops;
    setPlaying(false);
}

void FakeAudioPlayer::finish()
{
    if (!m_playing)
        return;
    setPlaying(false);
    emit finished();
}

void FakeAudioPlayer::clear()
{
    m_requested.clear();
    m_played.clear();
    m_stops = 0;
}

void FakeAudioPlayer::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged(playing);
}
