#pragma once
#include <string>
#include <vector>

// Helpers shared by the music and sound managers.

// True while the mixer has an open device; without one the game runs silent.
bool isAudioOpen();

namespace tinyxml2 {
class XMLDocument;
}

// Parses a music or sound list from the mounted archives, then mounts the archive that holds
// its files; either failing ends the game with the message naming the damaged file.
void readAudioList(tinyxml2::XMLDocument& file, const std::string& fileName, const char* archive);

// The whole file from the mounted archives; a missing file stops the program on
// "PHYSFS_exists(sFilename.c_str())".
std::vector<unsigned char> readArchiveBytes(const std::string& sFilename);

// A draw in 0..bound-1 from the audio's own random sequence. A track ends when the mixer says
// so, not on a game day, so its choices must not take numbers from the simulation's sequence.
unsigned audioRandom(unsigned bound);
