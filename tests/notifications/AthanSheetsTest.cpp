/*
 * Tests the view models behind the athan sound sheets against a settings store, a fake audio
 * player and a fake notification center. Rows write a mode and its icon under two keys. The picker
 * plays a file, marks it on a tap and writes it under the key of the prayer whose name was stored
 * beforehand. Both then set save_alarm_state to 1 and emit rearmRequested, leaving armed
 * notifications alone. HomeRefreshService answers that signal with one delayed save, after which
 * the flag is 0 and requests are pending.
 */
#include "CapturedLog.h"
#include "EngineTestPlaces.h"
#include "Settle.h"
#include "TuvalekTest.h"

#include "notifications/ChooseAthanViewModel.h"
#include "notifications/LabelSoundONViewModel.h"
#include "notifications/PrayerSoundModeRowViewModel.h"
#include "notifications/VolumeSettingsModel.h"
#include "coordinators/HomeRefreshService.h"
#include "platform/FakeAudioPlayer.h"
#include "platform/FakeNotificationCenter.h"

#include <QSignalSpy>

namespace {

// Installs the two fakes as the current notification center and audio player for the length of one
// test. GoogleTest builds a new fixture object for each test, so counters such as removeAllCount()
// and stopCount() do not carry over from one test to the next.
class AthanSheetsTest : public TuvalekTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes up first and comes down last, so the fakes are current only while
        // it is set up.
        TuvalekTest::SetUp();
        NotificationCenter::setCurrent(&m_center);
        AudioPlayer::setCurrent(&m_player);
    }
    void TearDown() override
    {
        // The current pointers refer to members of this object, which is destroyed after TearDown.
        // Left in place, they would dangle into the next test.
        AudioPlayer::setCurrent(nullptr);
        NotificationCenter::setCurrent(nullptr);
        TuvalekTest::TearDown();
    }
    // Puts one request in the center, so that a later check of removeAllCount() == 0 is made while
    // there is something to lose. Events are processed before returning, so work queued by the add
    // is not still waiting when the caller acts.
    void armOneRequest()
    {
        NotificationRequest request;
        request.identifier = NotificationCenter::newIdentifier();
        request.title = QStringLiteral("Asr");
        request.trigger = {2026, 12, 1, 15, 0};
        m_center.add(request);
        processEvents();
    }

    FakeNotificationCenter m_center;
    FakeAudioPlayer m_player;
};

TEST_F(AthanSheetsTest, ModeToIconAndSoundTitle)
{
    // Mode names match by exact case: "ON" has an icon, while "on" and the empty string give an
    // empty one.
    const struct { const char *mode; const char *icon; } icons[] = {
        {"ON", "volume_up_2"}, {"VIBRATION", "vibration_up"}, {"OFF", "volume_off_1"}, {"on", ""}, {"", ""},
    };
    for (const auto &c : icons)
        EXPECT_EQ(PrayerSoundModeRowViewModel::iconForMode(QString::fromLatin1(c.mode)), QString::fromLatin1(c.icon)) << c.mode;

    // The title is the file name less its first two characters and its four-character extension,
    // however many digits lead it. So "1_ab.m4a" gives "ab", but "12_Long.m4a" loses only "12" and
    // keeps the underscore.
    const struct { const char *file; const char *title; } titles[] = {
        {"1_Athan Makkah.m4a", "Athan Makkah"}, {"12_Long.m4a", "_Long"}, {"1_.m4a", ""}, {"", ""}, {"1_ab.m4a", "ab"},
    };
    for (const auto &c : titles)
        EXPECT_EQ(PrayerSoundModeRowViewModel::soundTitle(QString::fromLatin1(c.file)), QString::fromLatin1(c.title)) << c.file;
}

TEST_F(AthanSheetsTest, RowShowsItsModeButtonsAndSoundLine)
{
    // The chosen mode's button has opacity 1.0 and the others 0.5; with an empty mode all three
    // stay at 0.5. The on button depends on the prayer, as Sunrise has none, whereas the sound
    // line depends on the mode and shows for "ON".
    struct Case { const char *prayer; const char *mode; bool on; const char *onImage; const char *vibImage;
                  double onOp, vibOp, offOp; bool line; };
    const Case cases[] = {
        {"Fajr", "ON", true, "volume_up_2", "vibration_off", 1.0, 0.5, 0.5, true},
        {"Sunrise", "VIBRATION", false, "volume_up_1", "vibration_up", 0.5, 1.0, 0.5, false},
        {"Asr", "OFF", true, "volume_up_1", "vibration_off", 0.5, 0.5, 1.0, false},
        {"Asr", "", true, "volume_up_1", "vibration_off", 0.5, 0.5, 0.5, false},
    };
    for (const Case &c : cases) {
        PrayerSoundModeRowViewModel row;
        row.setPrayerName(QString::fromLatin1(c.prayer));
        row.setModeVolume(QString::fromLatin1(c.mode));
        row.setValueAthan(QStringLiteral("1_Athan Makkah.m4a"));
        EXPECT_EQ(row.hasOnButton(), c.on) << c.prayer;
        EXPECT_EQ(row.onImage(), QString::fromLatin1(c.onImage));
        EXPECT_EQ(row.vibrationImage(), QString::fromLatin1(c.vibImage));
        EXPECT_EQ(row.onOpacity(), c.onOp);
        EXPECT_EQ(row.vibrationOpacity(), c.vibOp);
        EXPECT_EQ(row.offOpacity(), c.offOp);
        EXPECT_EQ(row.showsSoundLine(), c.line);
        // The caption is the same in every case, including those where the sound line is hidden:
        // it follows the athan file and not the mode.
        EXPECT_EQ(row.soundCaption(), QStringLiteral("Tuvalek Athan - Athan Makkah"));
    }
}

TEST_F(AthanSheetsTest, ChoosingAModeWritesBothKeysAndRearmsSoon)
{
    kMakkah.store(store());
    // The store lasts through the loop, so the second "ON" chooses the mode that is already
    // stored. It must still signal and set the flag like a real change.
    const struct { const char *mode; const char *icon; } cases[] = {
        {"OFF", "volume_off_1"}, {"VIBRATION", "vibration_up"}, {"ON", "volume_up_2"}, {"ON", "volume_up_2"},
    };
    for (const auto &c : cases) {
        armOneRequest();
        // Reset in each round; otherwise the 1 left by the previous round would satisfy the check
        // below even if selectMode did not write it.
        store().setInt(QStringLiteral("save_alarm_state"), 0);
        PrayerSoundModeRowViewModel row;
        QSignalSpy rearm(&row, &PrayerSoundModeRowViewModel::rearmRequested);
        row.setKeyMode(QStringLiteral("dhuhr_mode_volume"));
        row.setKeyImage(QStringLiteral("image_volume_dhuhr"));
        row.selectMode(QString::fromLatin1(c.mode));
        // No events are processed after selectMode, so the signal has to be emitted before that
        // call returns.
        EXPECT_EQ(rearm.count(), 1);
        EXPECT_EQ(store().stringValue(QStringLiteral("dhuhr_mode_volume")), QString::fromLatin1(c.mode));
        EXPECT_EQ(store().stringValue(QStringLiteral("image_volume_dhuhr")), QString::fromLatin1(c.icon));
        // What is armed stays armed until the save replaces it.
        EXPECT_EQ(m_center.removeAllCount(), 0);
        EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), 1);
    }
}

TEST_F(AthanSheetsTest, UnknownModeOrForeignKeyWritesNothing)
{
    // Each case spoils one input: the mode, the mode key, then the image key. The last one shows
    // that the write is all or nothing, since a valid mode with a valid mode key is still not
    // stored when the image key is empty.
    const struct { const char *mode; const char *keyMode; const char *keyImage; } cases[] = {
        {"LOUD", "fajr_mode_volume", "image_volume_fajr"},
        {"ON", "language_index", "image_volume_fajr"},
        {"ON", "fajr_mode_volume", ""},
    };
    for (const auto &c : cases) {
        PrayerSoundModeRowViewModel row;
        row.setKeyMode(QString::fromLatin1(c.keyMode));
        row.setKeyImage(QString::fromLatin1(c.keyImage));
        row.selectMode(QString::fromLatin1(c.mode));
        // The check is for absence, not for an unchanged value, so none of these keys may be set
        // before the loop.
        EXPECT_FALSE(store().contains(QString::fromLatin1(c.keyMode))) << c.mode << c.keyMode;
        EXPECT_FALSE(store().contains(QStringLiteral("save_alarm_state")));
    }
}

// As the sheet wires its rows: each change asks the home refresh for the save, which
// runs once after a burst of changes and arms the days again.
TEST_F(AthanSheetsTest, BurstOfChangesGivesOneSaveThatArmsTheDaysAgain)
{
    kMakkah.store(store());
    HomeRefreshService service(nullptr);
    QSignalSpy saves(&service, &HomeRefreshService::weekSaved);
    for (const char *mode : {"OFF", "ON", "VIBRATION"}) {
        // Each row is destroyed at the end of its round, before the save runs. The pending save
        // therefore has to live in the service and read what the rows left in the store.
        PrayerSoundModeRowViewModel row;
        QObject::connect(&row, &PrayerSoundModeRowViewModel::rearmRequested, &service, &HomeRefreshService::requestRefresh);
        row.setKeyMode(QStringLiteral("asr_mode_volume"));
        row.setKeyImage(QStringLiteral("image_volume_asr"));
        row.selectMode(QString::fromLatin1(mode));
    }
    // Still zero because the event loop has not run: a request schedules the save and does not
    // perform it directly.
    EXPECT_EQ(saves.count(), 0);
    EXPECT_TRUE(service.isSaveScheduled());
    EXPECT_TRUE(saves.wait(HomeRefreshService::kSaveDelayMs + Settle::kMsecs));
    // wait() returns at the first signal, so another round of events gives a surplus save the
    // chance to show before the count is fixed at one.
    processEvents();
    EXPECT_EQ(saves.count(), 1);
    // The three selectMode calls left this flag at 1; the finished save puts it back to 0.
    EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), 0);
    // This test arms nothing itself, so whatever is pending was armed by the save.
    EXPECT_FALSE(m_center.pendingRequests().isEmpty());
    EXPECT_FALSE(service.isSaveScheduled());
}

TEST_F(AthanSheetsTest, SheetRowsFollowTheStoredModesAndSounds)
{
    store().setString(QStringLiteral("fajr_mode_volume"), QStringLiteral("ON"));
    store().setString(QStringLiteral("choose_athan_jumuha"), QStringLiteral("2_Other.m4a"));
    VolumeSettingsModel model;
    // The checks below use fixed row numbers up to 6, so a different row count ends the test here.
    ASSERT_EQ(model.rowCount(), 7);
    // Names, mode keys and image keys are parallel arrays in row order, with Jumu'ah at 5 and
    // Sunrise last at 6. The stored spelling differs between keys: "jumuah" in the mode and image
    // keys, "jumuha" in the sound key.
    const char *names[] = {"Fajr", "Dhuhr", "Asr", "Maghrib", "Ishaa", "Jumu'ah", "Sunrise"};
    const char *modes[] = {"fajr_mode_volume", "dhuhr_mode_volume", "asr_mode_volume", "maghrib_mode_volume",
                           "ishaa_mode_volume", "jumuah_mode_volume", "sunrise_mode_volume"};
    const char *images[] = {"image_volume_fajr", "image_volume_dhuhr", "image_volume_asr", "image_volume_maghrib",
                            "image_volume_ishaa", "image_volume_jumuah", "image_volume_sunrise"};
    for (int i = 0; i < 7; ++i) {
        const QModelIndex index = model.index(i);
        EXPECT_EQ(model.data(index, VolumeSettingsModel::PrayerNameRole).toString(), QString::fromUtf8(names[i]));
        EXPECT_EQ(model.data(index, VolumeSettingsModel::KeyModeRole).toString(), QString::fromLatin1(modes[i]));
        EXPECT_EQ(model.data(index, VolumeSettingsModel::KeyImageRole).toString(), QString::fromLatin1(images[i]));
    }
    EXPECT_EQ(model.data(model.index(0), VolumeSettingsModel::ModeVolumeRole).toString(), QStringLiteral("ON"));
    EXPECT_EQ(model.data(model.index(5), VolumeSettingsModel::ValueAthanRole).toString(), QStringLiteral("2_Other.m4a"));
    // Sunrise has no sound of its own, so its row gives an empty value.
    EXPECT_EQ(model.data(model.index(6), VolumeSettingsModel::ValueAthanRole).toString(), QString());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    store().setString(QStringLiteral("fajr_mode_volume"), QStringLiteral("OFF"));
    processEvents();
    // At least one, because the test does not fix how many notifications a single store change may
    // cause.
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(model.data(model.index(0), VolumeSettingsModel::ModeVolumeRole).toString(), QStringLiteral("OFF"));
}

TEST_F(AthanSheetsTest, PrayerNameSelectsItsSoundKey)
{
    // Jumu'ah is also the fallback: a name that matches no other prayer exactly gets its key. That
    // holds for the empty string and for "fajr", which differs from "Fajr" only in case.
    const struct { const char *name; const char *key; } cases[] = {
        {"Fajr", "choose_athan_fajr"}, {"Dhuhr", "choose_athan_dhuhr"}, {"Asr", "choose_athan_asr"},
        {"Maghrib", "choose_athan_maghrib"}, {"Ishaa", "choose_athan_ishaa"}, {"Jumu'ah", "choose_athan_jumuha"},
        {"", "choose_athan_jumuha"}, {"fajr", "choose_athan_jumuha"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ChooseAthanViewModel::athanKeyFor(QString::fromUtf8(c.name)), QString::fromLatin1(c.key)) << c.name;

    // The sound line hands the prayer over through the store: select() writes the name under the
    // key from which the picker learns whose sound it edits.
    LabelSoundONViewModel line;
    line.setProperty("prayerNameSelected", QStringLiteral("Asr"));
    line.select();
    EXPECT_EQ(store().stringValue(QStringLiteral("save_prayer_name_selected")), QStringLiteral("Asr"));
}

TEST_F(AthanSheetsTest, PickerPlaysMarksAndSaves)
{
    kMakkah.store(store());
    store().setString(QStringLiteral("save_prayer_name_selected"), QStringLiteral("Maghrib"));
    store().setString(QStringLiteral("choose_athan_maghrib"), QStringLiteral("1_Athan Makkah.m4a"));
    ChooseAthanViewModel picker;
    // Two sounds are needed, because the test goes on to tap one that differs from the stored
    // choice.
    ASSERT_GE(picker.rowCount(), 2) << "the shipped athan sounds";
    EXPECT_FALSE(picker.files().contains(QStringLiteral("vibration.m4a")));

    picker.appear();
    EXPECT_EQ(m_player.requested().value(0), QStringLiteral("1_Athan Makkah.m4a"));
    EXPECT_EQ(picker.selectedAthan(), QStringLiteral("1_Athan Makkah.m4a"));
    EXPECT_TRUE(picker.showingIconPlayer());

    const QString other = picker.files().at(1) == QStringLiteral("1_Athan Makkah.m4a") ? picker.files().at(0)
                                                                                       : picker.files().at(1);
    // Counted after appear(), so the check below measures the tap alone: it stops the running
    // sound once before the next one starts.
    const int stops = m_player.stopCount();
    picker.tapRow(other);
    EXPECT_EQ(m_player.stopCount(), stops + 1);
    EXPECT_EQ(m_player.requested().last(), other);
    // The player is asked for the new sound within the tap, while the selection is read only after
    // queued events have run.
    processEvents();
    EXPECT_EQ(picker.selectedAthan(), other);
    // Rows and files() share one order, so an index in the list is also the model row.
    const int row = int(picker.files().indexOf(other));
    EXPECT_TRUE(picker.data(picker.index(row), ChooseAthanViewModel::SelectedRole).toBool());

    armOneRequest();
    QSignalSpy rearm(&picker, &ChooseAthanViewModel::rearmRequested);
    EXPECT_TRUE(picker.save());
    EXPECT_EQ(rearm.count(), 1);
    EXPECT_EQ(store().stringValue(QStringLiteral("choose_athan_maghrib")), other);
    EXPECT_EQ(m_center.removeAllCount(), 0);  // the save replaces what is armed
    EXPECT_EQ(store().intValue(QStringLiteral("save_alarm_state")), 1);

    picker.disappear();
    EXPECT_FALSE(m_player.isPlaying());
    EXPECT_FALSE(picker.showingIconPlayer());
}

// A choice that names no sound of the application (a file that does not ship, a path) is
// heard in the picker as the default athan, the one its notification is armed with.
TEST_F(AthanSheetsTest, PickerPlaysTheDefaultAthanForALostChoice)
{
    store().setString(QStringLiteral("save_prayer_name_selected"), QStringLiteral("Dhuhr"));
    // One is a plain file name and the other a path; both must end at the same default.
    for (const QString &lost : {QStringLiteral("7_Athan Istanbul.m4a"), QStringLiteral("../sounds/2_Athan Madinah.m4a")}) {
        SCOPED_TRACE(lost.toStdString());
        store().setString(QStringLiteral("choose_athan_dhuhr"), lost);
        m_player.clear();
        captureLog();
        ChooseAthanViewModel picker;
        picker.appear();
        capturedLog();
        // Comparing the whole list also shows that the lost name itself was not played first. The
        // record is cleared in each round, so it holds this picker's sounds only.
        EXPECT_EQ(m_player.played(), QStringList{QStringLiteral("1_Athan Makkah.m4a")});
        picker.disappear();
    }
}

TEST_F(AthanSheetsTest, SaveBeforeAnyTapKeepsTheSoundAndCloseChangesNothing)
{
    store().setString(QStringLiteral("save_prayer_name_selected"), QStringLiteral("Jumu'ah"));
    store().setString(QStringLiteral("choose_athan_jumuha"), QStringLiteral("1_Athan Makkah.m4a"));
    {
        ChooseAthanViewModel picker;
        QSignalSpy rearm(&picker, &ChooseAthanViewModel::rearmRequested);
        picker.appear();
        // Without a tap there is nothing to save: save() returns false, emits no signal and leaves
        // save_alarm_state unwritten.
        EXPECT_FALSE(picker.save());
        EXPECT_EQ(rearm.count(), 0);
        picker.disappear();
    }
    EXPECT_EQ(store().stringValue(QStringLiteral("choose_athan_jumuha")), QStringLiteral("1_Athan Makkah.m4a"));
    EXPECT_FALSE(store().contains(QStringLiteral("save_alarm_state")));
    {
        // Closed after a tap: nothing stored, the sound stops.
        ChooseAthanViewModel picker;
        picker.appear();
        picker.tapRow(picker.files().last());
        picker.disappear();
        EXPECT_FALSE(m_player.isPlaying());
    }
    EXPECT_EQ(store().stringValue(QStringLiteral("choose_athan_jumuha")), QStringLiteral("1_Athan Makkah.m4a"));
    // A name that is no sound of the list is ignored.
    ChooseAthanViewModel picker;
    // The tap leaves no selection behind, so the save that follows has nothing to write and the
    // stored file stays.
    picker.tapRow(QStringLiteral("../settings.sqlite"));
    picker.save();
    EXPECT_EQ(store().stringValue(QStringLiteral("choose_athan_jumuha")), QStringLiteral("1_Athan Makkah.m4a"));
}

} // namespace
