#pragma once

#include <QString>
#include <QStringList>

// The sounds that ship with the application: plain files at the top level of one
// folder (resources/sounds/ by default). A sound is named everywhere by its file
// name with its extension ("1_Athan Makkah.m4a"); athan sounds have "_" in the name,
// reminder sounds have none, "vibration.m4a" is neither.
class SoundLibrary
{
public:
    // What a sound is played for: it decides the sound that stands in for a lost one.
    enum class Purpose {
        Notification,  // neither an athan nor a reminder: the notice, the compass, an unknown row
        Athan,
        Reminder,
    };

    explicit SoundLibrary(const QString &folder = bundleFolder());

    // <resources>/sounds of the source tree the application was built from.
    static QString bundleFolder();

    // The platform's "default notification sound".
    static QString defaultSoundName() { return QStringLiteral("10Alarm clock.m4a"); }
    static QString defaultAthanName() { return QStringLiteral("1_Athan Makkah.m4a"); }
    static QString defaultReminderName() { return QStringLiteral("10Alarm clock.m4a"); }
    static QString vibrationName() { return QStringLiteral("vibration.m4a"); }

    // The sound that stands in for `lost` (none, not a plain file name, or not in the
    // folder), the one rule of every place that stores, delivers or plays a sound: the
    // default athan for an athan, the default reminder sound for a reminder, the default
    // notification sound otherwise. A lost vibration sound gives the default notification
    // sound whatever it was for: a prayer set to vibrate never sounds an athan.
    static QString fallbackFor(const QString &lost, Purpose purpose);

    // True for a bare file name that cannot leave the folder: not empty, no "/",
    // no "\", no "..", no NUL.
    static bool isPlainFileName(const QString &name);

    // Whether `name` is a plain file name of a file in the folder.
    bool has(const QString &name) const;
    // The sound to arm for a chosen name: the name itself, or the fallback for `purpose`
    // when the choice is lost (empty), is not a plain file name, or names no file of the
    // folder while the fallback does. A stored choice never keeps its notification from
    // being armed.
    QString chosenOr(const QString &name, Purpose purpose) const;

    struct Resolved
    {
        QString fileName;   // the sound that will be played
        QString path;       // its absolute path; empty when not even the default exists
        bool isFallback = false;  // the default stands in for the name asked for
    };

    // Resolves a sound name to a file of the folder. An empty or unsafe name, or a name
    // with no such file, gives the fallback for `purpose` (the default notification sound
    // when even that is missing); the unsafe and missing cases print one line.
    Resolved resolve(const QString &name, Purpose purpose = Purpose::Notification) const;

    // Sorted listings of the folder's ".m4a" files (exact, case-sensitive extension;
    // not recursive). Order is by Unicode scalar value, so "10Alarm clock.m4a" comes
    // before "1_Athan Makkah.m4a". A folder that cannot be listed prints
    // "Error reading contents of directory: <reason>" and gives an empty list.
    QStringList athanSoundFiles() const;     // names with "_", without "vibration"
    QStringList reminderSoundFiles() const;  // names without "_", without "vibration"

    QString folder() const { return m_folder; }

private:
    QStringList m4aFiles() const;

    QString m_folder;
};
