#pragma once

#include "platform/AudioPlayer.h"
#include "platform/SoundLibrary.h"

class QAudioOutput;
class QMediaPlayer;

// Qt Multimedia on the GStreamer backend. Without an audio output device nothing is
// started (one printed line): machines without a sound card are normal here.
class LinuxAudioPlayer final : public AudioPlayer
{
    Q_OBJECT
public:
    explicit LinuxAudioPlayer(const SoundLibrary &library = SoundLibrary(), QObject *parent = nullptr);
    ~LinuxAudioPlayer() override;

    using AudioPlayer::play;
    bool play(const QString &soundName, SoundLibrary::Purpose purpose) override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }

    // Pins Qt Multimedia to GStreamer. Must run before the first multimedia object
    // of the process is made: Qt 6.4's FFmpeg backend crashes when there is no
    // audio device. The constructor calls it too.
    static void selectGStreamerBackend();

private:
    void ensurePlayer();
    void setPlaying(bool playing);
    void endOfSound();

    SoundLibrary m_library;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    QString m_current;
    bool m_playing = false;
    bool m_active = false;  // a started sound that has not ended or been stopped
};
