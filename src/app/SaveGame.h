#pragma once
#include "app/SaveInfos.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class Game;

// The save files: "Save/<name>.xml" (a header line, the game state, the script's state),
// their thumbnails "SaveImage/<name>.bmp", and the mission start states
// "Missions/<name>.xml". Every file is written to a temporary file and renamed over the
// target; a file that cannot be read is refused before anything of the running game changes.
class SaveGame {
public:
    // The format written into the header's "version" attribute. A save without it is of
    // version 0; a save of a later version than this is refused.
    static constexpr int kFormatVersion = 8;
    // Characters, as the save window's name box counts them.
    static constexpr std::size_t kMaxNameLength = 64;
    // Bytes: "<name>.xml.XXXXXX", the temporary file of a write, must fit a file name of 255.
    static constexpr std::size_t kMaxNameBytes = 240;
    // The longest header line a list reads; a longer first line is not a header of ours.
    static constexpr std::size_t kMaxHeaderLine = 64 * 1024;
    // The longest mission state (the script's "code") a save may hold: a mission's is a few
    // kilobytes, and the script reads it a character at a time.
    static constexpr std::size_t kMaxScriptStateLength = 1024 * 1024;
    // The longest part of a refused value a refusal's message quotes (the log has it whole): a
    // message the player reads in a line or two.
    static constexpr std::size_t kMaxQuotedCause = 160;
    // A refusal's cause as the player reads it: its start, at most limit bytes, cut between two
    // characters.
    static std::string quotedCause(const std::string& cause, std::size_t limit = kMaxQuotedCause);

    // A name the player typed is a bare file name: not empty, no leading dot, no "..", no
    // separators, no control characters, valid UTF-8 of at most kMaxNameLength characters
    // and kMaxNameBytes bytes.
    static bool isBareName(const std::string& name);

    // Writes "Save/<name>.xml" for the running mission. False, with the reason in
    // game.getSaveMessage(), when the name is refused, no mission runs or the file cannot
    // be written.
    static bool write(Game& game, const std::string& name);
    // Reads "Save/<name>.xml" (fromSave) or "Missions/<name>.xml" and replaces the running
    // game by it. A file that is missing, malformed, foreign or names no mission of the
    // script is refused with a message and leaves the game as it was; so is a city with a
    // value out of its range, found only while the city is read, a read that fails on the way
    // (memory, a thread that cannot start), and a save whose mission state the script cannot
    // take: the running game is put back from a copy taken just before.
    static bool read(Game& game, const std::string& name, bool fromSave);

    // The save's "version" of the header: 0 when absent, -1 when it is not a whole number
    // of at least 0.
    static int formatVersion(const tinyxml2::XMLElement* header);
    // Brings a document of an older format version up to kFormatVersion, one step per
    // version. Every change of the format adds its step there. 0 -> 1 only writes the version.
    // The document has a header.
    static void upgradeSave(tinyxml2::XMLDocument& document, int fromVersion);

    // The header of one file of a save folder, from its first line only; nothing when the
    // line is not a complete header.
    static std::optional<SaveInfos> readHeader(const std::string& folder, const std::string& fileName);
    // What a file of a save folder is, by its header line: none there, a save this game reads,
    // one of a later format version, or a file that is no save.
    enum class HeaderKind { Missing, Readable, Newer, Unreadable };
    static HeaderKind headerKind(const std::string& folder, const std::string& fileName);
    // Every save of the folder ("<name>.xml" files with a valid header line), newest first.
    // folder is the player's folder name ("Save").
    static std::vector<SaveInfos> scanFolder(const std::string& folder);

    // A 24-bit BMP of width x height from blue-green-red rows, bottom row first.
    static bool writeBmp(const std::vector<unsigned char>& bgr, int width, int height, const std::string& path);

    // "newSave_<year>-<month>-<day>-<hour>-<minute>", without leading zeros.
    static std::string defaultName(const std::tm& now);
    static std::tm localNow();

private:
    // The running mission as a save document. A scene and the script are running.
    static void describe(Game& game, tinyxml2::XMLDocument& doc);
    // Replaces the running game by a checked document; without a copy to return to, a city
    // that fails to read leaves the player at the main menu.
    static bool apply(Game& game, tinyxml2::XMLDocument& doc, const std::string& path, bool fromSave,
                      bool keepRunningOnFailure);
};
