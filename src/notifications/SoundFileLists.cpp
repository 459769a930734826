#include "SoundFileLists.h"

#include "SoundLibrary.h"

QStringList athanSoundFiles()
{
    return SoundLibrary().athanSoundFiles();
}

QStringList reminderSoundFiles()
{
    return SoundLibrary().reminderSoundFiles();
}
