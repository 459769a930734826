#include "platform/AudioPlayer.h"

#include "platform/FakeAudioPlayer.h"

#include <atomic>

namespace {

std::atomic<AudioPlayer *> g_currentPlayer{nullptr};

AudioPlayer &silentPlayer()
{
    static FakeAudioPlayer player;
    return player;
}

} // namespace

AudioPlayer &AudioPlayer::current()
{
    if (AudioPlayer *player = g_currentPlayer.load())
        return *player;
    return silentPlayer();
}

void AudioPlayer::setCurrent(AudioPlayer *player)
{
    g_currentPlayer.store(player);
}
