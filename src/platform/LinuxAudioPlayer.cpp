#include "platform/LinuxAudioPlayer.h"

#include "platform/LogCategories.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace {

void warnPlayer(const QString &line)
{
    qCWarning(lcDevice).noquote() << line;
}

} // namespace

void LinuxAudioPlayer::selectGStreamerBackend()
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

LinuxAudioPlayer::LinuxAudioPlayer(const SoundLibrary &library, QObject *parent)
    : AudioPlayer(parent)
    , m_library(library)
{
    selectGStreamerBackend();
}

LinuxAudioPlayer::~LinuxAudioPlayer()
{
    if (m_player)
        m_player->stop();
}

void LinuxAudioPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_output = new QAudioOutput(this);
    m_player = new QMediaPlayer(this);
    m_player->setAudioOutput(m_output);

    connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this](QMediaPlayer::PlaybackState state) {
        setPlaying(m_active && state == QMediaPlayer::PlayingState);
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            endOfSound();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &message) {
        warnPlayer(QStringLiteral("Cannot play %1: %2").arg(m_current, message));
        endOfSound();
    });
}

bool LinuxAudioPlayer::play(const QString &soundName, SoundLibrary::Purpose purpose)
{
    stop();
    const SoundLibrary::Resolved sound = m_library.resolve(soundName, purpose);
    if (sound.path.isEmpty())
        return false;
    if (QMediaDevices::audioOutputs().isEmpty()) {
        warnPlayer(QStringLiteral("No audio output device; %1 is not played.").arg(sound.fileName));
        return false;
    }

    ensurePlayer();
    m_current = sound.fileName;
    m_output->setDevice(QMediaDevices::defaultAudioOutput());
    m_player->setSource(QUrl::fromLocalFile(sound.path));
    m_active = true;
    m_player->play();
    setPlaying(true);
    return true;
}

void LinuxAudioPlayer::stop()
{
    m_active = false;
    if (m_player && m_player->playbackState() != QMediaPlayer::StoppedState)
        m_player->stop();
    setPlaying(false);
}

void LinuxAudioPlayer::endOfSound()
{
    const bool wasActive = m_active;
    m_active = false;
    if (m_player && m_player->playbackState() != QMediaPlayer::StoppedState)
        m_player->stop();
    setPlaying(false);
    if (wasActive)
        emit finished();
}

void LinuxAudioPlayer::setPlaying(bool playing)
{
    if (m_playing == playing)
        return;
    m_playing = playing;
    emit playingChanged(playing);
}
