#include "util/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {
std::set<std::string>& registeredNames() {
    static std::set<std::string> names;
    return names;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
} // namespace

std::string Paths::userFolder() {
    if (const char* home = std::getenv("GEARHAVEN_HOME"); home && *home) return home;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/Gearhaven";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/Gearhaven";
}

std::string Paths::gameFolder() { return fs::current_path().string(); }

bool Paths::isPlayerFile(const std::string& name) {
    return startsWith(name, "Save/") || startsWith(name, "SaveImage/") || startsWith(name, "Profil/") ||
           name == "screen.bmp" || name == "log.txt" || name == "stats.xml" || registeredNames().count(name) > 0;
}

bool Paths::isContainedName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name.front() == '/') return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '\\') return false;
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
    std::error_code ec;
    fs::create_directories(user.parent_path(), ec);
    if (!fs::exists(user, ec)) {
        const fs::path def = shipped(name);
        if (fs::is_regular_file(def, ec)) fs::copy_file(def, user, ec);
    }
    return user.string();
}
