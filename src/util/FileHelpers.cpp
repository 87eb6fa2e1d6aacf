#include "util/FileHelpers.h"

#include "util/Checks.h"

#include <physfs.h>
#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

char* readPhysfsFile(std::string sName) {
    FATAL_CHECK(PHYSFS_exists(sName.c_str()), "PHYSFS_exists(sName.c_str())");
    PHYSFS_File* file = PHYSFS_openRead(sName.c_str());
    FATAL_CHECK(file != nullptr, "PHYSFS_openRead(sName.c_str()) != nullptr");
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    FATAL_CHECK(length >= 0, "PHYSFS_fileLength(file) >= 0");
    char* buffer = new char[size_t(length) + 1];
    const PHYSFS_sint64 read = PHYSFS_readBytes(file, buffer, PHYSFS_uint64(length));
    PHYSFS_close(file);
    FATAL_CHECK(read == length, "PHYSFS_readBytes(file, buffer, length) == length");
    buffer[length] = 0;
    return buffer;
}

void parsePhysfsXml(tinyxml2::XMLDocument& document, const std::string& name) {
    char* myBuf = readPhysfsFile(name);
    const tinyxml2::XMLError parsed = document.Parse(myBuf);
    delete[] myBuf;
    FATAL_CHECK(parsed == tinyxml2::XML_SUCCESS, "file.Parse(myBuf)== XML_SUCCESS");
}

static void listInto(const std::string& folder, const std::string& extension,
                     std::vector<std::string>& out) {
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    for (const auto& entry : it) {
        if (entry.is_symlink(ec)) continue; // a link loop must not recurse forever
        const std::string name = entry.path().filename().string();
        if (name.find('.') != std::string::npos) {
            if (name.size() >= extension.size() &&
                name.compare(name.size() - extension.size(), extension.size(), extension) == 0)
                out.push_back(folder + "/" + name);
        } else {
            listInto(folder + "/" + name, extension, out);
        }
    }
}

std::shared_ptr<std::vector<std::string>> listFilesWithExtension(std::string folder,
                                                                 std::string extension) {
    auto result = std::make_shared<std::vector<std::string>>();
    listInto(folder, extension, *result);
    return result;
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    const fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const std::string tmp = path + ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    bool ok = true;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n <= 0) { ok = false; break; }
        written += size_t(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool saveXmlAtomically(tinyxml2::XMLDocument& document, const std::string& path) {
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return writeFileAtomically(path, std::string(printer.CStr(), size_t(printer.CStrSize() - 1)));
}

std::string setAsideBroken(const std::string& path) {
    const std::string broken = path + ".broken";
    std::error_code ec;
    fs::remove(broken, ec);
    fs::rename(path, broken, ec);
    return broken;
}
