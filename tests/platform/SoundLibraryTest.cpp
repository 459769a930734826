/*
 * Checks how a sound name becomes a file to play and how a folder's files are sorted into athan
 * and reminder sounds. Most tests build a temporary folder of one-byte files, point a SoundLibrary
 * at its path, and compare the names, paths and lists it returns. What the library prints is
 * gathered between captureLog() and capturedLog(), so the call under test has to stand between the
 * two. The last test uses the sounds that ship with the application instead.
 */
#include "CapturedLog.h"
#include "platform/SoundLibrary.h"
#include "TuvalekTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The one byte is enough because the library is asked for names and paths here and nothing is
// played. A failed ASSERT_TRUE returns from this function only, so the calling test goes on,
// already marked as failed.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("x");
}

// A small sound folder made for the test.
class SoundFolder
{
public:
    explicit SoundFolder(const QStringList &files, const QStringList &folders = {})
    {
        // Folders are made before files, since opening a file for writing does not create its
        // parent folder.
        for (const QString &folder : folders)
            QDir(m_dir.path()).mkpath(folder);
        for (const QString &file : files)
            touch(m_dir.filePath(file));
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    // Deletes the folder when the object goes, so a SoundFolder has to outlive each use of the
    // library that reads it.
    QTemporaryDir m_dir;
};

} // namespace

TEST(SoundLibraryTest, ResolvesOnlyPlainNamesOfExistingFiles)
{
    const SoundFolder folder({"10Alarm clock.m4a", "12Birds.m4a", "1_Athan Makkah.m4a", "a..b.m4a"}, {"sub"});
    // This file exists, as a..b.m4a does, so their fallbacks below come from the form of the name
    // and not from a missing file.
    touch(folder.filePath("sub/inner.m4a"));
    const SoundLibrary library(folder.path());

    struct Case
    {
        QString name;
        QString played;
        bool fallback;
        // Apart from fallback because an empty name falls back without a word: no sound was
        // chosen, so none is lost.
        bool prints;
    } cases[] = {
        {"12Birds.m4a", "12Birds.m4a", false, false},
        {"1_Athan Makkah.m4a", "1_Athan Makkah.m4a", false, false},
        {"", "10Alarm clock.m4a", true, false},
        {"../x", "10Alarm clock.m4a", true, true},
        {"..", "10Alarm clock.m4a", true, true},
        {"a..b.m4a", "10Alarm clock.m4a", true, true},  // ".." anywhere is refused
        {"a/b", "10Alarm clock.m4a", true, true},
        {"sub/inner.m4a", "10Alarm clock.m4a", true, true},
        {"a\\b", "10Alarm clock.m4a", true, true},
        {"/etc/passwd", "10Alarm clock.m4a", true, true},
        {"Unknown.m4a", "10Alarm clock.m4a", true, true},
        {"12birds.m4a", "10Alarm clock.m4a", true, true},  // names are case-sensitive
        {"sub", "10Alarm clock.m4a", true, true},           // a folder is no sound
    };
    for (const Case &c : cases) {
        captureLog();
        const SoundLibrary::Resolved resolved = library.resolve(c.name);
        const std::string printed = capturedLog();
        EXPECT_EQ(resolved.fileName, c.played) << c.name.toStdString();
        EXPECT_EQ(resolved.isFallback, c.fallback) << c.name.toStdString();
        // The path has to be that of the file really played: for "../x" it ends in "10Alarm
        // clock.m4a", with nothing of the refused name in it.
        EXPECT_EQ(resolved.path, QFileInfo(folder.filePath(c.played)).absoluteFilePath()) << c.name.toStdString();
        EXPECT_EQ(!printed.empty(), c.prints) << c.name.toStdString() << ": " << printed;
    }
}

// A lost sound is stood in for by the default of what it is played for, the same whether
// it is resolved to play it or chosen to arm it; a lost vibration sound never becomes an
// athan. A stand-in that is missing too gives the default notification sound, and the
// line names what plays.
TEST(SoundLibraryTest, LostSoundGivesTheDefaultOfWhatItIsPlayedFor)
{
    using Purpose = SoundLibrary::Purpose;
    // There is no vibration.m4a here, so that name counts as lost in the cases below even though
    // it is asked for as an athan.
    const SoundFolder folder({"10Alarm clock.m4a", "12Birds.m4a", "1_Athan Makkah.m4a", "2_Athan Madinah.m4a"});
    const SoundLibrary library(folder.path());
    const struct
    {
        QString name;
        Purpose purpose;
        QString played;
    } cases[] = {
        {"", Purpose::Athan, "1_Athan Makkah.m4a"},
        {"7_Athan Istanbul.m4a", Purpose::Athan, "1_Athan Makkah.m4a"},
        {"../sounds/2_Athan Madinah.m4a", Purpose::Athan, "1_Athan Makkah.m4a"},
        {"/usr/share/sounds/athan.m4a", Purpose::Athan, "1_Athan Makkah.m4a"},
        {"vibration.m4a", Purpose::Athan, "10Alarm clock.m4a"},
        {"2_Athan Madinah.m4a", Purpose::Athan, "2_Athan Madinah.m4a"},
        {"", Purpose::Reminder, "10Alarm clock.m4a"},
        {"13Drum.m4a", Purpose::Reminder, "10Alarm clock.m4a"},
        {"12Birds.m4a", Purpose::Reminder, "12Birds.m4a"},
        {"7_Athan Istanbul.m4a", Purpose::Notification, "10Alarm clock.m4a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 for %2").arg(c.name).arg(int(c.purpose)).toStdString());
        captureLog();
        EXPECT_EQ(library.resolve(c.name, c.purpose).fileName, c.played);
        EXPECT_EQ(library.chosenOr(c.name, c.purpose), c.played);
        // Takes the captured lines and drops them; these cases compare only names.
        capturedLog();
    }

    const SoundFolder withoutAthan({"10Alarm clock.m4a"});
    captureLog();
    const SoundLibrary::Resolved resolved = SoundLibrary(withoutAthan.path()).resolve("7_Athan Istanbul.m4a", Purpose::Athan);
    const std::string printed = capturedLog();
    EXPECT_EQ(resolved.fileName, QStringLiteral("10Alarm clock.m4a"));
    EXPECT_TRUE(resolved.isFallback);
    EXPECT_NE(printed.find("\"1_Athan Makkah.m4a\" is missing"), std::string::npos) << printed;
    EXPECT_NE(printed.find("playing \"10Alarm clock.m4a\" in its place"), std::string::npos) << printed;
}

TEST(SoundLibraryTest, MissingDefaultGivesNoPath)
{
    // 12Birds.m4a is there but is not picked as a substitute. With the default missing as well,
    // the path is empty while isFallback is still true, so a caller has to look at the path before
    // playing.
    const SoundFolder folder({"12Birds.m4a"});
    captureLog();
    const auto resolved = SoundLibrary(folder.path()).resolve(QStringLiteral("gone.m4a"));
    capturedLog();
    EXPECT_TRUE(resolved.path.isEmpty());
    EXPECT_TRUE(resolved.isFallback);
}

TEST(SoundLibraryTest, ListsSplitAthanAndReminderSoundsInScalarOrder)
{
    struct Case
    {
        QStringList files;
        QStringList athan;
        QStringList reminders;
    } cases[] = {
        {{"1_Athan Makkah.m4a", "2_Athan Madinah.m4a", "10Alarm clock.m4a", "vibration.m4a", "notes.txt"},
         {"1_Athan Makkah.m4a", "2_Athan Madinah.m4a"},
         {"10Alarm clock.m4a"}},
        // "10_" sorts before "1_": "0" (0x30) is below "_" (0x5F).
        {{"2_b.m4a", "1_a.m4a", "10_c.m4a"}, {"10_c.m4a", "1_a.m4a", "2_b.m4a"}, {}},
        // Blank < digits < upper case < "_" < lower case.
        {{"b.m4a", "B.m4a", "1.m4a", " x.m4a"}, {}, {" x.m4a", "1.m4a", "B.m4a", "b.m4a"}},
        // "vibration" anywhere keeps a name out of both lists; the test is case-sensitive.
        {{"vibration.m4a", "soft_vibration.m4a", "Vibration.m4a"}, {}, {"Vibration.m4a"}},
        // Only the exact lower-case extension counts.
        {{"a_b.M4A", "c.mp3", "d.m4a.txt", "e.m4a"}, {}, {"e.m4a"}},
        {{}, {}, {}},
    };
    for (const Case &c : cases) {
        // The folder nested_dir.m4a has an underscore and the right extension, so it would show up
        // among the athan sounds if folders were listed.
        const SoundFolder folder(c.files, {"nested_dir.m4a"});
        const SoundLibrary library(folder.path());
        EXPECT_EQ(library.athanSoundFiles(), c.athan) << c.files.join(", ").toStdString();
        EXPECT_EQ(library.reminderSoundFiles(), c.reminders) << c.files.join(", ").toStdString();
    }
}

TEST(SoundLibraryTest, UnreadableFolderPrintsAndListsNothing)
{
    const SoundLibrary library(QStringLiteral("/nonexistent/tuvalek/sounds"));
    captureLog();
    EXPECT_TRUE(library.athanSoundFiles().isEmpty());
    const std::string printed = capturedLog();
    // rfind with position 0 can match only at the very start, so this tests that the output begins
    // with the message.
    EXPECT_EQ(printed.rfind("Error reading contents of directory: ", 0), 0u) << printed;
}

TEST(SoundLibraryTest, ShippedSoundsFollowTheNamingConvention)
{
    const SoundLibrary bundle;
    EXPECT_EQ(bundle.athanSoundFiles(),
              (QStringList{"1_Athan Makkah.m4a", "2_Athan Madinah.m4a", "3_Athan Al-Aqsa.m4a"}));
    EXPECT_EQ(bundle.reminderSoundFiles(), (QStringList{"10Alarm clock.m4a", "11Soft bell.m4a", "12Birds.m4a"}));
    // The .mp3 is in neither list above, yet it has to resolve: the extension decides what is
    // listed, not what can be played.
    for (const QString &name : {SoundLibrary::defaultSoundName(), SoundLibrary::defaultAthanName(),
                                SoundLibrary::defaultReminderName(), SoundLibrary::vibrationName(),
                                QStringLiteral("detector_Sound_Effect.mp3")}) {
        const auto resolved = bundle.resolve(name);
        EXPECT_FALSE(resolved.isFallback) << name.toStdString();
        // A missing file has size 0 and a placeholder only a few bytes, so the limit catches both.
        EXPECT_GT(QFileInfo(resolved.path).size(), 1000) << name.toStdString();
    }
}
