#include "platform/DriverProfile.h"

#include <filesystem>

bool loadNvapi() { return false; }

bool optimusProfileIsSet(const std::string&) { return loadNvapi(); }

int writeOptimusProfile(const std::string&, const std::string&) {
    // The system-wide driver store is never touched without the library.
    return loadNvapi() ? 0 : -1;
}

std::string executableFileName() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.filename().string();
}

void updateOptimusProfile() {
    const std::string profile = "Gearhaven.exe";
    if (!optimusProfileIsSet(profile)) writeOptimusProfile(profile, executableFileName());
}
