#pragma once

#include <QObject>
#include <QString>

// Plays one sound of the application's sound folder at a time (athan, reminder,
// vibration and compass sounds). A sound is named by its plain file name; anything
// else, or a file that is not there, plays the default sound (see SoundLibrary).
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayer(QObject *parent = nullptr) : QObject(parent) {}

    // Stops what is playing and starts `soundName`. Returns false when nothing could
    // be started (no audio output, no file); that is printed, not an error.
    virtual bool play(const QString &soundName) = 0;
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
