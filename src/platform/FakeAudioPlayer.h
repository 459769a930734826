#pragma once

#include "platform/AudioPlayer.h"
#include "platform/SoundLibrary.h"

#include <QStringList>

// Records what would have been played; plays nothing. `finish()` ends the current
// sound as if it had reached its end.
class FakeAudioPlayer final : public AudioPlayer
{
    Q_OBJECT
public:
    explicit FakeAudioPlayer(QObject *parent = nullptr);
    explicit FakeAudioPlayer(const SoundLibrary &library, QObject *parent = nullptr);

    using AudioPlayer::play;
    bool play(const QString &soundName, SoundLibrary::Purpose purpose) override;
    void stop() override;
    bool isPlaying() const override { return m_playing; }

    void finish();
    QStringList requested() const { return m_requested; }  // names as asked for
    QStringList played() const { return m_played; }        // file names after resolution
    int stopCount() const { return m_stops; }
    void clear();

private:
    void setPlaying(bool playing);

    SoundLibrary m_library;
    bool m_playing = false;
    QStringList m_requested;
    QStringList m_played;
    int m_stops = 0;
};
