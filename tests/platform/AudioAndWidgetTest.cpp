#include "CapturedLog.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/LinuxAudioPlayer.h"
#include "platform/SoundLibrary.h"
#include "TuvalekTest.h"
#include "Waits.h"
#include "platform/WidgetCenter.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QMediaPlayer>

TEST(FakeAudioPlayerTest, RecordsRequestsAndResolvedSounds)
{
    FakeAudioPlayer player;
    int playingChanges = 0;
    int finished = 0;
    QObject::connect(&player, &AudioPlayer::playingChanged, [&] { ++playingChanges; });
    QObject::connect(&player, &AudioPlayer::finished, [&] { ++finished; });

    EXPECT_TRUE(player.play(QStringLiteral("11Soft bell.m4a")));
    EXPECT_TRUE(player.isPlaying());
    captureLog();
    EXPECT_TRUE(player.play(QStringLiteral("missing.m4a")));
    capturedLog();
    player.finish();
    EXPECT_FALSE(player.isPlaying());
    player.play(QStringLiteral("12Birds.m4a"));
    player.stop();

    EXPECT_EQ(player.requested(), (QStringList{"11Soft bell.m4a", "missing.m4a", "12Birds.m4a"}));
    EXPECT_EQ(player.played(), (QStringList{"11Soft bell.m4a", SoundLibrary::defaultSoundName(), "12Birds.m4a"}));
    EXPECT_EQ(finished, 1);  // stop() is not an end
    EXPECT_EQ(playingChanges, 4);
}

TEST(AudioPlayerTest, CurrentIsASilentRecorderUntilOneIsInstalled)
{
    EXPECT_NE(dynamic_cast<FakeAudioPlayer *>(&AudioPlayer::current()), nullptr);
    FakeAudioPlayer mine;
    AudioPlayer::setCurrent(&mine);
    EXPECT_EQ(&AudioPlayer::current(), &mine);
    AudioPlayer::setCurrent(nullptr);
    EXPECT_NE(&AudioPlayer::current(), &mine);
}

// Test machines have no sound card: the player must say so and start nothing.
TEST(LinuxAudioPlayerTest, WithoutAnOutputDeviceNothingStarts)
{
    LinuxAudioPlayer player;
    if (!QMediaDevices::audioOutputs().isEmpty())
        GTEST_SKIP() << "this machine has an audio output device";
    captureLog();
    EXPECT_FALSE(player.play(SoundLibrary::defaultAthanName()));
    const std::string printed = capturedLog();
    EXPECT_EQ(printed, "No audio output device; 1_Athan Makkah.m4a is not played.\n");
    EXPECT_FALSE(player.isPlaying());
    player.stop();
}

// The shipped sounds decode with the installed multimedia backend (a missing AAC
// decoder shows here, not at the first athan) and have the lengths they are made for.
TEST(LinuxAudioPlayerTest, ShippedSoundsLoadWithTheirLengths)
{
    LinuxAudioPlayer::selectGStreamerBackend();
    // GStreamer's complaints about the missing sound server are expected here.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia.player.warning=false"));
    struct Case
    {
        QString name;
        qint64 minMsecs;
        qint64 maxMsecs;
    } cases[] = {
        {"1_Athan Makkah.m4a", 20000, 40000},
        {"2_Athan Madinah.m4a", 20000, 40000},
        {"3_Athan Al-Aqsa.m4a", 20000, 40000},
        {"10Alarm clock.m4a", 2000, 5000},
        {"11Soft bell.m4a", 2000, 5000},
        {"12Birds.m4a", 2000, 5000},
        {"vibration.m4a", 1500, 3000},
        {"detector_Sound_Effect.mp3", 100, 1500},
    };
    const SoundLibrary bundle;
    for (const Case &c : cases) {
        // Without an output the audio stream has nowhere to go and GStreamer stops.
        QAudioOutput output;
        QMediaPlayer player;
        player.setAudioOutput(&output);
        QString error;
        QObject::connect(&player, &QMediaPlayer::errorOccurred,
                         [&](QMediaPlayer::Error, const QString &message) { error = message; });
        player.setSource(QUrl::fromLocalFile(bundle.resolve(c.name).path));
        Waits::until([&] { return player.duration() > 0 || player.mediaStatus() == QMediaPlayer::InvalidMedia; }, 20000,
                     &player, &QMediaPlayer::durationChanged);
        EXPECT_NE(player.mediaStatus(), QMediaPlayer::InvalidMedia) << c.name.toStdString() << ": " << error.toStdString();
        EXPECT_GE(player.duration(), c.minMsecs) << c.name.toStdString();
        EXPECT_LE(player.duration(), c.maxMsecs) << c.name.toStdString();
    }
}

TEST(WidgetCenterTest, LinuxCentreCountsRequestsAndKeepsRecentKinds)
{
    LinuxWidgetCenter center;
    captureLog();
    center.reloadAllTimelines();
    for (int i = 0; i < LinuxWidgetCenter::KeptKinds + 3; ++i)
        center.reloadTimelines(i == LinuxWidgetCenter::KeptKinds + 2 ? WidgetCenter::widgetKind()
                                                                      : QStringLiteral("k%1").arg(i));
    EXPECT_EQ(capturedLog(), "");
    EXPECT_EQ(center.reloadAllCount(), 1);
    EXPECT_EQ(center.reloadKindCount(), LinuxWidgetCenter::KeptKinds + 3);
    EXPECT_EQ(center.lastKinds().size(), LinuxWidgetCenter::KeptKinds);
    EXPECT_EQ(center.lastKinds().first(), QStringLiteral("k3"));
    EXPECT_EQ(center.lastKinds().last(), QStringLiteral("TuvalekWidgets"));
}

TEST(WidgetCenterTest, FakeIsInstalledAndRestored)
{
    FakeWidgetCenter fake;
    WidgetCenter::setCurrent(&fake);
    WidgetCenter::current().reloadAllTimelines();
    WidgetCenter::current().reloadTimelines(WidgetCenter::widgetKind());
    EXPECT_EQ(fake.reloadAllCount(), 1);
    EXPECT_EQ(fake.reloadedKinds(), QStringList{"TuvalekWidgets"});
    WidgetCenter::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<LinuxWidgetCenter *>(&WidgetCenter::current()), nullptr);
}
