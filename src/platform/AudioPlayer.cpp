#include "platform/AudioPlayer.h"

#include "platform/FakeAudioPlayer.h"

#include <atomic>

namespace {

std::atomic<AudioPlayer *> g_current{nullptr};

AudioPlayer &silentPlayer()
{
    static FakeAudioPlayer player;
    return player;
}

} // namespace

AudioPlayer &AudioPlayer::current()
{
    if (AudioPlayer *player = g_current.load())
        return *player;
    return silentPlayer();
}

void AudioPlayer::setCurrent(AudioPlayer *player)
{
    g_current.store(player);
}
