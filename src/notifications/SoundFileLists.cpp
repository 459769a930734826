#include "notifications/SoundFileLists.h"

#include "platform/SoundLibrary.h"

QStringList athanSoundFiles()
{
    return SoundLibrary().athanSoundFiles();
}

QStringList reminderSoundFiles()
{
    return SoundLibrary().reminderSoundFiles();
}
