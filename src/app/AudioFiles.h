#pragma once
#include <string>
#include <vector>

// Helpers shared by the music and sound managers.

// True while the mixer has an open device; without one the game runs silent.
bool isAudioOpen();

// Mounts a resource archive after the others; stops on the assertion text when it is missing.
void mountAudioArchive(const char* archive, const char* assertion);

// The whole file from the mounted archives; a missing file stops the program on
// "PHYSFS_exists(sFilename.c_str())".
std::vector<unsigned char> readArchiveBytes(const std::string& sFilename);
