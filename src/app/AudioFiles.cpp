/*
 * Reads audio lists and whole files through PhysFS, tells whether SDL_mixer has a device, and
 * draws the audio's random numbers.
 */
#include "app/AudioFiles.h"

#include "util/Checks.h"
#include "util/FileHelpers.h"

#include <SDL_mixer.h>
#include <physfs.h>
#include <tinyxml2.h>

#include <random>

// Mix_QuerySpec returns how many times the device was opened, so zero means closed; the three
// outputs are ignored.
bool isAudioOpen() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

// The buffer can go before the result is checked, because tinyxml2 parses its own copy of the
// text.
void readAudioList(tinyxml2::XMLDocument& file, const std::string& fileName, const char* archive) {
    const DataFileScope dataFileScope0(fileName);
    char* myBuf = readPhysfsFile(fileName);
    const tinyxml2::XMLError parsed = file.Parse(myBuf);
    delete[] myBuf;
    FATAL_CHECK(parsed == tinyxml2::XML_SUCCESS, "file.Parse(myBuf) == XML_SUCCESS");
    mountShippedArchive(archive);
}

// An empty file gives an empty vector; an unknown length (-1) or a short read stops, after the
// handle is closed.
std::vector<unsigned char> readArchiveBytes(const std::string& sFilename) {
    FATAL_CHECK(PHYSFS_exists(sFilename.c_str()), "PHYSFS_exists(sFilename.c_str())");
    PHYSFS_File* file = PHYSFS_openRead(sFilename.c_str());
    FATAL_CHECK(file != nullptr, "PHYSFS_openRead(sFilename.c_str()) != nullptr");
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    std::vector<unsigned char> bytes(length > 0 ? size_t(length) : 0);
    const PHYSFS_sint64 read = bytes.empty() ? 0 : PHYSFS_readBytes(file, bytes.data(), bytes.size());
    PHYSFS_close(file);
    if (length < 0 || read != length) stopOnUnreadableArchiveFile(sFilename);
    return bytes;
}

// The fixed seed repeats the same draws each run; a bound of 0 returns 0 without advancing the
// sequence.
unsigned audioRandom(unsigned bound) {
    static std::minstd_rand engine(20u);
    return bound == 0 ? 0u : unsigned(engine() % bound);
}
