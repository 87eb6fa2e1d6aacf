#include "app/AudioFiles.h"

#include "util/Checks.h"

#include <SDL_mixer.h>
#include <physfs.h>

bool isAudioOpen() {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0;
}

void mountAudioArchive(const char* archive, const char* assertion) {
    FATAL_CHECK(PHYSFS_mount(archive, nullptr, 1) != 0, assertion);
}

std::vector<unsigned char> readArchiveBytes(const std::string& sFilename) {
    FATAL_CHECK(PHYSFS_exists(sFilename.c_str()), "PHYSFS_exists(sFilename.c_str())");
    PHYSFS_File* file = PHYSFS_openRead(sFilename.c_str());
    FATAL_CHECK(file != nullptr, "PHYSFS_openRead(sFilename.c_str()) != nullptr");
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    std::vector<unsigned char> bytes(length > 0 ? size_t(length) : 0);
    const PHYSFS_sint64 read = bytes.empty() ? 0 : PHYSFS_readBytes(file, bytes.data(), bytes.size());
    PHYSFS_close(file);
    FATAL_CHECK(length >= 0 && read == length, "PHYSFS_readBytes(file, buffer, length) == length");
    return bytes;
}
