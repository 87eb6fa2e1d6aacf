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

// Mounts one of the game's archives behind the others; one that cannot be mounted ends the
// game with the message naming it.
void mountShippedArchive(const char* archive);
// A file of the mounted archives that could not be read whole: its archive is damaged.
[[noreturn]] void stopOnUnreadableArchiveFile(const std::string& name);

// Parses a file of the mounted archives into the document; a missing or malformed file
// stops the program on the parse assertion.
void parsePhysfsXml(tinyxml2::XMLDocument& document, const std::string& name);

// Files of the plain file system whose names end with the extension, searching the
// subfolders (names without a dot) in place. Symbolic links are not followed.
std::shared_ptr<std::vector<std::string>> listFilesWithExtension(std::string folder, std::string extension);

// Below the player's folder, every folder of a path is opened without following a link:
// a folder made a link to elsewhere is refused, never read, listed or written through.

// Writes to a temporary file "<path>.XXXXXX" in the same folder, flushes it and renames it
// over the target, so that a crash mid-write never destroys the previous file. False on any
// failure, with the previous file untouched.
bool writeFileAtomically(const std::string& path, const std::string& content);
bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path);
// Why such a write failed, as the player is told it: the disk (or the player's quota, or the
// file size limit) is full, the folder may not be written, or anything else (a folder made a
// link, a folder where the file goes, an input error).
enum class WriteFailure { None, NoRoom, NotAllowed, Other };
bool writeFileAtomically(const std::string& path, const std::string& content, WriteFailure& failure);
bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path, WriteFailure& failure);

// Appends to a regular file, created when missing, never through a link or into a pipe.
bool appendToPlayerFile(const std::string& path, const std::string& text);

// The names in a folder ("." and ".." left out); false with the reason when it cannot be
// opened or one of its folders is a link.
bool listPlayerFolder(const std::string& folder, std::vector<std::string>& names, std::string& problem);

// A name of the temporary files the atomic writes make: "<file>.xml.XXXXXX" or
// "<file>.bmp.XXXXXX", six letters or digits.
bool isTemporaryName(const std::string& name);
// Removes the regular files of that pattern in the folder, left by a write that was cut
// short (a killed game); the number removed, each named on standard error.
int removeStaleTemporaryFiles(const std::string& folder);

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
// returns the new name; empty when it could not be renamed.
std::string setAsideBroken(const std::string& path);
