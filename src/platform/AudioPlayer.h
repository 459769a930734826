#pragma once

#include "platform/SoundLibrary.h"

#include <QObject>
#include <QString>

// Plays one sound of the application's sound folder at a time (athan, reminder,
// vibration and compass sounds). A sound is named by its plain file name; anything
// else, or a file that is not there, plays the sound that stands in for it, which
// depends on what it is played for (SoundLibrary::fallbackFor()).
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayer(QObject *parent = nullptr) : QObject(parent) {}

    // Stops what is playing and starts `soundName`, played for `purpose`. Returns false
    // when nothing could be started (no audio output, no file); that is printed, not an
    // error.
    virtual bool play(const QString &soundName, SoundLibrary::Purpose purpose) = 0;
    // A sound that is neither an athan nor a reminder (the compass's).
    bool play(const QString &soundName) { return play(soundName, SoundLibrary::Purpose::Notification); }
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;

    // The player chosen at start-up. Until one is installed: a silent recorder.
    static AudioPlayer &current();
    // Takes no ownership; nullptr restores the silent recorder.
    static void setCurrent(AudioPlayer *player);

signals:
    void playingChanged(bool playing);
    // A started sound reached its end or failed while playing; not sent by stop().
    void finished();
};
