/*
 * Sorts relative names into the player's and the game's, and turns each into the path to open.
 * resolve asks isPlayerFile, which also consults the registered names, so registerPlayerFile must
 * come before the first resolve of such a name; until then it stays relative to the working
 * directory.
 */
#include "util/Paths.h"

#include "util/FileHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace {
// Created on first use, so a name can be registered even during static initialisation.
std::set<std::string>& registeredNames() {
    static std::set<std::string> names;
    return names;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
} // namespace

std::string Paths::userFolder() {
    // An empty variable counts as unset. This one is the folder itself, while XDG_DATA_HOME=/data
    // gives /data/Gearhaven.
    if (const char* home = std::getenv("GEARHAVEN_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/Gearhaven";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/Gearhaven";
}

std::string Paths::gameFolder() { return fs::current_path().string(); }

bool Paths::isPlayerFile(const std::string& name) {
    // The slash belongs to the prefix: "Save/a.xml" matches, "Saved.xml" does not.
    return startsWith(name, "Save/") || startsWith(name, "SaveImage/") || startsWith(name, "Profil/") ||
           name == "screen.bmp" || name == "log.txt" || name == "stats.xml" || registeredNames().count(name) > 0;
}

bool Paths::isContainedName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name.front() == '/') return false;
    // Unsigned, so that the bytes of UTF-8 letters are not negative and refused as control
    // characters.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
    // Compares whole parts: "a..b" passes, "a/../b" does not.
    for (const fs::path& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

void Paths::registerPlayerFile(const std::string& name) { registeredNames().insert(name); }

void Paths::reset() { registeredNames().clear(); }

std::string Paths::shipped(const std::string& name) { return (fs::path(gameFolder()) / name).string(); }

std::string Paths::resolve(const std::string& name) {
    if (!isPlayerFile(name)) return name;
    const fs::path user = fs::path(userFolder()) / name;
    // A folder of the path made a link would lead the copy below, and every later open,
    // outside the player's folder: nothing is made there, and the opens refuse the path.
    fs::path folder = userFolder();
    std::error_code ec;
    for (const fs::path& part : fs::path(name).parent_path()) {
        folder /= part;
        // Looks at the link itself, not its target. A folder that does not exist yet passes and is
        // created below.
        const fs::file_status status = fs::symlink_status(folder, ec);
        if (fs::exists(status) && !fs::is_directory(status)) {
            std::cerr << "The player's folder " << folder.string() << " is a link or not a folder: " << name
                      << " is neither read nor written there." << std::endl;
            return user.string();
        }
    }
    fs::create_directories(user.parent_path(), ec);
    // A link in the file's place counts as existing, even one leading nowhere, so no default is
    // copied over it.
    if (!fs::exists(fs::symlink_status(user, ec))) {
        const fs::path def = shipped(name);
        if (fs::is_regular_file(def, ec)) {
            std::ifstream in(def, std::ios::binary);
            const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Written whole or not at all: a partial copy would be taken for the player's own file
            // on the next call and never replaced.
            if (!in.bad()) writeFileAtomically(user.string(), content);
        }
    }
    return user.string();
}
