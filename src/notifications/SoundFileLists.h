#pragma once

#include <QStringList>

// The sounds of the application's sound folder, by file name with extension, sorted by
// plain text order ("10Alarm clock.m4a" before "1_Athan Makkah.m4a"). Athan sounds have
// "_" in their name, reminder sounds none; "vibration.m4a" belongs to neither list.
// Each call lists the folder again; a folder that cannot be listed gives an empty list
// and one printed line.
QStringList athanSoundFiles();
QStringList reminderSoundFiles();
