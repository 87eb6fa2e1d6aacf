#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

// The whole file from the mounted archives, in a new array one byte longer than the file,
// the last byte 0; the caller deletes the array. A missing file stops the program.
char* readPhysfsFile(std::string name);

// Parses a file of the mounted archives into the document; a missing or malformed file
// stops the program on the parse assertion.
void parsePhysfsXml(tinyxml2::XMLDocument& document, const std::string& name);

// Files of the plain file system whose names end with the extension, searching the
// subfolders (names without a dot) in place. Symbolic links are not followed.
std::shared_ptr<std::vector<std::string>> listFilesWithExtension(std::string folder, std::string extension);

// Writes to a temporary file in the same folder, flushes it and renames it over the target,
// so that a crash mid-write never destroys the previous file. False on any failure, with
// the previous file untouched.
bool writeFileAtomically(const std::string& path, const std::string& content);
bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path);

// Reads a file of the player's folder whole. The file must be a regular file (not a link, a
// folder or a pipe, which could point outside the folder or block the game) of at most
// `limit` bytes; otherwise, or on a read error, false with the reason in `problem`.
bool readPlayerFile(const std::string& path, std::size_t limit, std::string& content, std::string& problem);

// Such a file parsed as XML; false with the reason when it cannot be read or parsed.
bool parsePlayerXml(tinyxml2::XMLDocument& document, const std::string& path, std::size_t limit, std::string& problem);

// At most the first `bytes` bytes of such a file, whatever its size.
bool readPlayerFileStart(const std::string& path, std::size_t bytes, std::string& content, std::string& problem);

// The largest player's files the game reads.
constexpr std::size_t kSettingsFileLimit = 1u << 20; // settings, key bindings, profile
constexpr std::size_t kSaveFileLimit = 256u << 20;   // a save of the largest city
constexpr std::size_t kImageFileLimit = 32u << 20;   // a thumbnail

// Renames a player's unreadable file to "<path>.broken" (replacing an older one) and
// returns the new name.
std::string setAsideBroken(const std::string& path);
